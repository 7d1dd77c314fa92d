// The open-file and save-file dialogs as the user answers them.
#include "platform/windows/win_common_dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "platform/windows/win_user.h"
#include "tests/platform/windows/test_support.h"
#include "tests/support/scratch_folder.h"

namespace {

// Stands in for the person at the screen. It installs itself as the answering User for its
// lifetime, records every request, and answers from queues the test fills.
class ChoosingUser : public User {
 public:
  ChoosingUser() : previous_(SetUser(this)) {}
  ~ChoosingUser() override { SetUser(previous_); }
  int answer_message_box(const MessageBoxRequest& request) override {
    boxes.push_back(request);
    // The front answer is read but not removed, so every box gets the same answer until the test
    // changes the queue; with none queued, IDOK.
    return box_answers.empty() ? IDOK : box_answers.front();
  }
  std::optional<std::u16string> answer_file_dialog(const FileDialogRequest& request) override {
    requests.push_back(request);
    // An empty queue answers as a cancelled dialog.
    if (paths.empty()) return std::nullopt;
    auto path = paths.front();
    paths.pop_front();
    return path;
  }
  std::deque<std::optional<std::u16string>> paths;
  std::deque<int> box_answers;
  std::vector<FileDialogRequest> requests;
  std::vector<MessageBoxRequest> boxes;

 private:
  User* previous_;
};

class FileDialogTest : public ::testing::Test {
 protected:
  FileDialogTest() {
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrFile = file;
    dialog.nMaxFile = 260;
    // Pairs are separated by terminators and the list ends with an extra one, giving a single pair
    // whose pattern is "*.px_".
    dialog.lpstrFilter = u"Advanced Definitions (talvo7d.px_)\0*.px_\0";
    dialog.lpstrDefExt = u"px_";
    dialog.lpstrTitle = u"Pick";
    // present.px_ exists so that the existence and replacement checks have a file to find.
    folder.Write("present.px_", "x");
    initial = winpath::FromUnix(folder.path().string());
    dialog.lpstrInitialDir = initial.c_str();
  }

  testing_support::ScratchFolder folder;
  std::u16string initial;
  WCHAR file[260] = u"*.px_";
  OPENFILENAMEW dialog{};
  // Declared last, so it is destroyed first, restoring the previous User before the other members
  // go.
  ChoosingUser user;
};

TEST_F(FileDialogTest, TheRequestCarriesWhatTheDialogShows) {
  dialog.Flags = OFN_HIDEREADONLY;
  EXPECT_FALSE(GetOpenFileNameW(&dialog));  // the user cancels
  ASSERT_EQ(user.requests.size(), 1u);
  const FileDialogRequest& request = user.requests[0];
  EXPECT_FALSE(request.save);
  EXPECT_EQ(request.title, u"Pick");
  EXPECT_EQ(request.file_name, u"*.px_");
  EXPECT_EQ(request.initial_folder, initial);
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].second, u"*.px_");
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(FileDialogTest, ANameAloneLiesInTheInitialFolderAndGetsTheDefaultExtension) {
  // "present" has no folder and no extension, so it is placed in lpstrInitialDir and given
  // lpstrDefExt.
  user.paths = {u"present"};
  ASSERT_TRUE(GetOpenFileNameW(&dialog));
  const std::u16string path = file;
  EXPECT_EQ(path, initial + u"\\present.px_");
  // nFileOffset and nFileExtension are indices into the returned path.
  EXPECT_EQ(path.substr(dialog.nFileOffset), u"present.px_");
  EXPECT_EQ(path.substr(dialog.nFileExtension), u"px_");
}

TEST_F(FileDialogTest, AMissingFileKeepsTheOpenDialogOpen) {
  dialog.Flags = OFN_FILEMUSTEXIST;
  // The first name is missing, so a box naming it is shown and the dialog is asked again, this
  // time getting the second name.
  user.paths = {u"absent.px_", u"present.px_"};
  ASSERT_TRUE(GetOpenFileNameW(&dialog));
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].text.substr(0, 10), u"absent.px_");
  EXPECT_EQ(user.requests.size(), 2u);
}

TEST_F(FileDialogTest, ReplacingAFileIsAskedFirst) {
  dialog.Flags = OFN_OVERWRITEPROMPT;
  user.paths = {u"present.px_", u"new.px_"};
  // Answering IDNO to replacing present.px_ asks again and takes new.px_; the later IDYES keeps
  // present.px_; each save shows one box.
  user.box_answers = {IDNO};
  ASSERT_TRUE(GetSaveFileNameW(&dialog));  // No, then a new name
  EXPECT_EQ(std::u16string(file), initial + u"\\new.px_");
  user.box_answers = {IDYES};
  user.paths = {u"present.px_"};
  ASSERT_TRUE(GetSaveFileNameW(&dialog));
  EXPECT_EQ(std::u16string(file), initial + u"\\present.px_");
  EXPECT_EQ(user.boxes.size(), 2u);
}

TEST_F(FileDialogTest, APathThatDoesNotFitTheBufferIsRefused) {
  // The chosen path is longer than 8 characters, so the call fails with FNERR_BUFFERTOOSMALL.
  dialog.nMaxFile = 8;
  user.paths = {u"Z:\\a\\rather\\long\\path.px_"};
  EXPECT_FALSE(GetSaveFileNameW(&dialog));
  EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
}

}  // namespace
