#include "definition/mfcdll1_app.h"

#include <string>

#include "common/build_identity.h"
#include "platform/host/language/host_language.h"
#include "platform/windows/win_modules.h"
#include "platform/windows/win_paths.h"
#include "platform/windows/win_text.h"
#include "platform/windows/win_user.h"

CMfcdll1App theApp;

namespace {

bool IsPathSeparator(WCHAR c) {
  return c == u'\\' || c == u'/';
}

// One attempt at the language resource module; a path that does not fit
// counts as a failed attempt.
HMODULE LoadFrom(const WCHAR* drive, const WCHAR* folder, const WCHAR* subfolder,
                 const WCHAR* file_name) {
  WCHAR dir[_MAX_DIR];
  WCHAR name[_MAX_FNAME];
  WCHAR path[MAX_PATH];
  if (wcscpy_s(dir, _MAX_DIR, folder) != 0 || wcscat_s(dir, _MAX_DIR, subfolder) != 0 ||
      wcscpy_s(name, _MAX_FNAME, file_name) != 0 || wcscat_s(name, _MAX_FNAME, u"Res") != 0 ||
      _wmakepath_s(path, MAX_PATH, drive, dir, name, u"dll") != 0) {
    return nullptr;
  }
  return LoadLibraryW(path);
}

// Hosts of interface 10 have no language folder: the module lies beside the
// plug-in, named after the plug-in's path without its extension.
[[maybe_unused]] HMODULE LoadBesidePlugin(const WCHAR* module_path) {
  std::u16string path(module_path);
  const std::size_t dot = path.rfind(u'.');
  std::size_t separator = std::u16string::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (IsPathSeparator(path[i])) separator = i;
  }
  // A dot in a folder name is not an extension.
  if (dot != std::u16string::npos && (separator == std::u16string::npos || dot > separator)) {
    path.erase(dot);
  }
  path += u"Res.dll";
  if (path.size() >= static_cast<std::size_t>(MAX_PATH)) return nullptr;
  return LoadLibraryW(path.c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CMfcdll1App, CWinApp)
END_MESSAGE_MAP()

CMfcdll1App::CMfcdll1App() : CWinApp(nullptr) {}

HMODULE CMfcdll1App::LoadResourceModule() const {
  WCHAR module_path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(m_hInstance, module_path, MAX_PATH);
  if (length == 0 || length >= static_cast<DWORD>(MAX_PATH)) return nullptr;
  if constexpr (kHostInterface == 10) {
    return LoadBesidePlugin(module_path);
  } else {
    WCHAR drive[_MAX_DRIVE];
    WCHAR dir[_MAX_DIR];
    WCHAR fname[_MAX_FNAME];
    WCHAR ext[_MAX_EXT];
    if (_wsplitpath_s(module_path, drive, _MAX_DRIVE, dir, _MAX_DIR, fname, _MAX_FNAME, ext,
                      _MAX_EXT) != 0) {
      return nullptr;
    }
    HMODULE module = LoadFrom(drive, dir, GetLanguage(), fname);
    if (module == nullptr) module = LoadFrom(drive, dir, u"", fname);
    return module;
  }
}

BOOL CMfcdll1App::InitInstance() {
  m_resource_instance = LoadResourceModule();
  if (m_resource_instance != nullptr) return TRUE;
  const std::u16string message =
      std::u16string(u"DLL not found: ") + kBuildIdentity.resource_module_name;
  AfxMessageBox(message.c_str(), MB_OK);
  return FALSE;
}

int CMfcdll1App::ExitInstance() {
  if (m_resource_instance == nullptr) return 0;
  FreeLibrary(m_resource_instance);
  m_resource_instance = nullptr;
  return 1;
}

HINSTANCE get_resource_instance() {
  return theApp.resource_instance();
}
