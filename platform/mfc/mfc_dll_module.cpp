// Linked into every module that uses the framework: the module's own state and
// its entry point, which starts and ends the module's application.
#include "platform/mfc/mfc_app.h"
#include "platform/windows/win_modules.h"

namespace {
AFX_MODULE_STATE module_state;
}

AFX_MODULE_STATE* AfxGetStaticModuleState() {
  return &module_state;
}

extern "C" __attribute__((visibility("default"))) BOOL DllMain(HINSTANCE instance, DWORD reason,
                                                               LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) {
    module_state.m_hCurrentInstanceHandle = instance;
    module_state.m_hCurrentResourceHandle = instance;
    if (CWinApp* constructed = AfxTakeConstructedApp()) module_state.m_pCurrentWinApp = constructed;
    AFX_MANAGE_STATE(&module_state);
    CWinApp* app = module_state.m_pCurrentWinApp;
    if (app == nullptr) return TRUE;
    app->m_hInstance = instance;
    app->SetCurrentHandles();
    return app->InitInstance();
  }
  if (reason == DLL_PROCESS_DETACH) {
    AFX_MANAGE_STATE(&module_state);
    if (CWinApp* app = module_state.m_pCurrentWinApp) app->ExitInstance();
  }
  return TRUE;
}
