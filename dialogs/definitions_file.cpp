#include "dialogs/definitions_file.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/windows/path_mapping.h"
#include "platform/windows/win_files.h"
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

namespace {

bool UnixPathOf(const WCHAR* path, std::string& unix_path) {
  return path != nullptr && path[0] != 0 && winpath::ToExistingUnix(path, unix_path);
}

}  // namespace

DefinitionsRead ReadDefinitionsFile(const WCHAR* path, char* text, std::size_t size,
                                    bool own_only) {
  using settingsfile::ReadResult;
  std::string unix_path;
  std::string bytes;
  const ReadResult read =
      UnixPathOf(path, unix_path)
          ? settingsfile::ReadWhole(unix_path, size > 0 ? size - 1 : 0, own_only, bytes)
          : ReadResult::kAbsent;
  switch (read) {
    case ReadResult::kAbsent:
      return DefinitionsRead::kAbsent;
    case ReadResult::kNotOpened:
      return DefinitionsRead::kNotOpened;
    case ReadResult::kRead:
      std::memcpy(text, bytes.data(), bytes.size());
      text[bytes.size()] = 0;
      return DefinitionsRead::kRead;
    case ReadResult::kNotTrusted:
    case ReadResult::kTooLong:
    case ReadResult::kUnreadable:
      break;
  }
  if (size > 0) text[0] = 0;
  return read == ReadResult::kTooLong      ? DefinitionsRead::kTooLong
         : read == ReadResult::kNotTrusted ? DefinitionsRead::kNotTrusted
                                           : DefinitionsRead::kUnreadable;
}

bool WriteDefinitionsFile(const WCHAR* path, const char* text, std::size_t length,
                          bool replace_existing, std::string* why) {
  std::string unix_path;
  const int error =
      UnixPathOf(path, unix_path)
          ? settingsfile::Replace(unix_path, std::string_view(text, length),
                                  {.keep_mode = false, .replace_existing = replace_existing})
          : ENOENT;
  if (error != 0 && why != nullptr) *why = settingsfile::Cause(error);
  return error == 0;
}

std::unique_ptr<settingsfile::Lock> LockDefinitionsFile(const WCHAR* path, std::string& why) {
  std::string unix_path;
  if (!UnixPathOf(path, unix_path)) {
    why = settingsfile::Cause(ENOENT);
    return nullptr;
  }
  auto lock = std::make_unique<settingsfile::Lock>(unix_path);
  if (lock->error() == 0) return lock;
  why = settingsfile::Cause(lock->error());
  return nullptr;
}
