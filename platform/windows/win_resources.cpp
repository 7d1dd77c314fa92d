/*
 * Answers string-table and version-information queries from the ResourceTable a module exposes.
 * LoadStringW searches the table of a module that is loaded already, found through
 * winmodule::Find. The version calls open the module file by path, read its translation list and
 * pack it behind a VersionBlockHeader, from which VerQueryValueW hands it back.
 * GetFileVersionInfoSizeW and GetFileVersionInfoW each read the file again, so the size asked for
 * first matches the block written only while the file's table stays the same.
 */
#include "platform/windows/win_resources.h"

#include <dlfcn.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/windows/module_registry.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/win_text.h"

namespace {

// The version block handed to the caller: a tag, the entry count and the
// translation entries.
constexpr DWORD kVersionBlockTag = 0x4E535256;  // "VRSN"

// Starts every block GetFileVersionInfoW writes; VerQueryValueW accepts a block only when the tag
// is there.
struct VersionBlockHeader {
  DWORD tag;
  DWORD translation_count;
};

// Reads the translations of a module file without starting it: a module that
// is loaded already is asked where it is, any other is opened lazily and
// closed again.
bool ReadTranslations(LPCWSTR file_name, std::vector<DWORD>& translations) {
  if (file_name == nullptr) return false;
  const std::string unix_path = winmodule::FindModuleFile(file_name);
  if (unix_path.empty()) return false;
  // RTLD_NOLOAD gives a handle only when the library is loaded already; otherwise it is opened
  // lazily. Either way the dlclose below gives back just the reference taken here.
  void* library = ::dlopen(unix_path.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
  if (library == nullptr) library = ::dlopen(unix_path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return false;
  bool found = false;
  if (auto table = reinterpret_cast<ModuleResourcesFunction>(
          winmodule::OwnExport(library, kModuleResourcesExport))) {
    const ResourceTable* resources = table();
    if (resources != nullptr && resources->translations != nullptr) {
      translations.assign(resources->translations,
                          resources->translations + resources->translation_count);
      found = true;
    }
  }
  ::dlclose(library);
  return found;
}

}  // namespace

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size) {
  if (buffer == nullptr || size < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const WCHAR* text = nullptr;
  const HINSTANCE__* record = winmodule::Find(instance);
  const ResourceTable* table = record != nullptr ? record->resources : nullptr;
  // The search does not stop at a match, so with duplicate ids the last entry wins.
  for (std::size_t i = 0; table != nullptr && i < table->string_count; ++i) {
    if (table->strings[i].id == id) text = table->strings[i].text;
  }
  if (text == nullptr) {
    if (size > 0) buffer[0] = 0;
    // An unknown module or one without a table answers ERROR_RESOURCE_DATA_NOT_FOUND; a table
    // lacking the id answers ERROR_RESOURCE_NAME_NOT_FOUND.
    SetLastError(table == nullptr ? ERROR_RESOURCE_DATA_NOT_FOUND : ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  const int length = static_cast<int>(wcslen(text));
  if (size == 0) {
    *reinterpret_cast<const WCHAR**>(buffer) = text;
    return length;
  }
  // Text is cut to leave room for the terminator: length 10 with size 4 copies 3 characters and
  // puts the terminator at index 3.
  const int count = length < size - 1 ? length : size - 1;
  std::memcpy(buffer, text, static_cast<std::size_t>(count) * sizeof(WCHAR));
  buffer[count] = 0;
  return count;
}

DWORD GetFileVersionInfoSizeW(LPCWSTR file_name, DWORD* handle) {
  if (handle != nullptr) *handle = 0;
  std::vector<DWORD> translations;
  if (!ReadTranslations(file_name, translations)) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return 0;
  }
  // The header's two DWORDs plus one DWORD per translation: two translations need 8 + 2 * 4 = 16
  // bytes.
  return static_cast<DWORD>(sizeof(VersionBlockHeader) + translations.size() * sizeof(DWORD));
}

BOOL GetFileVersionInfoW(LPCWSTR file_name, DWORD /*handle*/, DWORD size, LPVOID data) {
  std::vector<DWORD> translations;
  if (data == nullptr || !ReadTranslations(file_name, translations)) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return FALSE;
  }
  const std::size_t needed = sizeof(VersionBlockHeader) + translations.size() * sizeof(DWORD);
  if (size < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  const VersionBlockHeader header{kVersionBlockTag, static_cast<DWORD>(translations.size())};
  std::memcpy(data, &header, sizeof header);
  if (!translations.empty()) {
    std::memcpy(static_cast<char*>(data) + sizeof header, translations.data(),
                translations.size() * sizeof(DWORD));
  }
  return TRUE;
}

BOOL VerQueryValueW(LPCVOID block, LPCWSTR sub_block, LPVOID* buffer, UINT* length) {
  if (block == nullptr || sub_block == nullptr || buffer == nullptr || length == nullptr) {
    return FALSE;
  }
  VersionBlockHeader header;
  // Copying the header out avoids reading it in place from a block of the caller's that may not be
  // aligned.
  std::memcpy(&header, block, sizeof header);
  if (header.tag != kVersionBlockTag || wcscmp(sub_block, u"\\VarFileInfo\\Translation") != 0) {
    return FALSE;
  }
  *buffer = const_cast<char*>(static_cast<const char*>(block)) + sizeof header;
  *length = header.translation_count * static_cast<UINT>(sizeof(DWORD));
  return TRUE;
}
