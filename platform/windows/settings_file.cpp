/*
 * Reads, locks and atomically replaces a settings file with plain POSIX calls. Each step that can
 * fail first asks Injected, so a test hook can make any of them fail with EIO. Replace writes a
 * randomly named temporary file beside the target, syncs it, renames it over the target and syncs
 * the folder. It does not take the Lock itself; callers hold one on the same path around it.
 */
#include "platform/windows/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/windows/win_files.h"

namespace settingsfile {
namespace {

constexpr int kNameAttempts = 16;
constexpr mode_t kPrivateMode = 0600;

// The step the test hook chose fails as an I/O error would.
bool Injected() {
  if (!winfiles::InjectedFailure()) return false;
  errno = EIO;
  return true;
}

// Loops because write may take only part of the bytes; an interrupted call is retried, and a write
// of zero bytes, which would loop forever, is reported as EIO.
bool WriteAll(int fd, std::string_view bytes) {
  if (Injected()) return false;
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// "<path>.<16 random hex digits>.tmp", which nobody can guess ahead.
bool TemporaryName(const std::string& path, std::string& name) {
  // 8 random bytes become 16 hex digits, so the dot and digits fit the 40-byte suffix; a short or
  // failed getrandom fails the name.
  unsigned char random[8];
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return false;
  char suffix[40];
  int at = std::snprintf(suffix, sizeof suffix, ".");
  for (const unsigned char byte : random) {
    at += std::snprintf(suffix + at, sizeof suffix - static_cast<std::size_t>(at), "%02x", byte);
  }
  name = path + suffix + ".tmp";
  return true;
}

}  // namespace

// The folder is everything before the last slash: "a/b.ini" syncs "a", "/b.ini" syncs "/", and
// "b.ini" syncs ".".
int SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

// Type, owner and size are judged on the opened descriptor, so the file judged is the file read.
// With own_only, O_NOFOLLOW makes a final symlink fail with ELOOP, answered as kNotTrusted.
ReadResult ReadWhole(const std::string& path, std::size_t limit, bool own_only,
                     std::string& bytes) {
  bytes.clear();
  if (Injected()) return ReadResult::kNotOpened;
  // O_NONBLOCK keeps a FIFO from waiting for a writer; on a regular file it
  // changes nothing.
  const int fd =
      ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (own_only ? O_NOFOLLOW : 0));
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::kAbsent;
    return errno == ELOOP ? ReadResult::kNotTrusted : ReadResult::kNotOpened;
  }
  struct stat info;
  ReadResult result = ReadResult::kRead;
  int cause = 0;
  if (Injected() || ::fstat(fd, &info) != 0) {
    result = ReadResult::kUnreadable;
    cause = errno;
  } else if (!S_ISREG(info.st_mode) || (own_only && info.st_uid != ::geteuid())) {
    result = ReadResult::kNotTrusted;
  } else if (static_cast<std::size_t>(info.st_size) > limit) {
    result = ReadResult::kTooLong;
  } else if (Injected()) {
    result = ReadResult::kUnreadable;
    cause = errno;
  }
  char chunk[16384];
  // Reads until end of file, a read of 0. With a limit of 4096, a file grown to 4097 bytes stops
  // as kTooLong after the chunk that crossed it.
  while (result == ReadResult::kRead) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result = ReadResult::kUnreadable;
      cause = errno;
    }
    if (got <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
    // A file that grows while it is read is held to the limit too.
    if (bytes.size() > limit) result = ReadResult::kTooLong;
  }
  ::close(fd);
  errno = cause;  // why a read failed outlives the close
  if (result != ReadResult::kRead) bytes.clear();
  return result;
}

// O_NOFOLLOW refuses a symlinked lock file and O_NONBLOCK keeps a FIFO from blocking the open; the
// file must then be a regular file of the effective user, else EPERM. flock waits for the lock,
// retrying on EINTR. On any error the descriptor is closed, so a non-zero error() means nothing is
// held.
Lock::Lock(const std::string& path) {
  const std::string name = path + ".lock";
  fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kPrivateMode);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  struct stat info;
  if (::fstat(fd_, &info) != 0) {
    error_ = errno;
  } else if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
    error_ = EPERM;
  } else {
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        error_ = errno;
        break;
      }
    }
  }
  if (error_ != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

Lock::~Lock() {
  // Closing the only descriptor releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

// lstat does not follow a symlink at the target, so the rename replaces the link rather than
// writing through it. A regular target without owner write permission gives kReadOnly before any
// file is made; with replace_existing false, an existing target succeeds at once.
int Replace(const std::string& path, std::string_view bytes, ReplaceOptions options) {
  struct stat target;
  const bool exists = ::lstat(path.c_str(), &target) == 0;
  if (exists && !options.replace_existing) return 0;
  if (exists && S_ISREG(target.st_mode) && (target.st_mode & S_IWUSR) == 0) return kReadOnly;

  std::string temporary;
  int fd = -1;
  // A name clash (EEXIST) tries a fresh random name, up to kNameAttempts times; any other open
  // error stops at once.
  for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
    if (!TemporaryName(path, temporary)) return errno;
    if (Injected()) return errno;
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                kPrivateMode);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;

  int error = 0;
  if (options.keep_mode && exists && S_ISREG(target.st_mode) &&
      ::fchmod(fd, target.st_mode & 0777) != 0) {
    error = errno;
  }
  // Each step runs only when every earlier one succeeded, so error keeps the first errno.
  if (error == 0 && !WriteAll(fd, bytes)) error = errno;
  if (error == 0 && (Injected() || ::fsync(fd) != 0)) error = errno;
  // A close that fails may have lost what was written.
  const bool injected = Injected();
  const bool closed = ::close(fd) == 0 && !injected;
  if (!closed && error == 0) error = injected ? EIO : errno;
  if (error == 0) {
    // RENAME_NOREPLACE keeps the no-replace case atomic against a file created after the lstat
    // check.
    const unsigned int flags = options.replace_existing ? 0 : RENAME_NOREPLACE;
    if (Injected() ||
        ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), flags) != 0) {
      error = errno;
      // Another process put the file in place first: that one stays.
      if (error == EEXIST && !options.replace_existing) error = 0;
    } else {
      return SyncFolderOf(path);
    }
  }
  ::unlink(temporary.c_str());
  return error;
}

// kReadOnly is -1, never an errno value, so it gets its own text; anything else is strerror's.
std::string Cause(int error) {
  if (error == kReadOnly) return "read-only";
  return std::strerror(error);
}

}  // namespace settingsfile
