/*
 * At process start, InitInstance loads the language resource module, trying the language subfolder
 * beside the plug-in first and then the plug-in's own folder. It keeps the handle for
 * get_resource_instance, and ExitInstance frees it. If no module can be loaded, a message naming
 * the module is shown and InitInstance returns FALSE.
 */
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

// One attempt at the language resource module; a path that does not fit
// counts as a failed attempt.
HMODULE LoadFrom(const WCHAR* drive, const WCHAR* folder, const WCHAR* subfolder,
                 const WCHAR* file_name) {
  WCHAR dir[_MAX_DIR];
  WCHAR name[_MAX_FNAME];
  WCHAR path[MAX_PATH];
  // A copy or join that would overflow a buffer fails the attempt rather than loading a cut path.
  // With an empty subfolder, drive "C:", folder "\plugins\" and file "talvo_kq7d_en15_32_12" give
  // "C:\plugins\talvo_kq7d_en15_32_12Res.dll".
  if (wcscpy_s(dir, _MAX_DIR, folder) != 0 || wcscat_s(dir, _MAX_DIR, subfolder) != 0 ||
      wcscpy_s(name, _MAX_FNAME, file_name) != 0 || wcscat_s(name, _MAX_FNAME, u"Res") != 0 ||
      _wmakepath_s(path, MAX_PATH, drive, dir, name, u"dll") != 0) {
    return nullptr;
  }
  return LoadLibraryW(path);
}

}  // namespace

BEGIN_MESSAGE_MAP(CMfcdll1App, CWinApp)
END_MESSAGE_MAP()

CMfcdll1App::CMfcdll1App() : CWinApp(nullptr) {}

HMODULE CMfcdll1App::LoadResourceModule() const {
  WCHAR module_path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(m_hInstance, module_path, MAX_PATH);
  // A length of MAX_PATH or more means the path was cut short.
  if (length == 0 || length >= static_cast<DWORD>(MAX_PATH)) return nullptr;
  WCHAR drive[_MAX_DRIVE];
  WCHAR dir[_MAX_DIR];
  WCHAR fname[_MAX_FNAME];
  if (_wsplitpath_s(module_path, drive, _MAX_DRIVE, dir, _MAX_DIR, fname, _MAX_FNAME, nullptr, 0) !=
      0) {
    return nullptr;
  }
  // The language folder first, then beside the plug-in: the module is named
  // after the plug-in file without its extension.
  const WCHAR* language = GetLanguageFolder(kHostInterface);
  // A null language folder skips straight to the plug-in's own folder.
  HMODULE module = language != nullptr ? LoadFrom(drive, dir, language, fname) : nullptr;
  if (module == nullptr) module = LoadFrom(drive, dir, u"", fname);
  return module;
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
  // Returns 1 only when a module was freed, and 0 when none was loaded.
  if (m_resource_instance == nullptr) return 0;
  FreeLibrary(m_resource_instance);
  m_resource_instance = nullptr;
  return 1;
}

// Null when InitInstance could not load the module, and again after ExitInstance.
HINSTANCE get_resource_instance() {
  return theApp.resource_instance();
}
