/*
 * Provides Windows file calls on top of POSIX descriptors. CreateFileW maps a Windows-style path
 * to a Unix one, opens it, and wraps the descriptor in a heap FileObject whose address serves as
 * the HANDLE. Every other handle call first looks that pointer up in a mutex-guarded set of open
 * objects. CloseHandle takes the object out of the set before closing the descriptor and deleting
 * it. Failures set the thread's last error, mostly with the errno text attached so FormatMessageW
 * can say what the system found. The open, read, write, size, information, seek, flush, close,
 * delete and move calls first ask the settings-file test hook whether they should fail.
 */
#include "platform/windows/win_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_set>

#include "platform/posix/settings_file.h"
#include "platform/windows/file_handles.h"
#include "platform/windows/last_error_text.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"

// The mode is converted to UTF-8 and handed to fopen unchanged. Unlike the handle calls, this one
// registers no handle and sets no last error.
std::FILE* _wfopen(const WCHAR* path, const WCHAR* mode) {
  std::string unix_path;
  if (path == nullptr || mode == nullptr || !winpath::ToExistingUnix(path, unix_path)) {
    return nullptr;
  }
  return std::fopen(unix_path.c_str(), Utf8FromUtf16(mode).c_str());
}

namespace {

// `writable` is true only when GENERIC_WRITE was asked for. WriteFile and FlushFileBuffers refuse
// a handle without it.
struct FileObject {
  int fd;
  bool writable;
  // A link opened as itself: it has no content of its own to read.
  bool link = false;
};

// Handles are checked against the open ones, so a stale or foreign handle
// fails with ERROR_INVALID_HANDLE instead of touching memory.
std::mutex open_files_mutex;
// Allocated once and never freed, so the set is still usable by calls made while static objects
// are being destroyed.
std::unordered_set<FileObject*>& OpenFiles() {
  static auto* files = new std::unordered_set<FileObject*>();
  return *files;
}

// The handle is simply the object's address; registering it is what makes Find and CloseHandle
// accept it.
HANDLE Register(FileObject* file) {
  std::lock_guard<std::mutex> lock(open_files_mutex);
  OpenFiles().insert(file);
  return file;
}

// The handle is only compared as a key; it is dereferenced by callers only after it has been found
// among the registered objects.
FileObject* Find(HANDLE handle) {
  std::lock_guard<std::mutex> lock(open_files_mutex);
  const auto found = OpenFiles().find(static_cast<FileObject*>(handle));
  if (found != OpenFiles().end()) return *found;
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

// Translates an errno value into the nearest Windows code. Anything unlisted gives `otherwise`, so
// EIO from a write becomes ERROR_WRITE_FAULT when the caller passes that.
DWORD ErrorFromErrno(int error, DWORD otherwise) {
  switch (error) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
      return ERROR_ACCESS_DENIED;
    case EEXIST:
      return ERROR_FILE_EXISTS;
    case ENOSPC:
    case EDQUOT:
      return ERROR_DISK_FULL;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    case EXDEV:
      return ERROR_NOT_SAME_DEVICE;
    default:
      return otherwise;
  }
}

// The last error for a failed system call, with the system's text of it.
void FailFromErrno(int error, DWORD otherwise) {
  // For example, ENOSPC sets ERROR_DISK_FULL together with the system's text for ENOSPC.
  winerrors::SetLastErrorText(ErrorFromErrno(error, otherwise), winerrors::ErrnoText(error));
}

// The test hook's failure: the code the call would give, and the text of a
// failing disk.
bool Injected(DWORD code) {
  // Asks the settings-file hook whether this is the armed call. When it is, the caller's usual
  // failure code is set with the EIO text.
  if (!settingsfile::InjectedFailure()) return false;
  winerrors::SetLastErrorText(code, winerrors::ErrnoText(EIO));
  return true;
}

// A null or empty name and a name that cannot be mapped both fail with ERROR_PATH_NOT_FOUND.
bool UnixPath(LPCWSTR windows_path, std::string& unix_path) {
  if (windows_path == nullptr || windows_path[0] == 0) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  if (!winpath::ToExistingUnix(windows_path, unix_path)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  return true;
}

// For example, "/x/y" gives "/x", "/a" gives "/", and "a.txt" gives ".".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// What the group and others may do with a new file: no more than with its
// folder, as an inherited access list would have it.
mode_t NewFileMode(const std::string& path) {
  // A folder of 0775 gives 0600 | 0064 = 0664, and the process umask still applies on open. If the
  // folder cannot be examined, the mode falls back to 0600.
  struct stat folder;
  if (::stat(FolderOf(path).c_str(), &folder) != 0) return 0600;
  return 0600 | (folder.st_mode & 066);
}

// Refuses the temporary folder: empty, with the last error naming `folder`
// and saying `why` after it.
std::string RefusedTemporaryFolder(const std::string& folder, const std::string& why) {
  // The text is the folder's Windows-style name followed by `why`, so `why` starts with a space or
  // a colon.
  const std::u16string shown = winpath::FromUnix(folder);
  winerrors::SetLastErrorText(ERROR_ACCESS_DENIED, shown + Utf16FromUtf8(why));
  return {};
}

// The user's own temporary folder, or empty with the last error saying why
// there is none.
std::string PrivateTemporaryFolder() {
  // The first non-empty value of TMPDIR or XDG_RUNTIME_DIR wins; otherwise /tmp is used.
  std::string base = "/tmp";
  for (const char* variable : {"TMPDIR", "XDG_RUNTIME_DIR"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != 0) {
      base = value;
      break;
    }
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  std::string folder = base;
  switch (settingsfile::SharingOf(base)) {
    case settingsfile::FolderSharing::kPrivate:
      break;
    case settingsfile::FolderSharing::kOpen:
      // Another user could put a link of theirs in place of any folder of
      // the user's in it, between a check and each use.
      return RefusedTemporaryFolder(
          base, " may be changed by other users: a folder they may write needs the sticky bit");
    case settingsfile::FolderSharing::kSticky: {
      // Only a folder of the user's own below it keeps others from planting
      // or reading what the plug-in keeps there.
      const uid_t uid = ::geteuid();
      const struct passwd* user = ::getpwuid(uid);
      const std::string name = user != nullptr && user->pw_name != nullptr ? user->pw_name : "user";
      // For example, base "/tmp" with user "u" and uid 1000 gives "/tmp/u-1000". Base "/" gives
      // "/u-1000" rather than "//u-1000". A uid with no password entry is named "user".
      folder = (base == "/" ? "" : base) + "/" + name + "-" + std::to_string(uid);
      break;
    }
  }
  // The plug-in names the folder by its Windows-style path; one whose name
  // does not come back the same would be another folder than the one looked
  // at here.
  std::string named;
  // The name is converted to Windows form and back; any difference means the caller's path would
  // name some other folder.
  if (!winpath::ToUnix(winpath::FromUnix(folder), named) || named != folder) {
    return RefusedTemporaryFolder(folder,
                                  ": the name holds a backslash or bytes that are not UTF-8");
  }
  // A private base is used directly, with no subfolder made under it.
  if (folder == base) return folder;
  // A nonzero result is an errno value, which Describe turns into the text placed after the
  // folder's name.
  const int error = settingsfile::MakePrivateFolder(folder);
  // Described after no subject: " is a link", ": Not a directory".
  return error == 0 ? folder : RefusedTemporaryFolder(folder, settingsfile::Describe("", error));
}

// The link at `path` opened as itself, for looking at (what it is, who owns
// it) and reading its content, which is none. The contents of a link cannot
// be changed here, so any writing open of one is refused.
HANDLE OpenLinkItself(const std::string& path, int open_flags) {
  // O_TRUNC counts as writing, so CREATE_ALWAYS and TRUNCATE_EXISTING on a link are refused even
  // though they do not ask for write access.
  const bool writes = (open_flags & (O_WRONLY | O_RDWR | O_TRUNC)) != 0;
  // O_PATH with O_NOFOLLOW opens the link itself. Such a descriptor cannot be read, so ReadFile
  // uses the `link` flag to return no bytes instead.
  const int fd = writes ? -1 : ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  struct stat info;
  // Re-checking the opened descriptor confirms it is a link now, not just when open failed with
  // ELOOP.
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISLNK(info.st_mode)) {
    // A link in a folder of the path, or one that went meanwhile.
    if (fd >= 0) ::close(fd);
    winerrors::SetLastErrorText(ERROR_ACCESS_DENIED, u"a link");
    return INVALID_HANDLE_VALUE;
  }
  const HANDLE file = Register(new FileObject{fd, false, true});
  // O_CREAT means the caller asked to create, e.g. OPEN_ALWAYS, so the existing link is reported
  // as ERROR_ALREADY_EXISTS.
  SetLastError((open_flags & O_CREAT) != 0 ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return file;
}

}  // namespace

namespace winfiles {

// An unknown handle gives -1 with ERROR_INVALID_HANDLE. The descriptor stays owned by the handle
// and is closed by CloseHandle.
int DescriptorOf(HANDLE handle) {
  const FileObject* file = Find(handle);
  return file != nullptr ? file->fd : -1;
}

}  // namespace winfiles

// The steps run in order: the hook, the path, the template, the flags, the open, then checks on
// what was actually opened.
HANDLE CreateFileW(LPCWSTR file_name, DWORD desired_access, DWORD /*share_mode*/,
                   LPSECURITY_ATTRIBUTES /*security*/, DWORD creation_disposition,
                   DWORD flags_and_attributes, HANDLE template_file) {
  if (Injected(ERROR_ACCESS_DENIED)) return INVALID_HANDLE_VALUE;
  std::string path;
  if (!UnixPath(file_name, path)) return INVALID_HANDLE_VALUE;
  if (template_file != nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  // Asking for neither GENERIC_READ nor GENERIC_WRITE still opens read-only.
  const bool reading = (desired_access & GENERIC_READ) != 0;
  const bool writing = (desired_access & GENERIC_WRITE) != 0;
  // Non-blocking until it is known to be a regular file: a FIFO or device
  // must not hold the caller.
  int flags = O_CLOEXEC | O_NONBLOCK | (writing ? (reading ? O_RDWR : O_WRONLY) : O_RDONLY);
  if ((flags_and_attributes & FILE_FLAG_OPEN_REPARSE_POINT) != 0) flags |= O_NOFOLLOW;
  // CREATE_NEW adds O_EXCL, so an existing name fails with EEXIST, which maps to
  // ERROR_FILE_EXISTS.
  switch (creation_disposition) {
    case CREATE_NEW:
      flags |= O_CREAT | O_EXCL;
      break;
    case CREATE_ALWAYS:
      flags |= O_CREAT | O_TRUNC;
      break;
    case OPEN_EXISTING:
      break;
    case OPEN_ALWAYS:
      flags |= O_CREAT;
      break;
    case TRUNCATE_EXISTING:
      // Truncating without write access is refused here rather than left to open().
      if (!writing) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
      }
      flags |= O_TRUNC;
      break;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return INVALID_HANDLE_VALUE;
  }
  const bool reports_existing =
      creation_disposition == CREATE_ALWAYS || creation_disposition == OPEN_ALWAYS;
  struct stat before;
  // lstat is used so that a dangling link at the name also counts as existing for the
  // ERROR_ALREADY_EXISTS report.
  const bool existed = ::lstat(path.c_str(), &before) == 0;
  int fd;
  do {
    // Retried on EINTR. The mode matters only when O_CREAT actually creates the file.
    fd = ::open(path.c_str(), flags, NewFileMode(path));
  } while (fd < 0 && errno == EINTR);
  // With O_NOFOLLOW, ELOOP means the name is a link, so it is opened as itself instead of failing.
  if (fd < 0 && errno == ELOOP && (flags & O_NOFOLLOW) != 0) return OpenLinkItself(path, flags);
  if (fd < 0) {
    // For example, ENOENT becomes ERROR_FILE_NOT_FOUND and EISDIR (a folder opened for writing)
    // becomes ERROR_ACCESS_DENIED.
    FailFromErrno(errno, ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  struct stat info;
  DWORD refused = ERROR_SUCCESS;
  std::u16string why;
  // These checks run on the open descriptor, so they judge what was opened rather than whatever
  // the name points to by then.
  if (::fstat(fd, &info) != 0) {
    refused = ErrorFromErrno(errno, ERROR_ACCESS_DENIED);
    why = winerrors::ErrnoText(errno);
  } else if (S_ISDIR(info.st_mode)) {
    // A folder stays open only with FILE_FLAG_BACKUP_SEMANTICS and no write access; otherwise it
    // is refused with the text "a folder".
    if ((flags_and_attributes & FILE_FLAG_BACKUP_SEMANTICS) == 0 || writing) {
      refused = ERROR_ACCESS_DENIED;
      why = u"a folder";
    }
  } else if (!S_ISREG(info.st_mode)) {
    refused = ERROR_BAD_FILE_TYPE;
    why = u"not a regular file";
  } else if (::fcntl(fd, F_SETFL, flags & ~(O_NONBLOCK | O_CLOEXEC)) != 0) {
    refused = ERROR_ACCESS_DENIED;
    why = winerrors::ErrnoText(errno);
  }
  // On refusal the descriptor is closed before any handle exists, so nothing is left registered.
  if (refused != ERROR_SUCCESS) {
    ::close(fd);
    winerrors::SetLastErrorText(refused, why);
    return INVALID_HANDLE_VALUE;
  }
  const HANDLE file = Register(new FileObject{fd, writing});
  // ERROR_ALREADY_EXISTS is set only for CREATE_ALWAYS and OPEN_ALWAYS on a name that existed; the
  // call still succeeds.
  SetLastError(existed && reports_existing ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return file;
}

// Loops until `count` bytes arrive or read() returns 0, so a short count means end of file. A link
// handle reads nothing and still succeeds.
BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD count, DWORD* bytes_read,
              LPOVERLAPPED /*overlapped*/) {
  // Zeroed first so the count is defined on every failure path, including a bad handle.
  if (bytes_read != nullptr) *bytes_read = 0;
  if (Injected(ERROR_READ_FAULT)) return FALSE;
  const FileObject* file = Find(handle);
  if (file == nullptr) return FALSE;
  if (buffer == nullptr && count > 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DWORD done = 0;
  while (done < count && !file->link) {
    const ssize_t moved = ::read(file->fd, static_cast<char*>(buffer) + done, count - done);
    if (moved < 0 && errno == EINTR) continue;
    if (moved < 0) {
      // Bytes already read before the error are still reported.
      if (bytes_read != nullptr) *bytes_read = done;
      FailFromErrno(errno, ERROR_READ_FAULT);
      return FALSE;
    }
    if (moved == 0) break;
    done += static_cast<DWORD>(moved);
  }
  if (bytes_read != nullptr) *bytes_read = done;
  return TRUE;
}

BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD count, DWORD* bytes_written,
               LPOVERLAPPED /*overlapped*/) {
  if (bytes_written != nullptr) *bytes_written = 0;
  // The hook is asked before the handle is checked, so the armed step is consumed even by a call
  // with a bad handle.
  const bool inject = settingsfile::InjectedFailure();
  const FileObject* file = Find(handle);
  if (file == nullptr) return FALSE;
  if (!file->writable) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (buffer == nullptr && count > 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // An injected failure writes half the bytes first, e.g. count 10 writes 5 and count 1 writes
  // none, and then fails with ERROR_DISK_FULL.
  const DWORD wanted = inject ? count / 2 : count;
  DWORD done = 0;
  while (done < wanted) {
    const ssize_t moved = ::write(file->fd, static_cast<const char*>(buffer) + done, wanted - done);
    if (moved < 0 && errno == EINTR) continue;
    // A write of zero bytes is treated as EIO, which keeps the loop from spinning without
    // progress.
    if (moved <= 0) {
      if (bytes_written != nullptr) *bytes_written = done;
      FailFromErrno(moved < 0 ? errno : EIO, ERROR_WRITE_FAULT);
      return FALSE;
    }
    done += static_cast<DWORD>(moved);
  }
  if (bytes_written != nullptr) *bytes_written = done;
  if (inject) {
    FailFromErrno(ENOSPC, ERROR_DISK_FULL);
    return FALSE;
  }
  return TRUE;
}

// A size of 0x140000000 answers 0x40000000 with 1 in `size_high`. A link's size is 0.
DWORD GetFileSize(HANDLE handle, DWORD* size_high) {
  if (Injected(ERROR_READ_FAULT)) return INVALID_FILE_SIZE;
  const FileObject* file = Find(handle);
  struct stat info;
  if (file == nullptr || ::fstat(file->fd, &info) != 0) {
    // With a bad handle, Find has already set ERROR_INVALID_HANDLE; only a failing fstat sets an
    // errno-based code here.
    if (file != nullptr) FailFromErrno(errno, ERROR_READ_FAULT);
    return INVALID_FILE_SIZE;
  }
  const auto size = file->link ? 0 : static_cast<std::uint64_t>(info.st_size);
  if (size_high != nullptr) *size_high = static_cast<DWORD>(size >> 32);
  // Success is set explicitly, so a low half equal to INVALID_FILE_SIZE can be told from a failure
  // by the last error.
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(size);
}

BOOL GetFileInformationByHandle(HANDLE handle, BY_HANDLE_FILE_INFORMATION* information) {
  if (Injected(ERROR_READ_FAULT)) return FALSE;
  const FileObject* file = Find(handle);
  struct stat info;
  // A bad handle reports ERROR_INVALID_HANDLE even when `information` is also null.
  if (file == nullptr || information == nullptr) {
    if (file != nullptr) SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (::fstat(file->fd, &info) != 0) {
    FailFromErrno(errno, ERROR_READ_FAULT);
    return FALSE;
  }
  const auto size = file->link ? 0 : static_cast<std::uint64_t>(info.st_size);
  const auto index = static_cast<std::uint64_t>(info.st_ino);
  const auto device = static_cast<std::uint64_t>(info.st_dev);
  // A link handle reports FILE_ATTRIBUTE_REPARSE_POINT, a folder reports FILE_ATTRIBUTE_DIRECTORY,
  // and everything else reports FILE_ATTRIBUTE_NORMAL.
  information->dwFileAttributes = file->link              ? FILE_ATTRIBUTE_REPARSE_POINT
                                  : S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY
                                                          : FILE_ATTRIBUTE_NORMAL;
  // The 64-bit device number is folded into 32 bits by XORing its halves, e.g. 0x100000803 gives
  // 0x802.
  information->dwVolumeSerialNumber = static_cast<DWORD>(device ^ (device >> 32));
  information->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  information->nFileSizeLow = static_cast<DWORD>(size);
  information->nNumberOfLinks = static_cast<DWORD>(info.st_nlink);
  // The inode number is split into two halves, the same way as the size.
  information->nFileIndexHigh = static_cast<DWORD>(index >> 32);
  information->nFileIndexLow = static_cast<DWORD>(index);
  return TRUE;
}

DWORD SetFilePointer(HANDLE handle, LONG distance_low, LONG* distance_high, DWORD move_method) {
  if (Injected(ERROR_SEEK)) return INVALID_SET_FILE_POINTER;
  const FileObject* file = Find(handle);
  if (file == nullptr) return INVALID_SET_FILE_POINTER;
  // Any other move method is rejected with ERROR_INVALID_PARAMETER.
  const int whence = move_method == FILE_BEGIN     ? SEEK_SET
                     : move_method == FILE_CURRENT ? SEEK_CUR
                     : move_method == FILE_END     ? SEEK_END
                                                   : -1;
  if (whence < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  // The low half is widened as unsigned so its sign does not spill into the high half, e.g. high
  // 1, low 0 gives 4 GiB. Without `distance_high`, the low half is sign-extended, so -10 from
  // FILE_END lands 10 bytes before the end.
  const std::int64_t distance =
      distance_high != nullptr
          ? static_cast<std::int64_t>(static_cast<std::uint64_t>(*distance_high) << 32 |
                                      static_cast<std::uint32_t>(distance_low))
          : distance_low;
  const off_t moved = ::lseek(file->fd, static_cast<off_t>(distance), whence);
  if (moved < 0) {
    // EINVAL, such as a position before the start, becomes ERROR_NEGATIVE_SEEK; other errors are
    // mapped with ERROR_SEEK as the fallback.
    SetLastError(errno == EINVAL ? ERROR_NEGATIVE_SEEK : ErrorFromErrno(errno, ERROR_SEEK));
    return INVALID_SET_FILE_POINTER;
  }
  const auto position = static_cast<std::uint64_t>(moved);
  if (distance_high != nullptr) *distance_high = static_cast<LONG>(position >> 32);
  // Set explicitly so a low position of 0xFFFFFFFF can be told from INVALID_SET_FILE_POINTER.
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(position);
}

// Uses fsync on the descriptor; a handle opened without write access is refused first.
BOOL FlushFileBuffers(HANDLE handle) {
  if (Injected(ERROR_WRITE_FAULT)) return FALSE;
  const FileObject* file = Find(handle);
  if (file == nullptr) return FALSE;
  if (!file->writable) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (::fsync(file->fd) != 0) {
    FailFromErrno(errno, ERROR_WRITE_FAULT);
    return FALSE;
  }
  return TRUE;
}

// The hook is asked before anything else so the armed step counts. The object is taken out of the
// set under the lock, so a second close of the same handle fails with ERROR_INVALID_HANDLE.
BOOL CloseHandle(HANDLE handle) {
  const bool inject = settingsfile::InjectedFailure();
  FileObject* file = nullptr;
  {
    std::lock_guard<std::mutex> lock(open_files_mutex);
    const auto found = OpenFiles().find(static_cast<FileObject*>(handle));
    if (found != OpenFiles().end()) {
      file = *found;
      OpenFiles().erase(found);
    }
  }
  if (file == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The descriptor is gone after close() even when it reports an error.
  const bool closed = ::close(file->fd) == 0;
  // errno is captured right after close(), before the delete can run any other code.
  const int error = errno;
  delete file;
  // An injected failure is reported only after the descriptor is closed and the object freed, so
  // the handle is gone either way.
  if (inject) {
    FailFromErrno(EIO, ERROR_WRITE_FAULT);
    return FALSE;
  }
  if (!closed) {
    FailFromErrno(error, ERROR_WRITE_FAULT);
    return FALSE;
  }
  return TRUE;
}

// Removes the name with unlink; a folder fails, and EISDIR maps to ERROR_ACCESS_DENIED.
BOOL DeleteFileW(LPCWSTR file_name) {
  if (Injected(ERROR_ACCESS_DENIED)) return FALSE;
  std::string path;
  if (!UnixPath(file_name, path)) return FALSE;
  if (::unlink(path.c_str()) != 0) {
    FailFromErrno(errno, ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}

BOOL MoveFileExW(LPCWSTR existing_file_name, LPCWSTR new_file_name, DWORD flags) {
  if (Injected(ERROR_ACCESS_DENIED)) return FALSE;
  // Only MOVEFILE_REPLACE_EXISTING and MOVEFILE_WRITE_THROUGH are accepted.
  if ((flags & ~(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string from;
  std::string to;
  if (!UnixPath(existing_file_name, from) || !UnixPath(new_file_name, to)) return FALSE;
  struct stat target;
  // A regular target without the owner's write bit is refused even with MOVEFILE_REPLACE_EXISTING.
  // lstat is used so a link at the target is not judged by what it leads to.
  if (::lstat(to.c_str(), &target) == 0 && S_ISREG(target.st_mode) &&
      (target.st_mode & S_IWUSR) == 0) {
    winerrors::SetLastErrorText(ERROR_ACCESS_DENIED, u"read-only");
    return FALSE;
  }
  // RENAME_NOREPLACE makes the kernel refuse an existing target within the rename itself, with no
  // separate check beforehand.
  const unsigned int rename_flags = (flags & MOVEFILE_REPLACE_EXISTING) != 0 ? 0 : RENAME_NOREPLACE;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), rename_flags) != 0) {
    // A name taken fails a move otherwise than it fails a creation.
    if (errno == EEXIST) {
      winerrors::SetLastErrorText(ERROR_ALREADY_EXISTS, winerrors::ErrnoText(EEXIST));
    } else {
      FailFromErrno(errno, ERROR_ACCESS_DENIED);
    }
    return FALSE;
  }
  if ((flags & MOVEFILE_WRITE_THROUGH) != 0) {
    // The rename has already happened when this fails, so a FALSE result here does not mean the
    // file was left unmoved.
    const int error = settingsfile::SyncFolderOf(to);
    if (error != 0) {
      FailFromErrno(error, ERROR_WRITE_FAULT);
      return FALSE;
    }
  }
  return TRUE;
}

// On a refusal, the last error set by PrivateTemporaryFolder is left in place and 0 is returned.
DWORD GetTempPathW(DWORD buffer_size, LPWSTR buffer) {
  const std::string folder = PrivateTemporaryFolder();
  if (folder.empty()) return 0;
  std::u16string path = winpath::FromUnix(folder);
  if (path.empty() || path.back() != u'\\') path += u'\\';
  const auto length = static_cast<DWORD>(path.size());
  // A null or short buffer gets the needed size including the terminator: for a 10-character path,
  // a size of 10 or less returns 11, and a size of 11 or more copies and returns 10.
  if (buffer == nullptr || buffer_size <= length) return length + 1;
  path.copy(buffer, path.size());
  buffer[length] = 0;
  return length;
}

// The byte range is ignored and flock locks the whole file. `overlapped` must be non-null although
// its fields are never read.
BOOL LockFileEx(HANDLE handle, DWORD flags, DWORD /*reserved*/, DWORD /*bytes_low*/,
                DWORD /*bytes_high*/, LPOVERLAPPED overlapped) {
  const FileObject* file = Find(handle);
  if (file == nullptr) return FALSE;
  if (overlapped == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // A link handle holds an O_PATH descriptor, so it is refused before flock is tried.
  if (file->link) {
    winerrors::SetLastErrorText(ERROR_ACCESS_DENIED, u"a link");
    return FALSE;
  }
  const bool exclusive = (flags & LOCKFILE_EXCLUSIVE_LOCK) != 0;
  // The blocking form waits in flock, retrying when a signal interrupts it.
  if ((flags & LOCKFILE_FAIL_IMMEDIATELY) == 0) {
    int result;
    do {
      result = ::flock(file->fd, exclusive ? LOCK_EX : LOCK_SH);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
      FailFromErrno(errno, ERROR_LOCK_VIOLATION);
      return FALSE;
    }
    return TRUE;
  }
  // A zero timeout means a lock held elsewhere is reported at once as busy, with its own text,
  // rather than through the errno mapping.
  const int error = settingsfile::LockWithin(file->fd, exclusive, std::chrono::milliseconds(0));
  if (error == settingsfile::kBusy) {
    winerrors::SetLastErrorText(ERROR_LOCK_VIOLATION, u"locked by another program");
    return FALSE;
  }
  if (error != 0) {
    FailFromErrno(error, ERROR_LOCK_VIOLATION);
    return FALSE;
  }
  return TRUE;
}

BOOL UnlockFileEx(HANDLE handle, DWORD /*reserved*/, DWORD /*bytes_low*/, DWORD /*bytes_high*/,
                  LPOVERLAPPED overlapped) {
  const FileObject* file = Find(handle);
  if (file == nullptr) return FALSE;
  if (overlapped == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Releases whichever flock lock the descriptor holds, shared or exclusive.
  if (::flock(file->fd, LOCK_UN) != 0) {
    FailFromErrno(errno, ERROR_LOCK_VIOLATION);
    return FALSE;
  }
  return TRUE;
}

namespace winfiles {

// Arms the same step counter that the settings-file code uses, so its own steps count towards
// `nth` too.
void FailFileCall(int nth) {
  settingsfile::FailFileStep(nth);
}

bool FileCallFailed() {
  return settingsfile::FileStepFailed();
}

}  // namespace winfiles
