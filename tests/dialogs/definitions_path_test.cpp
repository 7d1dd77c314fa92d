/*
 * Checks where SetDefinitionsPath puts the working copy and its folder. For host interface 12 that
 * is the folder named by TMPDIR, otherwise the plug-in's own folder, each time with the fixed name
 * talvo7d.px_. For interface 12 it also checks that a folder too long for the path buffer is
 * refused. TemporaryFolderVariable sets TMPDIR for one scope and puts it back afterwards. Each
 * test first starts the plug-in from a scratch folder that has the English resource module copied
 * where the host interface expects it.
 */
#include "dialogs/definitions_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/build_identity.h"
#include "dialogs/definitions_state.h"
#include "tests/definition/startup_fixture.h"

namespace {

using testing_support::WindowsPath;

// Sets TMPDIR for one scope.
class TemporaryFolderVariable {
 public:
  explicit TemporaryFolderVariable(const std::string& value) {
    // An unset TMPDIR leaves previous_ empty, and an empty previous_ is what makes the destructor
    // unset it again.
    if (const char* previous = std::getenv("TMPDIR")) previous_ = previous;
    ::setenv("TMPDIR", value.c_str(), 1);
  }
  ~TemporaryFolderVariable() {
    if (previous_.empty()) {
      ::unsetenv("TMPDIR");
    } else {
      ::setenv("TMPDIR", previous_.c_str(), 1);
    }
  }

 private:
  std::string previous_;
};

class DefinitionsPathTest : public testing_support::StartupTest {
 protected:
  void SetUp() override {
    // The resource module must sit where the plug-in looks for it, which depends on the host
    // interface: beside the plug-in for interface 10, or in an en subfolder otherwise.
    const std::string beside = kHostInterface == 10 ? "drv/" : "drv/en/";
    folder.Copy(testing_support::kEnglishResourceModule, beside + "pluginRes.dll");
    ASSERT_TRUE(Start("drv/plugin.hpi"));
  }
};

TEST_F(DefinitionsPathTest, TheWorkingCopyLivesInTheTemporaryOrThePluginFolder) {
  const TemporaryFolderVariable tmpdir((folder.path() / "temp").string());
  ASSERT_TRUE(SetDefinitionsPath());
  const std::u16string expected_folder =
      WindowsPath(folder.path() / (kHostInterface == 12 ? "temp" : "drv")) + u"\\";
  EXPECT_EQ(std::u16string(g_definitions_folder), expected_folder);
  EXPECT_EQ(std::u16string(g_definitions_path), expected_folder + u"talvo7d.px_");
}

#if HOST_INTERFACE == 12
TEST_F(DefinitionsPathTest, APathThatDoesNotFitIsRefused) {
  // A 1,011-character folder plus the name does not fit, so both globals must stay empty rather
  // than hold a cut path.
  const TemporaryFolderVariable tmpdir("/" + std::string(1010, 't'));
  EXPECT_FALSE(SetDefinitionsPath());
  EXPECT_EQ(g_definitions_folder[0], 0);
  EXPECT_EQ(g_definitions_path[0], 0);

  // 1,012 characters of folder and 11 of name: just fits with its terminator.
  const TemporaryFolderVariable fits("/" + std::string(1008, 't'));
  ASSERT_TRUE(SetDefinitionsPath());
  // Filling the buffer to its last character before the terminator shows the limit is exact.
  EXPECT_EQ(std::u16string(g_definitions_path).size(), kDefinitionsPathSize - 1);
}
#endif

}  // namespace
