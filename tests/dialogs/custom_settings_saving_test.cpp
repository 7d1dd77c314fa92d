// The working copy of the advanced definitions against another user and
// another run of the dialog: what the opening trusts, how the copy is
// written, and what OK does when the copy cannot be read or rewritten or
// changed meanwhile.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/build_identity.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/win_security.h"
#include "platform/windows/win_system.h"
#include "tests/dialogs/custom_settings_fixture.h"
#include "tests/platform/windows/other_user.h"
#include "tests/support/read_file_text.h"

namespace {

using testing_support::CustomSettingsTest;
using testing_support::DefinitionsText;
using testing_support::MixedValues;
using testing_support::PaperValues;
using testing_support::ReadFileText;

constexpr const char16_t* kIncorrect =
    u"The contents of the definition file are incorrect.\nDefaults will be used.";
constexpr const char16_t* kNotRead =
    u"The per-paper settings could not be read from the definition file.\nThey were not saved, "
    u"and the file was left as it is.";
constexpr const char16_t* kNotSaved =
    u"The per-paper settings could not be saved in the definition file.";
constexpr const char16_t* kExportNotSaved =
    u"You cannot export: the per-paper settings could not be saved in the definition file.";

// A test's wait on a FIFO ends the test program rather than the run.
constexpr unsigned kHangSeconds = 30;

class SavingTest : public CustomSettingsTest {
 protected:
  SavingTest() : previous_umask_(::umask(022)) {}
  ~SavingTest() override { ::umask(previous_umask_); }

  // The texts of the messages shown so far, and forgets them.
  std::vector<std::u16string> Messages() {
    std::vector<std::u16string> texts;
    for (const MessageBoxRequest& box : user.boxes) texts.push_back(box.text);
    user.boxes.clear();
    return texts;
  }

  // A regular file of this user's, readable and writable by this user only.
  void ExpectPrivateCopy() const {
    struct stat info;
    ASSERT_EQ(::lstat(WorkingCopy().c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode & 0777, 0600u);
  }

  // Export in a new opening: the messages it shows.
  std::vector<std::u16string> ExportMessages() {
    Messages();
    Run([](DialogOnScreen& d) {
      EXPECT_TRUE(d.click(kExportButton));
      d.close();
    });
    return Messages();
  }

 private:
  mode_t previous_umask_;
};

TEST_F(SavingTest, TheCopyIsWrittenPrivatelyAndNoPlantedNameIsFollowed) {
  // Where the copy used to be written first, another user plants a link to
  // a file of this user's.
  folder.Write("mine.txt", "mine");
  char planted[64];
  std::snprintf(planted, sizeof planted, "talvo7d.px_.%lx.tmp",
                static_cast<unsigned long>(::getpid()));
  ASSERT_EQ(::symlink((folder / "mine.txt").c_str(), (folder / planted).c_str()), 0);

  Run([](DialogOnScreen& d) { d.close(); });  // writes the default text
  ExpectPrivateCopy();
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              EXPECT_TRUE(d.choose(kGammaCombo, u"2.2"));
              EXPECT_TRUE(d.click(IDOK));
            }),
            IDOK);
  ExpectPrivateCopy();
  EXPECT_NE(ReadFileText(WorkingCopy()).find("<gamma>2</gamma>"), std::string::npos);
  EXPECT_EQ(ReadFileText(folder / "mine.txt"), "mine");
}

// A FIFO would hold the opening for ever; a link may lead anywhere.
TEST_F(SavingTest, ACopyThatIsNoRegularFileIsDamagedAndReplaced) {
  const std::string valid = DefinitionsText(MixedValues);
  folder.Write("elsewhere.px_", valid);
  const struct {
    const char* name;
    std::function<int(const std::string&)> plant;
  } cases[] = {
      {"fifo", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600); }},
      {"link to a valid copy",
       [&](const std::string& path) {
         return ::symlink((folder / "elsewhere.px_").c_str(), path.c_str());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(WorkingCopy());
    ASSERT_EQ(c.plant(WorkingCopy()), 0);
    ::alarm(kHangSeconds);
    Run([](DialogOnScreen& d) { d.close(); });
    ::alarm(0);
    EXPECT_EQ(Messages(), std::vector<std::u16string>{kIncorrect});
    EXPECT_EQ(g_definitions_valid, 0);
    ExpectPrivateCopy();
    EXPECT_EQ(ReadFileText(folder / "elsewhere.px_"), valid);
  }
}

TEST_F(SavingTest, ACopyAnotherUserOwnsIsDamagedAndReplaced) {
  const auto other = testing_support::FindOtherUser();
  if (!other) GTEST_SKIP() << "needs a second user (run as root)";
  folder.Write("talvo7d.px_", DefinitionsText(MixedValues));
  ASSERT_EQ(::chown(WorkingCopy().c_str(), other->uid, other->gid), 0);
  Run([](DialogOnScreen& d) { d.close(); });
  EXPECT_EQ(Messages(), std::vector<std::u16string>{kIncorrect});
  EXPECT_EQ(g_definitions_valid, 0);
  ExpectPrivateCopy();
}

// Where the user's new files belong to another owner by default (as an
// administrator's may belong to the administrators' group), the copy and the
// lock that owner holds are the user's own.
TEST_F(SavingTest, FilesOfTheTokensDefaultOwnerAreTheUsersOwn) {
  const auto other = testing_support::FindOtherUser();
  if (!other) GTEST_SKIP() << "needs a second user (run as root)";
  folder.Write("talvo7d.px_", DefinitionsText(MixedValues));
  folder.Write("talvo7d.px_.lock", "");
  for (const char* name : {"talvo7d.px_", "talvo7d.px_.lock"}) {
    ASSERT_EQ(::chown((folder / name).c_str(), other->uid, other->gid), 0);
  }
  winsecurity::SetTokenOwnerForTests(other->uid);
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              EXPECT_TRUE(d.choose(kGammaCombo, u"2.2"));
              EXPECT_TRUE(d.click(IDOK));
            }),
            IDOK);
  winsecurity::SetTokenOwnerForTests(-1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(g_definitions_valid, 1);
  EXPECT_EQ(g_definitions_committed, kDefinitionsCommitted);
  EXPECT_NE(ReadFileText(WorkingCopy()).find("<gamma>2</gamma>"), std::string::npos);
}

// Mend: the copy the opening could not read keeps every paper's settings.
TEST_F(SavingTest, ACopyTheOpeningCouldNotReadIsLeftAtOkAndTheUserTold) {
  const std::string previous = DefinitionsText(MixedValues);
  folder.Write("talvo7d.px_", previous);
  winfiles::FailFileCall(1);  // the opening's open
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              EXPECT_TRUE(d.choose(kGammaCombo, u"2.2"));
              EXPECT_TRUE(d.click(IDOK));
            }),
            IDOK);
  EXPECT_TRUE(winfiles::FileCallFailed());
  const std::u16string path = g_definitions_path;
  EXPECT_EQ(Messages(), std::vector<std::u16string>{std::u16string(kNotRead) + u"\n\n" + path +
                                                    u": Input/output error"});
  EXPECT_EQ(ReadFileText(WorkingCopy()), previous);
  EXPECT_EQ(Value(kItemGammaMode[0]), 2);
  EXPECT_EQ(g_definitions_committed, kDefinitionsNotSaved);
  EXPECT_EQ(ExportMessages(), std::vector<std::u16string>{kExportNotSaved});
}

// Mend: a folder at the copy's name is named with what it is.
TEST_F(SavingTest, AFolderAtTheCopysNameIsNamedAtOk) {
  folder.MakeFolder("talvo7d.px_");
  EXPECT_EQ(Run([](DialogOnScreen& d) { EXPECT_TRUE(d.click(IDOK)); }), IDOK);
  const std::u16string path = g_definitions_path;
  EXPECT_EQ(Messages(),
            std::vector<std::u16string>{std::u16string(kNotRead) + u"\n\n" + path + u": a folder"});
  EXPECT_TRUE(std::filesystem::is_directory(WorkingCopy()));
  EXPECT_EQ(g_definitions_committed, kDefinitionsNotSaved);
}

// Mend: a rewrite that fails is told, with the file and the cause.
TEST_F(SavingTest, ARewriteThatFailsIsToldAndExportSaysSo) {
  folder.Write("talvo7d.px_", DefinitionsText(MixedValues));
  EXPECT_EQ(
      Run([](DialogOnScreen& d) {
        winfiles::FailFileCall(8);  // after the lock and reading the copy: creating the new one
        EXPECT_TRUE(d.click(IDOK));
      }),
      IDOK);
  EXPECT_TRUE(winfiles::FileCallFailed());
  const std::u16string path = g_definitions_path;
  EXPECT_EQ(Messages(), std::vector<std::u16string>{std::u16string(kNotSaved) + u"\n\n" + path +
                                                    u": Input/output error"});
  EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText(MixedValues));
  EXPECT_EQ(ExportMessages(), std::vector<std::u16string>{kExportNotSaved});
}

// Mend: a save that cannot have the copy's lock is refused and told, naming
// the file at fault and why, and the copy stays as it was. A lock held by
// another program is waited for five seconds, in pauses between tries, never
// for ever (the platform's own wait lasts until the holder lets go).
TEST_F(SavingTest, ALockThatCannotBeTakenRefusesTheSaveWithItsCause) {
  DWORD waited = 0;
  winsystem::OnSleep([&](DWORD milliseconds) { waited += milliseconds; });
  const auto other = testing_support::FindOtherUser();
  const std::string lock = WorkingCopy() + ".lock";
  folder.Write("mine.txt", "mine");
  int holder = -1;
  const struct {
    const char* name;
    std::function<void()> plant;
    std::u16string cause;  // after the file's path
    bool needs_other_user;
    DWORD wait = 0;  // in the pauses between tries
  } cases[] = {
      {"held by another program",
       [&] {
         holder = ::open(lock.c_str(), O_RDONLY | O_CREAT, 0600);
         ASSERT_EQ(::flock(holder, LOCK_EX), 0);
       },
       u" is being saved by another program", false, 5000},
      {"a folder", [&] { folder.MakeFolder("talvo7d.px_.lock"); }, u".lock: Is a directory", false},
      {"a link", [&] { ASSERT_EQ(::symlink((folder / "mine.txt").c_str(), lock.c_str()), 0); },
       u".lock is a link", false},
      {"a hard link to another file",
       [&] { ASSERT_EQ(::link((folder / "mine.txt").c_str(), lock.c_str()), 0); },
       u".lock has more than one link", false},
      {"another user's",
       [&] {
         folder.Write("talvo7d.px_.lock", "");
         ASSERT_EQ(::chown(lock.c_str(), other->uid, other->gid), 0);
       },
       u".lock belongs to another user", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_other_user && !other) continue;
    folder.Write("talvo7d.px_", DefinitionsText(MixedValues));
    c.plant();
    waited = 0;
    ::alarm(kHangSeconds);
    EXPECT_EQ(Run([](DialogOnScreen& d) {
                EXPECT_TRUE(d.choose(kGammaCombo, u"2.2"));
                EXPECT_TRUE(d.click(IDOK));
              }),
              IDOK);
    ::alarm(0);
    EXPECT_EQ(waited, c.wait);
    const std::u16string path = g_definitions_path;
    EXPECT_EQ(Messages(),
              std::vector<std::u16string>{std::u16string(kNotSaved) + u"\n\n" + path + c.cause});
    EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText(MixedValues));
    EXPECT_EQ(g_definitions_committed, kDefinitionsNotSaved);
    if (holder >= 0) ::close(holder);
    holder = -1;
    std::filesystem::remove(lock);
  }
  EXPECT_EQ(ReadFileText(folder / "mine.txt"), "mine");
}

// Mend: another user who made the user's folder in a shared temporary folder
// first is named with the cause, rather than an empty path and a missing
// file.
TEST_F(SavingTest, ATemporaryFolderOfAnotherUserIsNamedWithTheCause) {
  if (kHostInterface != 12) GTEST_SKIP() << "the working copy lies beside the plug-in";
  const auto other = testing_support::FindOtherUser();
  if (!other) GTEST_SKIP() << "needs a second user (run as root)";
  folder.MakeFolder("shared");
  ASSERT_EQ(::chmod((folder / "shared").c_str(), 01777), 0);
  const passwd* me = ::getpwuid(::geteuid());
  ASSERT_NE(me, nullptr);
  const std::string taken =
      (folder / "shared" / (std::string(me->pw_name) + "-" + std::to_string(::geteuid()))).string();
  folder.MakeFolder(taken.substr(folder.path().string().size() + 1));
  ASSERT_EQ(::chown(taken.c_str(), other->uid, other->gid), 0);
  ::setenv("TMPDIR", (folder / "shared").c_str(), 1);
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              EXPECT_TRUE(d.choose(kGammaCombo, u"2.2"));
              EXPECT_TRUE(d.click(IDOK));
            }),
            IDOK);
  EXPECT_EQ(Messages(),
            std::vector<std::u16string>{std::u16string(kNotSaved) + u"\n\n" +
                                        winpath::FromUnix(taken) + u" belongs to another user"});
  EXPECT_TRUE(std::filesystem::is_empty(taken));
  EXPECT_EQ(Value(kItemGammaMode[0]), 2);
}

// Mend: the temporaries of saves killed between writing and moving go at
// the next save; other files stay.
TEST_F(SavingTest, ASaveRemovesTheTemporariesKilledSavesLeft) {
  folder.Write("talvo7d.px_", DefinitionsText(MixedValues));
  const std::vector<std::string> left = {"talvo7d.px_.0123456789abcdef.tmp",
                                         "talvo7d.px_.fedcba9876543210.tmp"};
  const std::vector<std::string> others = {
      "talvo7d.px_.keep.tmp", "talvo7d.px_.0123456789ABCDEF.tmp", "other.px_.0123456789abcdef.tmp",
      "talvo7e.px_.0123456789abcdef.tmp"};
  for (const std::string& name : left) folder.Write(name, "torn");
  for (const std::string& name : others) folder.Write(name, "theirs");
  // A link named like a temporary goes; what it leads to stays.
  folder.Write("mine.txt", "mine");
  const std::string link = "talvo7d.px_.00112233445566aa.tmp";
  ASSERT_EQ(::symlink((folder / "mine.txt").c_str(), (folder / link).c_str()), 0);
  EXPECT_EQ(Run([](DialogOnScreen& d) { EXPECT_TRUE(d.click(IDOK)); }), IDOK);
  for (const std::string& name : left) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const std::string& name : others) EXPECT_EQ(ReadFileText(folder / name), "theirs") << name;
  EXPECT_FALSE(std::filesystem::is_symlink(folder / link));
  EXPECT_EQ(ReadFileText(folder / "mine.txt"), "mine");
  EXPECT_EQ(g_definitions_committed, kDefinitionsCommitted);
}

// The defaults the opening writes in place of an absent copy never replace
// the copy another run saved meanwhile; the dialog goes on with the defaults.
TEST_F(SavingTest, TheOpeningsDefaultsLeaveACopyAnotherRunSavedMeanwhile) {
  const std::string theirs = DefinitionsText(MixedValues);
  testing_support::HeldLock other(WorkingCopy());
  winsystem::OnSleep([&](DWORD) {
    folder.Write("talvo7d.px_", theirs);
    other.Release();
  });
  Run([](DialogOnScreen& d) { d.close(); });
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ReadFileText(WorkingCopy()), theirs);
}

// Mend: another run's block saved while this dialog was open stays.
TEST_F(SavingTest, OkWritesOnlyTheChangedBlocksIntoTheCopyAsItIsNow) {
  folder.Write("talvo7d.px_", DefinitionsText(MixedValues));
  const PaperValues theirs = {0, 0, 33, 4, -7, 2, 3, 9, 1, 1};
  const auto saved_meanwhile = [&](int paper, int section) {
    return paper == 5 && section == 1 ? theirs : MixedValues(paper, section);
  };
  EXPECT_EQ(Run([&](DialogOnScreen& d) {
              EXPECT_TRUE(d.choose(kGammaCombo, u"2.2"));
              folder.Write("talvo7d.px_", DefinitionsText(saved_meanwhile));
              EXPECT_TRUE(d.click(IDOK));
            }),
            IDOK);
  // Paper 1 at 360 dpi takes the dialog's values (the items' and the gamma
  // chosen), every other block the file's.
  const PaperValues ours = {2, 0, 0, 0, 0, 0, 0, 1, 0, 0};
  EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText([&](int paper, int section) {
              return paper == 1 && section == 0 ? ours : saved_meanwhile(paper, section);
            }));
  EXPECT_EQ(g_definitions_committed, kDefinitionsCommitted);
}

}  // namespace
