// A settings file of the user's own: read without ever blocking, and
// replaced whole under a lock, so that neither another user nor a second
// process saving at the same time can plant, redirect or lose its content.
#pragma once

#include <sys/types.h>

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

// Reads the file at `path` into `bytes` (emptied first). A FIFO or device
// never makes it wait. With `own_only` a link, or a file another user owns,
// is not trusted. After kAbsent, kNotOpened or kUnreadable, errno says why.
ReadResult ReadWhole(const std::string& path, std::size_t limit, bool own_only, std::string& bytes);

// Serialises the saves of the file at `path` among processes: an exclusive
// lock on "<path>.lock", a regular file of the user's own created 0600 and
// left in place, held until the object goes.
class Lock {
 public:
  explicit Lock(const std::string& path);
  ~Lock();
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

  // 0 when held, else why not (an errno value).
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

// Replace's answer for a target whose owner may not write it.
inline constexpr int kReadOnly = -1;

struct ReplaceOptions {
  // Give the new file the permissions of the one it replaces; else 0600.
  bool keep_mode = false;
  // Replace an existing file; else leave it and succeed.
  bool replace_existing = true;
};

// Puts `bytes` at `path` whole or not at all: a temporary file of an
// unpredictable name beside it, created exclusively (never through a link)
// and 0600, is written, put on the disk, closed and renamed over it. A target
// without its owner's write permission is left alone (kReadOnly). 0 when
// done, else kReadOnly or the errno value of the step that failed; nothing
// is left behind on a failure.
int Replace(const std::string& path, std::string_view bytes, ReplaceOptions options = {});

// Makes a rename in `path`'s folder durable: 0, else the errno value.
int SyncFolderOf(const std::string& path);

// What a failure of ReadWhole's callers, Lock or Replace was, in words.
std::string Cause(int error);

}  // namespace settingsfile

#pragma GCC visibility pop
