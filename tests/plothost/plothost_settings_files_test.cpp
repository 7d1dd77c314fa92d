// `plothost configure` and the two settings files it saves, the plot
// configuration and the working copy of the advanced definitions: runs at
// the same time keep each other's changes, and a read-only configuration
// stays as it is.
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/windows/other_user.h"
#include "tests/plothost/plothost_run.h"
#include "tests/support/read_file_text.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFileText;

constexpr int kRuns = 8;

class SettingsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy_file(TALVO_SOURCE_DIR "/examples/roll-paper.cfg", Config()); }

  fs::path Config() const { return folder / "roll-paper.cfg"; }

  // `plothost configure` with the scratch folder as the temporary folder.
  std::string Program() const {
    return "TMPDIR=" + folder.path().string() + " " TALVO_BUILD_DIR "/bin/plothost";
  }
  std::string Arguments(const std::string& actions) const {
    return "configure talvo_kq7d_en15_32_12 --config " + Config().string() + " " + actions;
  }
  plothost_testing::CommandRun Configure(const std::string& actions) const {
    return plothost_testing::Plothost(Arguments(actions), Program());
  }

  // Runs every set of actions in its own `plothost configure` at the same
  // time; each run's exit code and output.
  std::vector<plothost_testing::CommandRun> RunTogether(const std::vector<std::string>& actions) {
    std::vector<std::future<plothost_testing::CommandRun>> started;
    for (const std::string& a : actions) {
      started.push_back(std::async(std::launch::async, [this, a] { return Configure(a); }));
    }
    std::vector<plothost_testing::CommandRun> runs;
    for (auto& run : started) runs.push_back(run.get());
    return runs;
  }

  void Replace(const std::string& from, const std::string& to) const {
    std::string text = ReadFileText(Config());
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(Config()) << text;
  }

  const testing_support::ScratchFolder folder{TALVO_BUILD_DIR "/tests"};
};

struct Owner {
  uid_t uid;
  gid_t gid;
  mode_t mode;
  bool operator==(const Owner&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Owner& owner) {
  return out << owner.uid << ":" << owner.gid << " " << std::oct << owner.mode << std::dec;
}

Owner OwnerOf(const fs::path& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return {};
  return {info.st_uid, info.st_gid, info.st_mode & 07777};
}

constexpr const char* kChangeGamma = "--do \"select 1012 2.2\" --do \"click OK\"";

// Mend: each run changes only its own item, in the file as the others left it.
TEST_F(SettingsFilesTest, RunsAtTheSameTimeKeepEveryChangedItem) {
  const std::string paper_config = "--do \"click 1032\" --do \"paste ";
  const struct {
    std::string actions;
    std::string saved;
  } changes[kRuns] = {
      {"--do \"click 1001\"", "RASTER_ChangeColor = boolean 1"},
      {"--do \"click 1028\"", "BothSideProcess_360 = long 1"},
      {"--do \"select 1012 2.2\"", "GammaMode_360 = long 2"},
      {"--do \"select 1011 Vivid\"", "ColorCorrectMode = long 1"},
      {paper_config + "1036 -15\" --do enter", "InkDensity_360 = long -15"},
      {paper_config + "1035 20\" --do enter", "FeedOffset_360 = long 20"},
      {paper_config + "1037 5\" --do enter", "PathDelayTime_360 = long 5"},
      {paper_config + "1033 4\" --do enter", "PaperThick_360 = long 4"},
  };
  std::vector<std::string> actions;
  for (const auto& change : changes) actions.push_back(change.actions + " --do \"click OK\"");
  const auto runs = RunTogether(actions);
  for (const auto& run : runs) EXPECT_EQ(run.exit_code, 0) << run.output;
  const std::string saved = ReadFileText(Config());
  for (const auto& change : changes) {
    EXPECT_NE(saved.find(change.saved), std::string::npos) << change.saved << "\n" << saved;
  }
}

// Mend: each run writes only the paper block it changed into the working
// copy as the others left it.
TEST_F(SettingsFilesTest, RunsAtTheSameTimeKeepEveryChangedPaperBlock) {
  // The photo-black list, on its last paper, so that every run moves to
  // another paper and saves the paper and its values together; items that
  // agree with the default blocks, so that moving leaves the last paper's
  // block as it was.
  Replace("Color8Mode = long 0", "Color8Mode = long 1");
  Replace("CartrigeOpt = long 0", "CartrigeOpt = long 1");
  Replace("PaperKindMode_pk = long 0", "PaperKindMode_pk = long 12");
  Replace("GammaMode_360 = long 0", "GammaMode_360 = long 1");
  Replace("BothSideProcess_360 = long 0", "BothSideProcess_360 = long 1");
  Replace("PaperThick_360 = long 1", "PaperThick_360 = long 3");
  std::vector<std::string> actions;
  for (int paper = 0; paper < kRuns; ++paper) {
    actions.push_back("--do \"select 1002 #" + std::to_string(paper) +
                      "\" --do \"click 1032\" --do \"paste 1036 " + std::to_string(-10 - paper) +
                      "\" --do enter --do \"click OK\"");
  }
  // The working copy is there before the runs, as after any earlier one.
  ASSERT_EQ(Configure("--do \"click OK\"").exit_code, 0);
  const auto runs = RunTogether(actions);
  for (const auto& run : runs) EXPECT_EQ(run.exit_code, 0) << run.output;
  const std::string copy = ReadFileText(folder / "talvo7d.px_");
  const std::size_t dpi720 = copy.find("<dpi720>");
  ASSERT_NE(dpi720, std::string::npos) << copy;
  for (int paper = 0; paper < kRuns; ++paper) {
    char element[16];
    std::snprintf(element, sizeof element, "<paper%02d>", paper + 9);
    const std::size_t at = copy.find(element);
    ASSERT_LT(at, dpi720) << element;
    const std::string density = "<inkdensity>" + std::to_string(-10 - paper) + "</inkdensity>";
    EXPECT_EQ(copy.find(density, at), copy.find("<inkdensity>", at)) << element << "\n" << copy;
  }
}

// Mend: a save waits for another one a few seconds, never for ever, and then
// is refused and says why; a configuration reached through a link takes the
// lock of the file the link leads to.
TEST_F(SettingsFilesTest, AHeldLockIsWaitedForAFewSecondsThenTheSaveIsRefused) {
  const std::string original = ReadFileText(Config());
  const fs::path link = folder / "link.cfg";
  fs::create_symlink(Config(), link);
  const int holder = ::open((Config().string() + ".lock").c_str(), O_RDONLY | O_CREAT, 0600);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  const auto run = plothost_testing::Plothost(
      "configure talvo_kq7d_en15_32_12 --config " + link.string() + " " + kChangeGamma, Program());
  ::close(holder);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("cannot save: " + link.string() + " is being saved by another program"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(ReadFileText(Config()), original);
  EXPECT_TRUE(fs::is_symlink(link));
}

// Mend: a lock file that is no lock refuses the save, naming the lock and
// why, and the configuration stays as it was.
TEST_F(SettingsFilesTest, ALockThatIsNoLockRefusesTheSaveNamingIt) {
  const auto other = testing_support::FindOtherUser();
  const std::string original = ReadFileText(Config());
  const std::string lock = Config().string() + ".lock";
  folder.Write("mine.txt", "mine");
  const struct {
    const char* name;
    std::function<void()> plant;
    std::string cause;
    bool needs_other_user;
  } cases[] = {
      {"a folder", [&] { fs::create_directory(lock); }, " is not a regular file", false},
      {"a link", [&] { fs::create_symlink(folder / "mine.txt", lock); }, " is a link", false},
      {"a hard link to another file", [&] { fs::create_hard_link(folder / "mine.txt", lock); },
       " has more than one link", false},
      {"another user's, of a configuration only this user may write",
       [&] {
         folder.Write("roll-paper.cfg.lock", "");
         ASSERT_EQ(::chown(lock.c_str(), other->uid, other->gid), 0);
       },
       " belongs to another user", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_other_user && !other) continue;
    c.plant();
    const auto run = Configure(kChangeGamma);
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_NE(run.output.find("cannot save: " + lock + c.cause), std::string::npos) << run.output;
    EXPECT_EQ(ReadFileText(Config()), original);
    fs::remove(lock);
  }
  EXPECT_EQ(ReadFileText(folder / "mine.txt"), "mine");
}

// Mend: a configuration a group shares may be saved by each of its users,
// not only by the first, and keeps its permissions, and its owner and group
// where the saver may keep them.
TEST_F(SettingsFilesTest, AConfigurationAGroupSharesIsSavedByEachOfItsUsers) {
  const auto other = testing_support::FindOtherUser();
  if (!other) GTEST_SKIP() << "needs a second user (run as root)";
  const gid_t group = other->gid;
  ASSERT_EQ(::chown(folder.path().c_str(), 0, group), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0775), 0);
  ASSERT_EQ(::chown(Config().c_str(), 0, group), 0);
  ASSERT_EQ(::chmod(Config().c_str(), 0664), 0);

  // This user (root) saves first: the lock is the group's too, and not
  // others', who may only read the configuration.
  const auto first = Configure(kChangeGamma);
  ASSERT_EQ(first.exit_code, 0) << first.output;
  EXPECT_EQ(OwnerOf(Config()), (Owner{0, group, 0664}));
  EXPECT_EQ(OwnerOf(Config().string() + ".lock"), (Owner{0, group, 0660}));

  // A user of the group saves next.
  const fs::path log = folder / "other.log";
  const int saved = testing_support::AsUser(*other, [&] {
    return plothost_testing::Plothost(Arguments("--do \"click 1001\" --do \"click OK\""), Program(),
                                      " >" + log.string() + " 2>&1")
        .exit_code;
  });
  EXPECT_EQ(saved, 0) << ReadFileText(log);
  const std::string text = ReadFileText(Config());
  EXPECT_NE(text.find("GammaMode_360 = long 2"), std::string::npos) << text;
  EXPECT_NE(text.find("RASTER_ChangeColor = boolean 1"), std::string::npos) << text;
  // The group and the permissions stay; the owner is the saver, who may not
  // give the file away.
  EXPECT_EQ(OwnerOf(Config()), (Owner{other->uid, group, 0664}));

  // Root keeps the owner it finds.
  ASSERT_EQ(Configure("--do \"select 1011 Vivid\" --do \"click OK\"").exit_code, 0);
  EXPECT_EQ(OwnerOf(Config()), (Owner{other->uid, group, 0664}));
}

// Mend: after root saved a user's configuration, private or one all may
// read, the user's saves go on, and root's after theirs; the lock is the
// user's, who may remove it even from a folder all may write.
TEST_F(SettingsFilesTest, TheOwnersSavesGoOnAfterRootSavedTheirConfiguration) {
  const auto other = testing_support::FindOtherUser();
  if (!other) GTEST_SKIP() << "needs a second user (run as root)";
  ASSERT_EQ(::chmod(folder.path().c_str(), 01777), 0);
  const fs::path lock = Config().string() + ".lock";
  const fs::path log = folder / "owner.log";
  for (const mode_t mode : {0600u, 0644u}) {
    SCOPED_TRACE(mode);
    fs::remove(lock);
    fs::copy_file(TALVO_SOURCE_DIR "/examples/roll-paper.cfg", Config(),
                  fs::copy_options::overwrite_existing);
    ASSERT_EQ(::chown(Config().c_str(), other->uid, other->gid), 0);
    ASSERT_EQ(::chmod(Config().c_str(), mode), 0);

    const auto by_root = Configure(kChangeGamma);
    EXPECT_EQ(by_root.exit_code, 0) << by_root.output;
    EXPECT_EQ(OwnerOf(lock), (Owner{other->uid, other->gid, 0600}));
    const int by_owner = testing_support::AsUser(*other, [&] {
      return plothost_testing::Plothost(Arguments("--do \"click 1001\" --do \"click OK\""),
                                        Program(), " >" + log.string() + " 2>&1")
          .exit_code;
    });
    EXPECT_EQ(by_owner, 0) << ReadFileText(log);
    const auto by_root_again = Configure("--do \"select 1011 Vivid\" --do \"click OK\"");
    EXPECT_EQ(by_root_again.exit_code, 0) << by_root_again.output;

    const std::string text = ReadFileText(Config());
    for (const char* saved : {"GammaMode_360 = long 2", "RASTER_ChangeColor = boolean 1",
                              "ColorCorrectMode = long 1"}) {
      EXPECT_NE(text.find(saved), std::string::npos) << saved << "\n" << text;
    }
    EXPECT_EQ(OwnerOf(Config()), (Owner{other->uid, other->gid, mode}));
    EXPECT_EQ(testing_support::AsUser(*other, [&] { return ::unlink(lock.c_str()) == 0 ? 0 : 1; }),
              0);
  }
}

// Mend: a save keeps the configuration's permissions, and removes the
// temporaries that saves killed between writing and renaming left beside
// it; other files stay.
TEST_F(SettingsFilesTest, ASaveKeepsThePermissionsAndRemovesLeftoverTemporaries) {
  ASSERT_EQ(::chmod(Config().c_str(), 0640), 0);
  const std::vector<std::string> left = {"roll-paper.cfg.0123456789abcdef.tmp",
                                         "roll-paper.cfg.fedcba9876543210.tmp"};
  const std::vector<std::string> others = {"roll-paper.cfg.keep.tmp",
                                           "other.cfg.0123456789abcdef.tmp"};
  for (const std::string& name : left) folder.Write(name, "torn");
  for (const std::string& name : others) folder.Write(name, "theirs");
  const auto run = Configure(kChangeGamma);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(OwnerOf(Config()).mode, 0640u);
  for (const std::string& name : left) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const std::string& name : others) EXPECT_EQ(ReadFileText(folder / name), "theirs") << name;
}

// Mend: a configuration the user made read-only is not replaced.
TEST_F(SettingsFilesTest, AReadOnlyConfigurationIsRefusedAndLeftAsItIs) {
  const std::string original = ReadFileText(Config());
  fs::permissions(Config(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto run = Configure("--do \"select 1012 2.2\" --do \"click OK\"");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("cannot save: " + Config().string() + " is read-only"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(ReadFileText(Config()), original);
  struct stat info;
  ASSERT_EQ(::stat(Config().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u);
}

}  // namespace
