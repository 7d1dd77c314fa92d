// Threads and the application object of a module.
#pragma once

#include <string>

#include "platform/mfc/mfc_module_state.h"
#include "platform/mfc/mfc_object.h"

#pragma GCC visibility push(default)

class CWinThread : public CCmdTarget {
 public:
  virtual BOOL InitInstance();
  virtual int ExitInstance();
};

class CWinApp : public CWinThread {
 public:
  explicit CWinApp(LPCTSTR app_name = nullptr);
  ~CWinApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;

  // Called by the module's start-up once the instance handle is known: an
  // application constructed without a name is named after its module's file.
  void SetCurrentHandles();

  HINSTANCE m_hInstance = nullptr;
  LPCTSTR m_pszAppName = nullptr;

 private:
  std::u16string app_name_;
  bool named_by_module_ = false;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// The resource module the framework works for from now on.
void AfxSetResourceHandle(HINSTANCE resources);

// Loads and frees a run-time module as LoadLibraryW and FreeLibrary do.
HINSTANCE AfxLoadLibrary(LPCTSTR file_name);
BOOL AfxFreeLibrary(HINSTANCE module);

// A message box owned by the application, captioned with its name.
int AfxMessageBox(LPCTSTR text, UINT type = 0, UINT help_id = 0);

#pragma GCC visibility pop
