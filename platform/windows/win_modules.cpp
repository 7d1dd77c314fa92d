/*
 * Loads shared libraries as modules. LoadLibraryW finds the file, opens it with dlopen, and keeps
 * one registry record per library with a reference count, so loading one file twice answers the
 * same handle. A handle is the record pointer and is valid only while listed. GetProcAddress finds
 * only symbols the module itself defines. The DllMain export, if any, runs on the first load and
 * the last FreeLibrary. Load failures leave a per-thread text for LastLoadError.
 */
#include "platform/windows/win_modules.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/windows/last_error_text.h"
#include "platform/windows/module_registry.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_codepage.h"

namespace {

// Recursive because LoadLibraryW and FreeLibrary hold it while winmodule::Find, reached through
// GetProcAddress, takes it again, and while a module's DllMain runs.
std::recursive_mutex registry_mutex;
std::vector<HINSTANCE__*>& Registry() {
  static auto* registry = new std::vector<HINSTANCE__*>();
  return *registry;
}

// Per thread and cleared at the start of each LoadLibraryW.
thread_local std::string last_load_error;

bool IsFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// "/opt/app/run" gives "/opt/app", and a name without a slash gives ".". "/run" gives an empty
// folder, so a candidate built from it starts at the root.
std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// The absolute, lexically normal form, so that one file has one name
// whatever spelling loaded it.
std::string Absolute(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

// The loader's reason without the module's own path before it: a message
// names the module as its caller knows it. A library the module needs keeps
// its name.
std::u16string LoaderCause(const std::string& reason, const std::string& unix_path) {
  // Example: with unix_path "/m/a.so", the reason "/m/a.so: bad header" becomes "bad header".
  const std::string own = unix_path + ": ";
  return Utf16FromUtf8(reason.starts_with(own) ? reason.substr(own.size()) : reason);
}

}  // namespace

namespace winmodule {

// A name with a slash, backslash or colon is a path that must exist. A bare name is looked for
// beside the executable, then in the current folder, with letter case resolved. An empty answer
// means not found.
std::string FindModuleFile(const std::u16string& name) {
  std::string unix_path;
  const bool bare = name.find_first_of(u"\\/:") == std::u16string::npos;
  if (!bare) {
    if (!winpath::ToExistingUnix(name, unix_path)) return {};
    return IsFile(unix_path) ? Absolute(unix_path) : std::string();
  }
  const std::string file = Utf8FromUtf16(name);
  for (const std::string& folder : {Folder(winpath::ExecutablePath()), std::string(".")}) {
    const std::string candidate = winpath::ResolveCase(folder + "/" + file);
    if (IsFile(candidate)) return Absolute(candidate);
  }
  return {};
}

// After dlsym, dladdr1 names the link map holding the symbol, and only a match with the library's
// own map is kept. Any failed step answers null.
void* OwnExport(void* library, const char* name) {
  void* symbol = ::dlsym(library, name);
  link_map* map = nullptr;
  link_map* owner = nullptr;
  Dl_info info;
  if (symbol == nullptr || ::dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 ||
      ::dladdr1(symbol, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0 ||
      owner != map) {
    return nullptr;
  }
  return symbol;
}

}  // namespace winmodule

namespace {

void Unregister(HINSTANCE__* record) {
  auto& registry = Registry();
  registry.erase(std::remove(registry.begin(), registry.end(), record), registry.end());
}

// Found through GetProcAddress, so a DllMain the module only imports is not run.
DllMainFunction EntryPoint(HINSTANCE__* record) {
  return reinterpret_cast<DllMainFunction>(GetProcAddress(record, "DllMain"));
}

}  // namespace

namespace winmodule {

// Compares pointers only; the handle is never dereferenced to check it.
HINSTANCE__* Find(HMODULE module) {
  std::lock_guard<std::recursive_mutex> lock(registry_mutex);
  const auto& registry = Registry();
  return std::find(registry.begin(), registry.end(), module) != registry.end() ? module : nullptr;
}

const std::string& LastLoadError() {
  return last_load_error;
}

}  // namespace winmodule

HMODULE LoadLibraryW(LPCWSTR file_name) {
  last_load_error.clear();
  if (file_name == nullptr || file_name[0] == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    last_load_error = "no module name";
    return nullptr;
  }
  const std::u16string name(file_name);
  const std::string unix_path = winmodule::FindModuleFile(name);
  if (unix_path.empty()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    last_load_error = "no such file: " + Utf8FromUtf16(name);
    return nullptr;
  }
  // Held from dlopen through DllMain, so two threads loading one file cannot both make a record.
  std::lock_guard<std::recursive_mutex> lock(registry_mutex);
  void* library = ::dlopen(unix_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = ::dlerror();
    last_load_error = reason != nullptr ? reason : "not a loadable module";
    // What the loader found (memory that ran out, a library missing, a file
    // that is no module) is FormatMessageW's text of the error.
    winerrors::SetLastErrorText(ERROR_BAD_EXE_FORMAT, LoaderCause(last_load_error, unix_path));
    return nullptr;
  }
  // dlopen of an already open file returns the same handle, so a match means the module is loaded.
  // The existing record is answered with one more reference.
  for (HINSTANCE__* record : Registry()) {
    if (record->library == library) {
      ::dlclose(library);  // the record holds the loader's reference
      ++record->references;
      return record;
    }
  }
  // Listed before DllMain runs, so GetProcAddress, and calls made from DllMain itself, already see
  // the module.
  auto* record = new HINSTANCE__{library, unix_path, winpath::FromUnix(unix_path), 1, nullptr};
  Registry().push_back(record);
  if (auto table = reinterpret_cast<ModuleResourcesFunction>(
          GetProcAddress(record, kModuleResourcesExport))) {
    record->resources = table();
  }
  if (DllMainFunction entry = EntryPoint(record)) {
    // A FALSE attach is followed by a detach, then the record is dropped and the library closed.
    if (!entry(record, DLL_PROCESS_ATTACH, nullptr)) {
      entry(record, DLL_PROCESS_DETACH, nullptr);
      Unregister(record);
      ::dlclose(library);
      delete record;
      last_load_error = "its start-up failed";
      winerrors::SetLastErrorText(ERROR_DLL_INIT_FAILED, Utf16FromUtf8(last_load_error));
      return nullptr;
    }
  }
  return record;
}

HMODULE LoadLibraryA(LPCSTR file_name) {
  if (file_name == nullptr) return LoadLibraryW(nullptr);
  // The name is read as code page 1252; the first call sizes the buffer and the second fills it.
  const int size = MultiByteToWideChar(CP_1252, 0, file_name, -1, nullptr, 0);
  std::u16string name(static_cast<std::size_t>(size), u'\0');
  MultiByteToWideChar(CP_1252, 0, file_name, -1, name.data(), size);
  return LoadLibraryW(name.c_str());
}

BOOL FreeLibrary(HMODULE module) {
  std::lock_guard<std::recursive_mutex> lock(registry_mutex);
  HINSTANCE__* record = winmodule::Find(module);
  if (record == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Earlier calls only count down; the last one runs the detach and closes the library.
  if (--record->references > 0) return TRUE;
  if (DllMainFunction entry = EntryPoint(record)) entry(record, DLL_PROCESS_DETACH, nullptr);
  Unregister(record);
  ::dlclose(record->library);
  delete record;
  return TRUE;
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  HINSTANCE__* record = winmodule::Find(module);
  if (record == nullptr || name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // dlsym also searches the module's dependencies; only its own exports count.
  void* symbol = winmodule::OwnExport(record->library, name);
  if (symbol == nullptr) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(symbol);
}

// Adds no reference. A bare name is compared, case folded, with the part after the last backslash
// of each record's Windows path. A path must exist and is compared by its absolute form.
HMODULE GetModuleHandleW(LPCWSTR module_name) {
  if (module_name == nullptr || module_name[0] == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const std::u16string name(module_name);
  const bool bare = name.find_first_of(u"\\/:") == std::u16string::npos;
  std::string unix_path;
  if (!bare && !winpath::ToExistingUnix(name, unix_path)) return nullptr;
  const std::u16string wanted = bare ? winpath::FoldCase(name) : std::u16string();
  std::lock_guard<std::recursive_mutex> lock(registry_mutex);
  for (HINSTANCE__* record : Registry()) {
    if (bare) {
      const std::size_t slash = record->windows_path.rfind(u'\\');
      if (winpath::FoldCase(record->windows_path.substr(slash + 1)) == wanted) return record;
    } else if (record->unix_path == Absolute(unix_path)) {
      return record;
    }
  }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

// A null module gives the executable's path. For a 10-unit path, size 11 copies all and answers
// 10. Size 10 copies 9 units plus the terminator, answers 10 and sets ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR file_name, DWORD size) {
  std::u16string path;
  if (module == nullptr) {
    path = winpath::FromUnix(winpath::ExecutablePath());
  } else if (HINSTANCE__* record = winmodule::Find(module)) {
    path = record->windows_path;
  } else {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (file_name == nullptr || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (path.size() < size) {
    path.copy(file_name, path.size());
    file_name[path.size()] = 0;
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(path.size());
  }
  path.copy(file_name, size - 1);
  file_name[size - 1] = 0;
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}
