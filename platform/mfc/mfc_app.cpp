/*
 * Application and thread objects of the framework, with lookups into the current module state. A
 * CWinApp registers itself as the constructed application when built and withdraws at destruction;
 * the module's start-up claims it, sets m_hInstance and calls SetCurrentHandles. The Afx functions
 * read or write whichever module state is current at the call, so their answers depend on which
 * module switched in.
 */
#include "platform/mfc/mfc_app.h"

#include "platform/windows/win_modules.h"
#include "platform/windows/win_paths.h"
#include "platform/windows/win_user.h"

namespace afx_internal {
void SetConstructedApp(CWinApp* app);
void ForgetConstructedApp(CWinApp* app);
}  // namespace afx_internal

BOOL CWinThread::InitInstance() {
  return FALSE;
}

int CWinThread::ExitInstance() {
  return 0;
}

CWinApp::CWinApp(LPCTSTR app_name) {
  if (app_name != nullptr) {
    app_name_ = app_name;
    m_pszAppName = app_name_.c_str();
  }
  afx_internal::SetConstructedApp(this);
}

CWinApp::~CWinApp() {
  afx_internal::ForgetConstructedApp(this);
}

BOOL CWinApp::InitInstance() {
  return TRUE;
}

int CWinApp::ExitInstance() {
  return 0;
}

void CWinApp::SetCurrentHandles() {
  // A name given at construction is kept; a name taken from the module is taken again on each
  // call, so a new m_hInstance renames the application.
  if (m_pszAppName != nullptr && !named_by_module_) return;
  WCHAR path[MAX_PATH];
  WCHAR name[_MAX_FNAME];
  // When the path can't be read or split, the name stays as it was, for example null.
  if (GetModuleFileNameW(m_hInstance, path, MAX_PATH) == 0 ||
      _wsplitpath_s(path, nullptr, 0, nullptr, 0, name, _MAX_FNAME, nullptr, 0) != 0) {
    return;
  }
  app_name_ = name;
  m_pszAppName = app_name_.c_str();
  named_by_module_ = true;
}

CWinApp* AfxGetApp() {
  return AfxGetModuleState()->m_pCurrentWinApp;
}

HINSTANCE AfxGetInstanceHandle() {
  return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle() {
  return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE resources) {
  AfxGetModuleState()->m_hCurrentResourceHandle = resources;
}

HINSTANCE AfxLoadLibrary(LPCTSTR file_name) {
  return LoadLibraryW(file_name);
}

BOOL AfxFreeLibrary(HINSTANCE module) {
  return FreeLibrary(module);
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT /*help_id*/) {
  const CWinApp* app = AfxGetApp();
  // Without an application the caption is null.
  return MessageBoxW(nullptr, text, app != nullptr ? app->m_pszAppName : nullptr, type);
}
