// Files opened by Windows-style path.
#pragma once

#include <cstdio>

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

// Opens a file as fopen does; a name that does not exist exactly is matched
// without regard to case. Null when it cannot be opened.
std::FILE* _wfopen(const WCHAR* path, const WCHAR* mode);

inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;

inline constexpr DWORD FILE_SHARE_READ = 0x1;
inline constexpr DWORD FILE_SHARE_WRITE = 0x2;

inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;
inline constexpr DWORD TRUNCATE_EXISTING = 5;

inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x400;
// Lets CreateFileW open a folder (for reading, to learn what it is).
inline constexpr DWORD FILE_FLAG_BACKUP_SEMANTICS = 0x02000000;
// Opens a link at the name as itself, never what it leads to.
inline constexpr DWORD FILE_FLAG_OPEN_REPARSE_POINT = 0x00200000;
inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;

inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_CURRENT = 1;
inline constexpr DWORD FILE_END = 2;
inline constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;

inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;

inline constexpr DWORD LOCKFILE_FAIL_IMMEDIATELY = 0x1;
inline constexpr DWORD LOCKFILE_EXCLUSIVE_LOCK = 0x2;

struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
// Where a byte range starts, for the calls that take one.
struct OVERLAPPED {
  DWORD Offset;
  DWORD OffsetHigh;
  HANDLE hEvent;
};
using LPOVERLAPPED = OVERLAPPED*;

// Opens or creates a file for synchronous access. Share modes are accepted
// and not enforced (LockFileEx locks). Only a regular file opens, and a
// folder with FILE_FLAG_BACKUP_SEMANTICS and without write access: a FIFO,
// device or socket is refused (ERROR_BAD_FILE_TYPE) and never waited on.
// With FILE_FLAG_OPEN_REPARSE_POINT a link at the name opens as itself,
// with FILE_ATTRIBUTE_REPARSE_POINT and no content; here it can only be read
// and looked at, so a writing open of one fails (ERROR_ACCESS_DENIED), as
// does a lock on it. A new file gets no more access for the group
// and others than its folder gives them, as if it inherited the folder's.
// CREATE_ALWAYS and OPEN_ALWAYS on an existing file succeed with
// ERROR_ALREADY_EXISTS as the last error. INVALID_HANDLE_VALUE on failure;
// FormatMessageW then says what was found.
HANDLE CreateFileW(LPCWSTR file_name, DWORD desired_access, DWORD share_mode,
                   LPSECURITY_ATTRIBUTES security, DWORD creation_disposition,
                   DWORD flags_and_attributes, HANDLE template_file);
// Reads up to `count` bytes; fewer only at the end of the file.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD count, DWORD* bytes_read, LPOVERLAPPED overlapped);
// Writes all `count` bytes or fails; `bytes_written` tells how many reached
// the file before a failure.
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD count, DWORD* bytes_written,
               LPOVERLAPPED overlapped);
// The low 32 bits of the size; the high ones in `size_high` when given.
DWORD GetFileSize(HANDLE file, DWORD* size_high);

// What an open file or folder is. The volume serial number and the file
// index together tell one file from every other, whatever path reached it.
struct BY_HANDLE_FILE_INFORMATION {
  DWORD dwFileAttributes;
  DWORD dwVolumeSerialNumber;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD nNumberOfLinks;
  DWORD nFileIndexHigh;
  DWORD nFileIndexLow;
};
BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information);

// Moves the file position by the 64-bit distance whose high half is in
// `distance_high` (when given) from the start, the position or the end.
// Answers the low 32 bits of the new position, its high ones in
// `distance_high`; INVALID_SET_FILE_POINTER with a last error on failure.
DWORD SetFilePointer(HANDLE file, LONG distance_low, LONG* distance_high, DWORD move_method);
// Puts what was written on the disk; needs write access.
BOOL FlushFileBuffers(HANDLE file);
BOOL CloseHandle(HANDLE object);
BOOL DeleteFileW(LPCWSTR file_name);
// Renames a file. Without MOVEFILE_REPLACE_EXISTING an existing target fails
// the move (ERROR_ALREADY_EXISTS), and a read-only one fails it either way
// (ERROR_ACCESS_DENIED);
// the replacement itself is atomic. MOVEFILE_WRITE_THROUGH returns once the
// rename is on the disk.
BOOL MoveFileExW(LPCWSTR existing_file_name, LPCWSTR new_file_name, DWORD flags);

// Locks the file an open handle holds against other handles, of this process
// or another, until UnlockFileEx or its handle closes. Whatever the range, the
// whole file is locked. Without LOCKFILE_FAIL_IMMEDIATELY it waits until the
// lock is granted, however long that takes; with it, a lock another handle
// holds fails at once with ERROR_LOCK_VIOLATION.
BOOL LockFileEx(HANDLE file, DWORD flags, DWORD reserved, DWORD bytes_low, DWORD bytes_high,
                LPOVERLAPPED overlapped);
BOOL UnlockFileEx(HANDLE file, DWORD reserved, DWORD bytes_low, DWORD bytes_high,
                  LPOVERLAPPED overlapped);

// The user's own temporary folder with its trailing backslash: TMPDIR, else
// XDG_RUNTIME_DIR, else /tmp. One that others may write with the sticky bit
// (a shared folder such as /tmp) is used through its subfolder <name>-<uid>,
// created 0700 and narrowed to 0700 when it is the user's; a link, a file or
// another user's folder there is refused. Refused too: a folder others may
// write without the sticky bit (they could swap the user's subfolder for a
// link of theirs at any time), and one whose name the Windows-style path
// cannot carry (a backslash, bytes that are not UTF-8). A refusal answers 0
// with nothing written; FormatMessageW names the folder and why. Answers the
// length copied, or the size needed (with the terminator) when the buffer is
// too small.
DWORD GetTempPathW(DWORD buffer_size, LPWSTR buffer);

struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  WCHAR cFileName[MAX_PATH];
};

// The names in a folder that match the pattern of the last part of
// `file_name` ('*' any run of characters, '?' any one; without regard to
// case), one by one: the first with its search handle, the next ones with
// FindNextFileW until it fails with ERROR_NO_MORE_FILES. No match:
// INVALID_HANDLE_VALUE with ERROR_FILE_NOT_FOUND.
HANDLE FindFirstFileW(LPCWSTR file_name, WIN32_FIND_DATAW* found);
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found);
BOOL FindClose(HANDLE search);

namespace winfiles {
// Test hook: the nth call of the file functions above from now on (1 = the
// next; _wfopen, GetTempPathW and the search do not count) fails as a full
// or failing disk would; a failing WriteFile writes half its bytes first and
// a failing CloseHandle still closes. 0 disarms it. The steps of the settings
// files the host writes count too.
void FailFileCall(int nth);
// True when the armed failure has happened since it was armed.
bool FileCallFailed();
}  // namespace winfiles

#pragma GCC visibility pop
