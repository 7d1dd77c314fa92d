// A settings file on a POSIX system: read without ever blocking, and
// replaced whole under a lock, so that neither another user nor a second
// process saving at the same time can plant, redirect or lose its content,
// and no save waits for ever. The Windows stand-ins and the host program
// build on it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#pragma GCC visibility push(default)

namespace settingsfile {

enum class ReadResult {
  kRead,        // the whole file is in the bytes
  kAbsent,      // no such file
  kNotOpened,   // there, but it cannot be opened (no access)
  kNotTrusted,  // not a regular file, or (when asked) not the user's own
  kTooLong,     // longer than the limit
  kUnreadable,  // opened but not read in full
};

// Opens the file at `path` for reading as ReadWhole does, without reading
// it: on kRead, `fd` is the open descriptor, which the caller closes; else
// -1.
ReadResult OpenForReading(const std::string& path, std::size_t limit, bool own_only, int& fd);

// Reads the file at `path` into `bytes` (emptied first). A FIFO or device
// never makes it wait. With `own_only` a link, or a file another user owns,
// is not trusted. After kAbsent, kNotOpened or kUnreadable, errno says why.
ReadResult ReadWhole(const std::string& path, std::size_t limit, bool own_only, std::string& bytes);

// Failures that are no errno value; every function here answers 0, one of
// these or an errno value.
inline constexpr int kReadOnly = -1;    // a target its owner may not write
inline constexpr int kBusy = -2;        // another process holds the lock
inline constexpr int kNotRegular = -3;  // a folder, FIFO or device
inline constexpr int kManyLinks = -4;   // a hard link shares the file
inline constexpr int kOtherOwner = -5;  // a file or folder of another user's
inline constexpr int kLink = -6;        // a symbolic link where none may be

// How long a save waits for another one to end before it gives up: a
// process stopped in the middle of its save must not hold up every other.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// Takes flock's exclusive or shared lock on `fd`, waiting at most `wait`:
// 0, kBusy, or the errno value.
int LockWithin(int fd, bool exclusive, std::chrono::milliseconds wait);

// The file `path` leads to, so that every path to one file locks and
// replaces that file: links resolved, of the folder too when the file is
// not there yet; `path` itself when even its folder cannot be resolved.
std::string ResolvedPath(const std::string& path);

// Serialises the saves of the file at `path` among processes: an exclusive
// lock on "<file>.lock" beside the file the path resolves to, a regular file
// with one link, left in place. The lock has the file's group, and only
// those who may write the file may open it: its group when the group may
// write the file, others when others may; a lock of the process's own that
// gives more is narrowed. Root's lock goes to the file's owner. A lock of
// another user's is taken when it is root's or the file owner's, or when
// others may write the file. Once held, the temporaries that killed saves of
// the file left are removed.
class Lock {
 public:
  explicit Lock(const std::string& path);
  ~Lock();
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

  // 0 when held, else why not.
  int error() const { return error_; }
  const std::string& lock_path() const { return lock_path_; }
  // Why the file `shown` (the path the user gave) cannot be saved, naming
  // the lock where the lock is the cause.
  std::string Problem(const std::string& shown) const;

 private:
  int fd_ = -1;
  int error_ = 0;
  std::string lock_path_;
};

// Removes the temporaries beside `path` that saves killed between writing
// and renaming left; for a holder of the file's lock only.
void RemoveLeftoverTemporaries(const std::string& path);

struct ReplaceOptions {
  // Give the new file the permissions, owner and group of the one it
  // replaces (owner and group where the process may); else 0600.
  bool keep_mode = false;
  // Replace an existing file; else leave it and succeed.
  bool replace_existing = true;
};

// Puts `bytes` at `path` whole or not at all: a temporary file of an
// unpredictable name beside it, created exclusively (never through a link)
// and 0600, is written, put on the disk, closed and renamed over it. A target
// without its owner's write permission is left alone (kReadOnly). Nothing is
// left behind on a failure.
int Replace(const std::string& path, std::string_view bytes, ReplaceOptions options = {});

// Makes `folder` the user's own that no one else may enter: created 0700
// when absent, narrowed to 0700 when it is the user's; a link, a file, or a
// folder of another user's there is refused.
int MakePrivateFolder(const std::string& folder);

// Who besides its owner may create files in `folder`.
enum class FolderSharing {
  kPrivate,  // nobody (or it cannot be looked at)
  kSticky,   // others, each of whom may rename or remove only their own names, as in /tmp
  kOpen,     // others, who may rename or remove any name in it
};
FolderSharing SharingOf(const std::string& folder);

// Makes a rename in `path`'s folder durable.
int SyncFolderOf(const std::string& path);

// `subject` and what `error` says of it: "F is being saved by another
// program", "F: No space left on device".
std::string Describe(const std::string& subject, int error);

// Test hook: the nth file step from now on (1 = the next) of this library
// and of the Windows stand-ins fails as a full or failing disk would. 0
// disarms it.
void FailFileStep(int nth);
// True when the armed failure has happened since it was armed.
bool FileStepFailed();
// Counts one file step for the hook: true when it is the one to fail.
bool InjectedFailure();

}  // namespace settingsfile

#pragma GCC visibility pop
