// The settings-file lock and replacement: who may hold a configuration's
// lock, which leftovers a save sweeps away, and that a replacement reaches
// the disk before it takes the configuration's place.
#include "platform/posix/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/windows/other_user.h"
#include "tests/support/read_file_text.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFileText;

// What an fsync of a temporary found: the temporary's content and the
// configuration's at that moment.
struct Synced {
  std::string temporary;
  std::string configuration;
};

// The configuration whose temporaries fsync records, and what it recorded;
// none outside the test that watches.
struct SyncWatch {
  fs::path configuration;
  std::vector<Synced> synced;
};
SyncWatch* sync_watch = nullptr;

}  // namespace

// Stands in for the C library's fsync in this program, so that the library
// under test is seen calling it and what the disk gets at that moment.
extern "C" int fsync(int fd) {
  if (sync_watch != nullptr) {
    char name[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), name, sizeof name - 1);
    const std::string file(name, length > 0 ? static_cast<std::size_t>(length) : 0);
    if (file.starts_with(sync_watch->configuration.string() + ".") && file.ends_with(".tmp")) {
      // Opened anew: the library writes through a descriptor it cannot read.
      sync_watch->synced.push_back({ReadFileText(link), ReadFileText(sync_watch->configuration)});
    }
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

// The replacement is on the disk before the rename makes it the
// configuration: a crash in between leaves the old file or the whole new one.
TEST(SettingsFileReplace, TheNewContentIsSyncedBeforeItTakesTheFilesPlace) {
  const testing_support::ScratchFolder folder;
  const fs::path file = folder.Write("a.cfg", "old");
  SyncWatch watch{file, {}};
  sync_watch = &watch;
  const int error = settingsfile::Replace(file, "new", {.keep_mode = true});
  sync_watch = nullptr;
  ASSERT_EQ(error, 0);
  EXPECT_EQ(ReadFileText(file), "new");
  ASSERT_EQ(watch.synced.size(), 1u);
  EXPECT_EQ(watch.synced[0].temporary, "new");
  EXPECT_EQ(watch.synced[0].configuration, "old");
}

// Only saves of this very file left these: a link goes (its target stays),
// and a name that merely looks alike, as long as the file's own temporaries
// included, stays.
TEST(SettingsFileLeftovers, OnlyTheFilesOwnTemporariesAreRemoved) {
  const testing_support::ScratchFolder folder;
  folder.Write("ab.cfg", "config");
  folder.Write("target", "kept");
  const struct {
    const char* name;
    bool link;
    bool removed;
  } cases[] = {
      {"ab.cfg.0123456789abcdef.tmp", false, true},
      {"ab.cfg.fedcba9876543210.tmp", true, true},
      {"ac.cfg.0123456789abcdef.tmp", false, false},
      {"bb.cfg.0123456789abcdef.tmp", true, false},
      {"ab.cfg.0123456789ABCDEF.tmp", false, false},
      {"ab.cfg.0123456789abcdeg.tmp", false, false},
      {"ab.cfg-0123456789abcdef.tmp", false, false},
      {"ab.cfg.0123456789abcdef.tmq", false, false},
      {"ab.cfg.0123456789abcde.tmp", false, false},
      {"ab.cfg.0123456789abcdef0.tmp", false, false},
      {"xab.cfg.0123456789abcdef.tmp", false, false},
  };
  for (const auto& c : cases) {
    if (c.link) {
      fs::create_symlink(folder / "target", folder / c.name);
    } else {
      folder.Write(c.name, "left");
    }
  }
  settingsfile::RemoveLeftoverTemporaries(folder / "ab.cfg");
  for (const auto& c : cases) {
    EXPECT_EQ(fs::is_symlink(folder / c.name) || fs::exists(folder / c.name), !c.removed) << c.name;
  }
  EXPECT_EQ(ReadFileText(folder / "ab.cfg"), "config");
  EXPECT_EQ(ReadFileText(folder / "target"), "kept");
}

// --- Who may hold a configuration's lock -------------------------------

enum class Who { kMe, kOther };

struct Owned {
  Who owner;
  Who group;
  mode_t mode;
};

struct Found {
  uid_t uid;
  gid_t gid;
  mode_t mode;
  bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Found& found) {
  return out << found.uid << ":" << found.gid << " " << std::oct << found.mode << std::dec;
}

std::optional<Found> FoundAt(const fs::path& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
  return Found{info.st_uid, info.st_gid, info.st_mode & 07777};
}

// A lock's holder may keep every other save out: only a user who may write
// the configuration may open its lock, whoever made it. Root's lock goes to
// the configuration's owner, so that the owner's saves go on after root's,
// and each accepts the other's lock.
TEST(SettingsFileLock, OnlyThoseWhoMayWriteTheFileMayOpenItsLock) {
  const auto other = testing_support::FindOtherUser();
  constexpr Who kMe = Who::kMe;
  constexpr Who kOther = Who::kOther;
  constexpr int kOtherOwner = settingsfile::kOtherOwner;
  // kMe is this process (root where there is a second user), kOther the
  // second user; owners and groups are the file's, its lock's before and
  // its lock's after the saver took it.
  // clang-format off
  const struct {
    const char* name;
    Who saver;
    Owned file;
    std::optional<Owned> lock_before;
    int error;
    Owned lock_after;
  } cases[] = {
      // saver  file                   lock before                  error        lock after
      {"private",
       kMe,    {kMe, kMe, 0600},       {},                          0,           {kMe, kMe, 0600}},
      {"readable by all",
       kMe,    {kMe, kMe, 0644},       {},                          0,           {kMe, kMe, 0600}},
      {"readable by the group",
       kMe,    {kMe, kMe, 0640},       {},                          0,           {kMe, kMe, 0600}},
      {"written by the group",
       kMe,    {kMe, kMe, 0664},       {},                          0,           {kMe, kMe, 0660}},
      {"written by the group only",
       kMe,    {kMe, kMe, 0620},       {},                          0,           {kMe, kMe, 0660}},
      {"written by all",
       kMe,    {kMe, kMe, 0666},       {},                          0,           {kMe, kMe, 0666}},
      {"written by others, not the group",
       kMe,    {kMe, kMe, 0646},       {},                          0,           {kMe, kMe, 0606}},
      {"an older lock too wide",
       kMe,    {kMe, kMe, 0644},       Owned{kMe, kMe, 0644},       0,           {kMe, kMe, 0600}},
      {"an older lock of a group no longer the file's",
       kMe,    {kMe, kMe, 0664},       Owned{kMe, kOther, 0664},    0,           {kMe, kMe, 0660}},
      {"another user's, of a private file",
       kMe,    {kMe, kMe, 0600},       Owned{kOther, kOther, 0600}, kOtherOwner, {kOther, kOther, 0600}},
      {"the group's file, shared with another user",
       kMe,    {kMe, kOther, 0660},    {},                          0,           {kMe, kOther, 0660}},
      {"root saves a user's private file",
       kMe,    {kOther, kOther, 0600}, {},                          0,           {kOther, kOther, 0600}},
      {"root saves a user's file all may read",
       kMe,    {kOther, kOther, 0644}, {},                          0,           {kOther, kOther, 0600}},
      {"root saves after the user",
       kMe,    {kOther, kOther, 0600}, Owned{kOther, kOther, 0600}, 0,           {kOther, kOther, 0600}},
      {"root saves over an older lock of its own",
       kMe,    {kOther, kOther, 0644}, Owned{kMe, kMe, 0644},       0,           {kOther, kOther, 0600}},
      {"the user saves over an older lock of root's",
       kOther, {kOther, kOther, 0644}, Owned{kMe, kMe, 0644},       0,           {kMe, kMe, 0644}},
      {"the user saves a file of a group not theirs",
       kOther, {kOther, kMe, 0660},    {},                          0,           {kOther, kOther, 0600}},
  };
  // clang-format on
  // A folder all may write, as /tmp.
  const testing_support::ScratchFolder folder;
  ASSERT_EQ(::chmod(folder.path().c_str(), 01777), 0);
  const auto uid = [&](Who who) { return who == kMe ? ::geteuid() : other->uid; };
  const auto gid = [&](Who who) { return who == kMe ? ::getegid() : other->gid; };
  const auto give = [&](const fs::path& path, const Owned& owned) {
    ASSERT_EQ(::chown(path.c_str(), uid(owned.owner), gid(owned.group)), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), owned.mode), 0) << path;
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool needs_other =
        c.saver == kOther || c.file.owner == kOther || c.file.group == kOther ||
        (c.lock_before && (c.lock_before->owner == kOther || c.lock_before->group == kOther));
    if (needs_other && !other) continue;
    const fs::path file = folder.Write("file" + std::to_string(++number) + ".cfg", "saved");
    const fs::path lock = file.string() + ".lock";
    give(file, c.file);
    if (c.lock_before) {
      folder.Write(lock.filename(), "");
      give(lock, *c.lock_before);
    }
    if (c.saver == kMe) {
      const settingsfile::Lock held(file);
      EXPECT_EQ(held.error(), c.error) << held.Problem(file);
    } else {
      EXPECT_EQ(testing_support::AsUser(
                    *other, [&] { return settingsfile::Lock(file).error() == c.error ? 0 : 1; }),
                0);
    }
    EXPECT_EQ(FoundAt(lock),
              (Found{uid(c.lock_after.owner), gid(c.lock_after.group), c.lock_after.mode}));
    if (!other || c.error != 0) continue;
    // Another user may open the lock exactly when they may write the file.
    const int open_as_write = testing_support::AsUser(*other, [&] {
      const bool may_write = ::access(file.c_str(), W_OK) == 0;
      const int fd = ::open(lock.c_str(), O_RDONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      return (fd >= 0) == may_write ? 0 : 1;
    });
    EXPECT_EQ(open_as_write, 0);
  }
}

}  // namespace
