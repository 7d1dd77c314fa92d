#include "dialogs/definitions_file.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/windows/win_files.h"
#include "platform/windows/win_system.h"
#include "platform/windows/win_text.h"

HANDLE OpenFileForRead(const WCHAR* path) {
  return CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

HANDLE CreateFileForWrite(const WCHAR* path) {
  return CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, CREATE_ALWAYS, 0, nullptr);
}

DWORD GetFileLength(HANDLE file) {
  DWORD high = 0;
  const DWORD low = GetFileSize(file, &high);
  return high != 0 ? INVALID_FILE_SIZE : low;
}

DWORD ReadWholeFile(HANDLE file, void* buffer, DWORD count) {
  DWORD moved = 0;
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

std::optional<BY_HANDLE_FILE_INFORMATION> Identity(const WCHAR* path) {
  const HANDLE file = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  if (!known) return std::nullopt;
  return information;
}

}  // namespace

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

DefinitionsRead ReadDefinitionsFile(const WCHAR* path, char* text, std::size_t size) {
  const HANDLE file = OpenFileForRead(path);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
               ? DefinitionsRead::kAbsent
               : DefinitionsRead::kNotOpened;
  }
  const DWORD length = GetFileLength(file);
  // A size that cannot be had says nothing about the file's length.
  const bool sized = length != INVALID_FILE_SIZE || GetLastError() == ERROR_SUCCESS;
  DefinitionsRead result = DefinitionsRead::kRead;
  if (!sized) {
    result = DefinitionsRead::kUnreadable;
  } else if (length >= size) {
    result = DefinitionsRead::kTooLong;
  } else if (length > 0 && ReadWholeFile(file, text, length) != length) {
    result = DefinitionsRead::kUnreadable;
  }
  CloseFile(file);
  if (result != DefinitionsRead::kRead) {
    if (size > 0) text[0] = 0;
    return result;
  }
  text[length] = 0;
  return result;
}

bool WriteDefinitionsFile(const WCHAR* path, const char* text, std::size_t length) {
  if (path == nullptr || path[0] == 0 || length > INVALID_FILE_SIZE - 1) return false;
  // A name of this process's own, so that two processes writing at once
  // never share a half-written file.
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%lx.tmp",
                static_cast<unsigned long>(GetCurrentProcessId()));
  std::u16string temporary = path;
  temporary.append(suffix, suffix + std::char_traits<char>::length(suffix));

  const HANDLE file = CreateFileForWrite(temporary.c_str());
  if (file == INVALID_HANDLE_VALUE) return false;
  const auto count = static_cast<DWORD>(length);
  bool written = count == 0 || WriteWholeFile(file, text, count) == count;
  written = written && FlushFileBuffers(file);
  written = CloseFile(file) && written;
  written = written && MoveFileExW(temporary.c_str(), path,
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!written) DeleteFileW(temporary.c_str());
  return written;
}
