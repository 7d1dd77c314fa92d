/*
 * Reads and writes a definitions text file with checks against links and foreign owners. Writes
 * never touch the target directly: the text goes to an unguessable temporary beside it, is flushed
 * and closed, and is then moved into place. DefinitionsLock serializes savers through
 * "<path>.lock". It takes an exclusive lock within a bounded wait and only then clears temporaries
 * left by interrupted saves, so a save should run while a lock object is held. Reads map each
 * failure to a DefinitionsRead value and, where the platform gave a cause, a text for `why`.
 */
#include "dialogs/definitions_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/last_error_text.h"
#include "common/module_folder.h"
#include "platform/windows/win_files.h"
#include "platform/windows/win_random.h"
#include "platform/windows/win_security.h"
#include "platform/windows/win_system.h"
#include "platform/windows/win_text.h"

HANDLE OpenFileForRead(const WCHAR* path, bool no_link) {
  // With no_link set, a reparse point is opened as itself rather than as its target, so the caller
  // can inspect it.
  return CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                     no_link ? FILE_FLAG_OPEN_REPARSE_POINT : 0, nullptr);
}

HANDLE CreateFileForWrite(const WCHAR* path) {
  // CREATE_NEW fails when the name already exists, which the temporary-name loop relies on.
  return CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, CREATE_NEW, 0, nullptr);
}

DWORD GetFileLength(HANDLE file) {
  DWORD high = 0;
  const DWORD low = GetFileSize(file, &high);
  // A file of 4 GB or more is reported as INVALID_FILE_SIZE, the same value GetFileSize gives on
  // failure.
  return high != 0 ? INVALID_FILE_SIZE : low;
}

DWORD ReadWholeFile(HANDLE file, void* buffer, DWORD count) {
  DWORD moved = 0;
  // A short read counts as total failure; a count of 0 gives 0, which still matches a length of 0.
  return ReadFile(file, buffer, count, &moved, nullptr) && moved == count ? count : 0;
}

DWORD WriteWholeFile(HANDLE file, const void* buffer, DWORD count) {
  DWORD moved = 0;
  return WriteFile(file, buffer, count, &moved, nullptr) && moved == count ? count : 0;
}

BOOL CloseFile(HANDLE file) {
  return CloseHandle(file);
}

namespace {

// This is how many fresh temporary names are tried when a name already exists.
constexpr int kNameAttempts = 16;
// How long a save waits for another to end, counted in the pauses between its
// tries: a program stopped in the middle of a save must not hold up OK.
constexpr DWORD kLockWaitMilliseconds = 5000;
constexpr DWORD kLockRetryMilliseconds = 50;
// A temporary's name is the file name, a dot, 16 hex digits and ".tmp".
constexpr std::u16string_view kTemporaryEnd = u".tmp";
constexpr std::size_t kRandomHexDigits = 16;

std::optional<BY_HANDLE_FILE_INFORMATION> Identity(const WCHAR* path) {
  // Opening with no access rights and backup semantics works for folders too; the volume serial
  // and file index then identify the file.
  const HANDLE file = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  if (!known) return std::nullopt;
  return information;
}

// A link opened as itself, which stands for another file.
bool IsLink(const BY_HANDLE_FILE_INFORMATION& information) {
  return (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// The process token's record of `kind` in storage aligned for it (as
// pointers); empty when it cannot be had.
std::vector<void*> TokenRecord(TOKEN_INFORMATION_CLASS kind) {
  DWORD size = 0;
  // The first call only asks for the size. The record is counted in pointers and rounded up: 44
  // bytes on 64-bit give 44/8 + 1 = 6 pointers, or 48 bytes.
  GetTokenInformation(GetCurrentProcessToken(), kind, nullptr, 0, &size);
  std::vector<void*> record(size / sizeof(void*) + 1);
  if (!GetTokenInformation(GetCurrentProcessToken(), kind, record.data(),
                           static_cast<DWORD>(record.size() * sizeof(void*)), &size)) {
    record.clear();
  }
  return record;
}

template <typename Record>
const Record* As(const std::vector<void*>& record) {
  return record.empty() ? nullptr
                        : static_cast<const Record*>(static_cast<const void*>(record.data()));
}

// The user's own file: owned by the user, or by the owner the user's new
// files get by default (an administrator's may belong to the administrators'
// group).
bool OwnedByUser(HANDLE file) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                      nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  const auto user = TokenRecord(TokenUser);
  const auto default_owner = TokenRecord(TokenOwner);
  const bool own =
      (As<TOKEN_USER>(user) != nullptr && EqualSid(owner, As<TOKEN_USER>(user)->User.Sid)) ||
      (As<TOKEN_OWNER>(default_owner) != nullptr &&
       EqualSid(owner, As<TOKEN_OWNER>(default_owner)->Owner));
  // The owner SID points into the descriptor, so the descriptor is freed only after the
  // comparisons.
  LocalFree(descriptor);
  return own;
}

std::u16string HexDigits(unsigned int value) {
  constexpr char16_t kDigits[] = u"0123456789abcdef";
  std::u16string digits(8, u'0');
  // The digits are written from the last position back, as eight lowercase digits; 0x1A gives
  // "0000001a".
  for (int at = 7; at >= 0; --at, value >>= 4)
    digits[static_cast<std::size_t>(at)] = kDigits[value & 0xF];
  return digits;
}

// "<path>.<16 random hex digits>.tmp", which nobody can guess ahead.
bool TemporaryName(const std::u16string& path, std::u16string& name) {
  unsigned int high = 0;
  unsigned int low = 0;
  // If random numbers cannot be had, no name is made, and the caller stops trying.
  if (rand_s(&high) != 0 || rand_s(&low) != 0) return false;
  name = path + u"." + HexDigits(high) + HexDigits(low) + std::u16string(kTemporaryEnd);
  return true;
}

bool IsTemporaryNameOf(std::u16string_view name, std::u16string_view file_name) {
  // The name must have exactly the shape TemporaryName makes. For "defs.txt", a match is 8 + 1 +
  // 16 + 4 = 29 characters, such as "defs.txt.0123456789abcdef.tmp".
  if (name.size() != file_name.size() + 1 + kRandomHexDigits + kTemporaryEnd.size() ||
      !name.starts_with(file_name) || name[file_name.size()] != u'.' ||
      !name.ends_with(kTemporaryEnd)) {
    return false;
  }
  for (const char16_t c : name.substr(file_name.size() + 1, kRandomHexDigits)) {
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
  }
  return true;
}

// The temporaries that saves of `path` killed between writing and moving
// left beside it; only a holder of the file's lock may take them away.
void RemoveLeftoverTemporaries(const std::u16string& path) {
  const std::u16string folder = path.substr(0, FolderPartLength(path));
  const std::u16string file_name = path.substr(folder.size());
  WIN32_FIND_DATAW found;
  // The wildcard also matches other names; IsTemporaryNameOf narrows the matches to exact
  // temporaries, so unrelated files survive.
  const HANDLE search =
      FindFirstFileW((path + u".*" + std::u16string(kTemporaryEnd)).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (IsTemporaryNameOf(found.cFileName, file_name)) {
      DeleteFileW((folder + found.cFileName).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// Takes the lock on the open lock file, trying again after a pause while
// another program holds it, up to the wait: the platform's own wait would
// last until the holder lets go.
bool LockWithinWait(HANDLE file) {
  // Tries happen at 0, 50 and so on up to 5000 ms waited, which is 101 tries with 100 pauses
  // between them.
  for (DWORD waited = 0;; waited += kLockRetryMilliseconds) {
    OVERLAPPED whole{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                   &whole)) {
      return true;
    }
    // Any error other than the lock being held fails at once, without waiting.
    if (GetLastError() != ERROR_LOCK_VIOLATION || waited >= kLockWaitMilliseconds) return false;
    Sleep(kLockRetryMilliseconds);
  }
}

}  // namespace

// Two paths are the same file when both open and share volume and file index. Otherwise the paths
// are compared as text, ignoring case.
bool SameFile(const WCHAR* a, const WCHAR* b) {
  const auto first = Identity(a);
  const auto second = Identity(b);
  if (first && second) {
    return first->dwVolumeSerialNumber == second->dwVolumeSerialNumber &&
           first->nFileIndexHigh == second->nFileIndexHigh &&
           first->nFileIndexLow == second->nFileIndexLow;
  }
  return _wcsicmp(a, b) == 0;
}

DefinitionsRead ReadDefinitionsFile(const WCHAR* path, char* text, std::size_t size, bool own_only,
                                    std::u16string* why) {
  // A null or empty path reads as an absent file.
  const bool named = path != nullptr && path[0] != 0;
  const HANDLE file = named ? OpenFileForRead(path, own_only) : INVALID_HANDLE_VALUE;
  DefinitionsRead result = DefinitionsRead::kRead;
  std::u16string cause;
  if (file == INVALID_HANDLE_VALUE) {
    switch (named ? GetLastError() : ERROR_PATH_NOT_FOUND) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
        return DefinitionsRead::kAbsent;
      // ERROR_BAD_FILE_TYPE is reported as kNotTrusted, with no cause text.
      case ERROR_BAD_FILE_TYPE:
        result = DefinitionsRead::kNotTrusted;
        break;
      default:
        result = DefinitionsRead::kNotOpened;
        cause = LastErrorText();
        break;
    }
  } else {
    const DWORD length = GetFileLength(file);
    BY_HANDLE_FILE_INFORMATION information{};
    // These checks run only in own_only mode: the file must not be a link and must belong to the
    // user or to the user's default owner.
    if (own_only && !GetFileInformationByHandle(file, &information)) {
      result = DefinitionsRead::kUnreadable;
      cause = LastErrorText();
    } else if (own_only && (IsLink(information) || !OwnedByUser(file))) {
      result = DefinitionsRead::kNotTrusted;
    } else if (length == INVALID_FILE_SIZE && GetLastError() != ERROR_SUCCESS) {
      result = DefinitionsRead::kUnreadable;
      cause = LastErrorText();
    } else if (length == INVALID_FILE_SIZE || length >= size) {
      result = DefinitionsRead::kTooLong;
    } else if (ReadWholeFile(file, text, length) != length) {
      result = DefinitionsRead::kUnreadable;
      cause = LastErrorText();
    } else {
      text[length] = 0;
    }
    // A failed close spoils only a read that had otherwise succeeded.
    if (!CloseFile(file) && result == DefinitionsRead::kRead) {
      result = DefinitionsRead::kUnreadable;
      cause = LastErrorText();
    }
  }
  // Every failure except kNotOpened empties `text` when it has room; kNotOpened leaves the buffer
  // as it was.
  if (result != DefinitionsRead::kRead && result != DefinitionsRead::kNotOpened && size > 0) {
    text[0] = 0;
  }
  // `why` is set only when there is platform error text, in the form "<path>: <text>"; kTooLong
  // and kNotTrusted leave it untouched.
  if (!cause.empty() && why != nullptr) *why = std::u16string(path) + u": " + cause;
  return result;
}

bool WriteDefinitionsFile(const WCHAR* path, const char* text, std::size_t length,
                          bool replace_existing, std::u16string* why) {
  const std::u16string target = path != nullptr ? path : u"";
  std::u16string temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  // Another name is tried only when the last one already existed; any other create failure, or a
  // failure to make a name, stops the loop.
  for (int attempt = 0; attempt < kNameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
    if (!TemporaryName(target, temporary)) break;
    file = CreateFileForWrite(temporary.c_str());
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  std::u16string cause;
  bool written = file != INVALID_HANDLE_VALUE;
  if (!written) {
    cause = LastErrorText();
  } else {
    // The texts are far below 4 GB.
    const auto count = static_cast<DWORD>(length);
    // Flushing before the move puts the content on disk before the target's name points at it.
    written = WriteWholeFile(file, text, count) == count && FlushFileBuffers(file);
    if (!written) cause = LastErrorText();
    // A close that fails may have lost what was written.
    if (!CloseFile(file) && written) {
      written = false;
      cause = LastErrorText();
    }
    if (written) {
      const DWORD flags =
          MOVEFILE_WRITE_THROUGH | (replace_existing ? MOVEFILE_REPLACE_EXISTING : 0);
      if (MoveFileExW(temporary.c_str(), target.c_str(), flags)) return true;
      // Another process put the file in place first: that one stays.
      written = !replace_existing && GetLastError() == ERROR_ALREADY_EXISTS;
      if (!written) cause = LastErrorText();
    }
    // The temporary is removed after any failure that follows its creation.
    DeleteFileW(temporary.c_str());
  }
  if (!written && why != nullptr) *why = target + u": " + cause;
  return written;
}

// Takes the save lock for `path`: the lock file is opened, or created, as itself even when it is a
// link. It must be a plain file with one link and belong to the user before the exclusive lock is
// tried. Any failure leaves a text in problem_ and no handle.
DefinitionsLock::DefinitionsLock(const WCHAR* path) {
  const std::u16string file = path != nullptr ? path : u"";
  const std::u16string lock = file + u".lock";
  file_ = CreateFileW(lock.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file_ == INVALID_HANDLE_VALUE) {
    problem_ = lock + u": " + LastErrorText();
    return;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file_, &information)) {
    problem_ = lock + u": " + LastErrorText();
  } else if (IsLink(information)) {
    problem_ = lock + u" is a link";
  } else if (information.nNumberOfLinks != 1) {
    // A hard link to another file is no lock of this one.
    problem_ = lock + u" has more than one link";
  } else if (!OwnedByUser(file_)) {
    problem_ = lock + u" belongs to another user";
  } else if (!LockWithinWait(file_)) {
    // A lock violation at this point means another holder kept the lock for the whole wait.
    problem_ = GetLastError() == ERROR_LOCK_VIOLATION ? file + u" is being saved by another program"
                                                      : lock + u": " + LastErrorText();
  }
  if (!problem_.empty()) {
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    return;
  }
  // Leftover temporaries are removed only once the lock is held, so a save in progress elsewhere
  // keeps its temporary.
  RemoveLeftoverTemporaries(file);
}

DefinitionsLock::~DefinitionsLock() {
  if (!held()) return;
  OVERLAPPED whole{};
  // The whole range locked in LockWithinWait is unlocked before the handle is closed.
  UnlockFileEx(file_, 0, MAXDWORD, MAXDWORD, &whole);
  CloseHandle(file_);
}
