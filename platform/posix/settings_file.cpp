#include "platform/posix/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace settingsfile {
namespace {

constexpr int kNameAttempts = 16;
constexpr mode_t kPrivateMode = 0600;
constexpr std::size_t kRandomHexDigits = 16;

std::atomic<int> fail_countdown{0};
std::atomic<bool> failed{false};

// The step the test hook chose fails as an I/O error would.
bool Injected() {
  if (!InjectedFailure()) return false;
  errno = EIO;
  return true;
}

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
  unsigned char random[kRandomHexDigits / 2];
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return false;
  char suffix[40];
  int at = std::snprintf(suffix, sizeof suffix, ".");
  for (const unsigned char byte : random) {
    at += std::snprintf(suffix + at, sizeof suffix - static_cast<std::size_t>(at), "%02x", byte);
  }
  name = path + suffix + ".tmp";
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// 0 when the open lock file may serve as the lock, else why not; `lock`
// then describes it. A lock of root's or of the file's owner is taken, as
// is any lock of a file others may write.
int CheckLock(int fd, const struct stat* target, struct stat& lock) {
  if (::fstat(fd, &lock) != 0) return errno;
  if (!S_ISREG(lock.st_mode)) return kNotRegular;
  // A hard link to another file is no lock of this one.
  if (lock.st_nlink != 1) return kManyLinks;
  const bool trusted =
      lock.st_uid == ::geteuid() || lock.st_uid == 0 ||
      (target != nullptr && (lock.st_uid == target->st_uid || (target->st_mode & 022) != 0));
  return trusted ? 0 : kOtherOwner;
}

// Gives the open lock, made by this process or left by an older build, the
// file's group and lets into it only those who may write the file: flock
// needs no more than a descriptor for reading, so a mere reader who could
// open the lock could hold it and keep every save out. Root's lock goes to
// the file's owner, whose saves must go on after root's. A lock of another
// user's stays as it is.
int FitLock(int fd, const struct stat& target, struct stat& lock) {
  const uid_t me = ::geteuid();
  if (lock.st_uid != me) return 0;
  const uid_t owner = me == 0 ? target.st_uid : static_cast<uid_t>(-1);
  // A user outside the file's group cannot give it the lock: the lock's own
  // group then gets nothing.
  if (((me == 0 && lock.st_uid != target.st_uid) || lock.st_gid != target.st_gid) &&
      ::fchown(fd, owner, target.st_gid) == 0) {
    lock.st_gid = target.st_gid;
  }
  mode_t mode = kPrivateMode;
  if ((target.st_mode & S_IWGRP) != 0 && lock.st_gid == target.st_gid) mode |= S_IRGRP | S_IWGRP;
  if ((target.st_mode & S_IWOTH) != 0) mode |= S_IROTH | S_IWOTH;
  if ((lock.st_mode & 07777) != mode && ::fchmod(fd, mode) != 0) return errno;
  return 0;
}

// "<file_name>.<16 hex digits>.tmp": a file a save of that file writes
// before it renames it.
bool IsTemporaryNameOf(std::string_view name, std::string_view file_name) {
  constexpr std::string_view kEnd = ".tmp";
  if (name.size() != file_name.size() + 1 + kRandomHexDigits + kEnd.size() ||
      !name.starts_with(file_name) || name[file_name.size()] != '.' || !name.ends_with(kEnd)) {
    return false;
  }
  const std::string_view digits = name.substr(file_name.size() + 1, kRandomHexDigits);
  return std::all_of(digits.begin(), digits.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

void FailFileStep(int nth) {
  failed = false;
  fail_countdown = nth > 0 ? nth : 0;
}

bool FileStepFailed() {
  return failed;
}

bool InjectedFailure() {
  int current = fail_countdown.load();
  while (current > 0) {
    if (fail_countdown.compare_exchange_weak(current, current - 1)) {
      if (current != 1) return false;
      failed = true;
      return true;
    }
  }
  return false;
}

int SyncFolderOf(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

ReadResult OpenForReading(const std::string& path, std::size_t limit, bool own_only, int& fd) {
  fd = -1;
  if (Injected()) return ReadResult::kNotOpened;
  // O_NONBLOCK keeps a FIFO from waiting for a writer; it is cleared once
  // the file is known to be a regular one.
  const int opened =
      ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (own_only ? O_NOFOLLOW : 0));
  if (opened < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::kAbsent;
    return errno == ELOOP ? ReadResult::kNotTrusted : ReadResult::kNotOpened;
  }
  struct stat info;
  ReadResult result = ReadResult::kRead;
  int cause = 0;
  if (Injected() || ::fstat(opened, &info) != 0) {
    result = ReadResult::kUnreadable;
    cause = errno;
  } else if (!S_ISREG(info.st_mode) || (own_only && info.st_uid != ::geteuid())) {
    result = ReadResult::kNotTrusted;
  } else if (static_cast<std::size_t>(info.st_size) > limit) {
    result = ReadResult::kTooLong;
  } else if (Injected() || ::fcntl(opened, F_SETFL, O_RDONLY) != 0) {
    result = ReadResult::kUnreadable;
    cause = errno;
  }
  if (result == ReadResult::kRead) {
    fd = opened;
  } else {
    ::close(opened);
    errno = cause;  // why it failed outlives the close
  }
  return result;
}

ReadResult ReadWhole(const std::string& path, std::size_t limit, bool own_only,
                     std::string& bytes) {
  bytes.clear();
  int fd = -1;
  ReadResult result = OpenForReading(path, limit, own_only, fd);
  if (result != ReadResult::kRead) return result;
  int cause = 0;
  char chunk[16384];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result = ReadResult::kUnreadable;
      cause = errno;
    }
    if (got <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
    // A file that grows while it is read is held to the limit too.
    if (bytes.size() > limit) {
      result = ReadResult::kTooLong;
      break;
    }
  }
  ::close(fd);
  errno = cause;  // why a read failed outlives the close
  if (result != ReadResult::kRead) bytes.clear();
  return result;
}

int LockWithin(int fd, bool exclusive, std::chrono::milliseconds wait) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + wait;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return errno;
    const auto now = Clock::now();
    if (now >= deadline) return kBusy;
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

std::string ResolvedPath(const std::string& path) {
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    std::string resolved = real;
    std::free(real);
    return resolved;
  }
  if (char* folder = ::realpath(FolderOf(path).c_str(), nullptr)) {
    std::string resolved = folder;
    std::free(folder);
    if (resolved != "/") resolved += '/';
    return resolved + NameOf(path);
  }
  return path;
}

void RemoveLeftoverTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string file_name = NameOf(path);
  DIR* entries = ::opendir(folder.c_str());
  if (entries == nullptr) return;
  const int folder_fd = ::dirfd(entries);
  while (const dirent* entry = ::readdir(entries)) {
    // Unlinking a name never follows it, so a link there goes, not its target.
    if (IsTemporaryNameOf(entry->d_name, file_name)) ::unlinkat(folder_fd, entry->d_name, 0);
  }
  ::closedir(entries);
}

Lock::Lock(const std::string& path) {
  const std::string file = ResolvedPath(path);
  lock_path_ = file + ".lock";
  struct stat target;
  const bool target_known = ::stat(file.c_str(), &target) == 0 && S_ISREG(target.st_mode);
  fd_ = ::open(lock_path_.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
               kPrivateMode);
  const bool made = fd_ >= 0;
  if (!made && errno == EEXIST) {
    fd_ = ::open(lock_path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) error_ = errno == ELOOP ? kLink : errno;
  } else if (!made) {
    error_ = errno;
  }
  struct stat lock;
  if (error_ == 0) error_ = CheckLock(fd_, target_known ? &target : nullptr, lock);
  // Fitted before the wait, so that a reader who may no longer open it
  // cannot take it meanwhile.
  if (error_ == 0 && target_known) error_ = FitLock(fd_, target, lock);
  // The umask must not leave its owner a lock it cannot open.
  if (error_ == 0 && made && !target_known && (lock.st_mode & 07777) != kPrivateMode &&
      ::fchmod(fd_, kPrivateMode) != 0) {
    error_ = errno;
  }
  if (error_ == 0) error_ = LockWithin(fd_, true, kLockWait);
  if (error_ != 0) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return;
  }
  RemoveLeftoverTemporaries(file);
}

Lock::~Lock() {
  // Closing the only descriptor releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

std::string Lock::Problem(const std::string& shown) const {
  return error_ == kBusy ? Describe(shown, kBusy) : Describe(lock_path_, error_);
}

int MakePrivateFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  // Looked at without opening, which another user's folder may not allow,
  // and without following a link.
  int fd = ::open(folder.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat info;
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (S_ISLNK(info.st_mode)) {
    error = kLink;
  } else if (!S_ISDIR(info.st_mode)) {
    error = ENOTDIR;
  } else if (info.st_uid != ::geteuid()) {
    error = kOtherOwner;
  } else if ((info.st_mode & 077) != 0) {
    // The user's own: narrowed through a descriptor of this very folder.
    ::close(fd);
    fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat again;
    if (fd < 0 || ::fstat(fd, &again) != 0) {
      error = errno;
    } else if (again.st_ino != info.st_ino || again.st_dev != info.st_dev) {
      error = EAGAIN;
    } else if (::fchmod(fd, again.st_mode & 07700) != 0) {
      error = errno;
    }
  }
  if (fd >= 0) ::close(fd);
  return error;
}

FolderSharing SharingOf(const std::string& folder) {
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0 || (info.st_mode & 022) == 0) {
    return FolderSharing::kPrivate;
  }
  return (info.st_mode & S_ISVTX) != 0 ? FolderSharing::kSticky : FolderSharing::kOpen;
}

int Replace(const std::string& path, std::string_view bytes, ReplaceOptions options) {
  struct stat target;
  const bool exists = ::lstat(path.c_str(), &target) == 0;
  if (exists && !options.replace_existing) return 0;
  if (exists && S_ISREG(target.st_mode) && (target.st_mode & S_IWUSR) == 0) return kReadOnly;

  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
    if (!TemporaryName(path, temporary)) return errno;
    if (Injected()) return errno;
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                kPrivateMode);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;

  int error = 0;
  if (options.keep_mode && exists && S_ISREG(target.st_mode)) {
    // Root keeps both; a user keeps a group of theirs; either way the file
    // keeps its permissions.
    if (::fchown(fd, target.st_uid, target.st_gid) != 0) {
      ::fchown(fd, static_cast<uid_t>(-1), target.st_gid);
    }
    if (::fchmod(fd, target.st_mode & 0777) != 0) error = errno;
  }
  if (error == 0 && !WriteAll(fd, bytes)) error = errno;
  if (error == 0 && (Injected() || ::fsync(fd) != 0)) error = errno;
  // A close that fails may have lost what was written.
  const bool injected = Injected();
  const bool closed = ::close(fd) == 0 && !injected;
  if (!closed && error == 0) error = injected ? EIO : errno;
  if (error == 0) {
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

std::string Describe(const std::string& subject, int error) {
  switch (error) {
    case kReadOnly:
      return subject + " is read-only";
    case kBusy:
      return subject + " is being saved by another program";
    case kNotRegular:
      return subject + " is not a regular file";
    case kManyLinks:
      return subject + " has more than one link";
    case kOtherOwner:
      return subject + " belongs to another user";
    case kLink:
      return subject + " is a link";
    default:
      return subject + ": " + std::strerror(error);
  }
}

}  // namespace settingsfile
