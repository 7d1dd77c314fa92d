/*
 * Tests RunColorPicker, which loads the picker library found beside the plug-in into a caller-held
 * HMODULE and keeps it for later runs. It asks the current User for an index into a 256-entry
 * table and returns that entry's COLORREF, or nothing when no new colour was picked. PickingUser
 * installs itself with SetUser for the fixture's lifetime, records each request and answers with
 * `pick`. The fixture frees whatever library the runs left loaded.
 */
#include "dialogs/color_picker.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/windows/win_user.h"
#include "tests/dialogs/plugin_resources_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

class PickingUser : public User {
 public:
  PickingUser() : previous_(SetUser(this)) {}
  ~PickingUser() override { SetUser(previous_); }
  // The constructor stores the user it replaced, and the destructor puts that user back, so tests
  // do not leak their user into one another.
  int answer_message_box(const MessageBoxRequest&) override { return IDOK; }
  int answer_color_picker(const ColorPickerRequest& request) override {
    requests.push_back(request);
    // An unset `pick` answers with the start index, which the cases below expect to count as
    // nothing picked.
    return pick.value_or(request.start_index);
  }
  std::optional<int> pick;
  std::vector<ColorPickerRequest> requests;

 private:
  User* previous_;
};

class ColorPickerTest : public testing_support::PluginResourcesTest {
 protected:
  ~ColorPickerTest() override {
    // RunColorPicker fills `library` by reference and reuses it, so it is freed once, here.
    if (library != nullptr) FreeLibrary(library);
  }

  HMODULE library = nullptr;
  PickingUser user;
};

TEST_F(ColorPickerTest, APickIsAColourOfTheIndexTableUnlessNothingNewWasPicked) {
  PutColorPickerBesidePlugin();
  struct Case {
    std::optional<int> pick;  // none: the person closes the picker
    std::optional<COLORREF> colour;
  };
  // Start colour 0x7F7FFF gives start index 11, as asserted below. Index 0, the start index, an
  // unset pick, and indices outside 0 to 255 all yield nothing.
  const Case cases[] = {
      {7, 0x000000},
      {255, 0xFCFCFC},
      {10, 0x0101FF},
      {0, std::nullopt},
      {11, std::nullopt},  // the start index
      {std::nullopt, std::nullopt},
      {256, std::nullopt},
      {-3, std::nullopt},
  };
  for (const Case& c : cases) {
    user.pick = c.pick;
    EXPECT_EQ(RunColorPicker(library, nullptr, 0x7F7FFF), c.colour) << c.pick.value_or(-99);
  }
  // Every case reaches the picker, so the range check happens after the person answers.
  ASSERT_EQ(user.requests.size(), std::size(cases));
  EXPECT_EQ(user.requests[0].start_index, 11);
  EXPECT_EQ(user.requests[0].count, 256);
  EXPECT_NE(library, nullptr);  // loaded once and kept
}

TEST_F(ColorPickerTest, TheLibraryIsTakenOnlyFromThePluginsFolder) {
  // A library of that name in the current folder is not the plug-in's.
  testing_support::ScratchFolder elsewhere;
  // The scratch folder is made current, so a load by bare name would find this copy.
  elsewhere.Copy(std::string(TALVO_BUILD_DIR) + "/bin/drv/color.dll", "color.dll");
  const testing_support::CurrentFolder current(elsewhere.path());
  user.pick = 7;
  // Without a library in the plug-in folder, the run yields nothing, keeps `library` null and
  // never asks the person.
  EXPECT_EQ(RunColorPicker(library, nullptr, 0x0000FF), std::nullopt);
  EXPECT_EQ(library, nullptr);
  EXPECT_TRUE(user.requests.empty());

  PutColorPickerBesidePlugin();  // the next run tries again
  EXPECT_EQ(RunColorPicker(library, nullptr, 0x0000FF), 0x000000u);
  ASSERT_NE(library, nullptr);
  WCHAR path[1024];
  GetModuleFileNameW(library, path, 1024);
  EXPECT_EQ(std::u16string(path), winpath::FromUnix((folder / "color.dll").string()));
}

TEST_F(ColorPickerTest, ALibraryWithoutThePickerShowsNothing) {
  // A module of the right name that lacks the picker loads and stays kept, but no request is made.
  folder.Copy(testing_support::FixtureFile("plain_module.dll"), "color.dll");
  user.pick = 7;
  EXPECT_EQ(RunColorPicker(library, nullptr, 0), std::nullopt);
  EXPECT_NE(library, nullptr);
  EXPECT_TRUE(user.requests.empty());
}

}  // namespace
