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
// Lets CreateFileW open a folder (for reading, to learn what it is).
inline constexpr DWORD FILE_FLAG_BACKUP_SEMANTICS = 0x02000000;
inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;

inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_CURRENT = 1;
inline constexpr DWORD FILE_END = 2;
inline constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;

inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;

struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
struct OVERLAPPED;
using LPOVERLAPPED = OVERLAPPED*;

// Opens or creates a file for synchronous access. Share modes are accepted
// and not enforced: nothing here locks a file. A folder opens only with
// FILE_FLAG_BACKUP_SEMANTICS and without write access.
// CREATE_ALWAYS and OPEN_ALWAYS on an existing file succeed with
// ERROR_ALREADY_EXISTS as the last error. INVALID_HANDLE_VALUE on failure.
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
// the move; the replacement itself is atomic. MOVEFILE_WRITE_THROUGH returns
// once the rename is on the disk.
BOOL MoveFileExW(LPCWSTR existing_file_name, LPCWSTR new_file_name, DWORD flags);
// The user's own temporary folder with its trailing backslash: TMPDIR, else
// XDG_RUNTIME_DIR, else /tmp/<name>-<uid>, created 0700 and refused (0, with
// nothing written) unless it is a folder the user owns and no one else may
// use. Answers the length copied, or the size needed (with the terminator)
// when the buffer is too small.
DWORD GetTempPathW(DWORD buffer_size, LPWSTR buffer);

namespace winfiles {
// Test hook: the nth call of the file functions above from now on (1 = the
// next; _wfopen and GetTempPathW do not count) fails as a full or failing
// disk would; a failing WriteFile writes half its bytes first and a failing
// CloseHandle still closes. 0 disarms it.
void FailFileCall(int nth);
// True when the armed failure has happened since it was armed.
bool FileCallFailed();
// Counts one file call for the hook: true when it is the one to fail. The
// settings-file steps count too (settings_file.h).
bool InjectedFailure();
}  // namespace winfiles

#pragma GCC visibility pop
