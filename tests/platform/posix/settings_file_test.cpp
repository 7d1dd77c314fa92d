// The settings-file replacement: which leftovers a save sweeps away, and
// that a replacement reaches the disk before it takes the configuration's
// place.
#include "platform/posix/settings_file.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace
