// Module state: which module's application, instance and resources the
// framework works for at the moment.
#pragma once

#include "platform/windows/win_types.h"

class CWinApp;

#pragma GCC visibility push(default)

struct AFX_MODULE_STATE {
  CWinApp* m_pCurrentWinApp = nullptr;
  HINSTANCE m_hCurrentInstanceHandle = nullptr;
  HINSTANCE m_hCurrentResourceHandle = nullptr;
};

// The state the framework works for now: the program's own unless a module
// switched to its state.
AFX_MODULE_STATE* AfxGetModuleState();
// Makes `state` current and answers the state it replaces.
AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state);

// Switches to a module's state for one scope.
class AFX_MAINTAIN_STATE {
 public:
  explicit AFX_MAINTAIN_STATE(AFX_MODULE_STATE* state);
  ~AFX_MAINTAIN_STATE();
  AFX_MAINTAIN_STATE(const AFX_MAINTAIN_STATE&) = delete;
  AFX_MAINTAIN_STATE& operator=(const AFX_MAINTAIN_STATE&) = delete;

 private:
  AFX_MODULE_STATE* previous_;
};

#define AFX_MANAGE_STATE(state) AFX_MAINTAIN_STATE afx_maintain_state_(state)

// The application object constructed last and not yet claimed by a module's
// start-up; each module's start-up takes the one its loading constructed.
CWinApp* AfxTakeConstructedApp();

#pragma GCC visibility pop

// The state of the module that calls it: every module that uses the framework
// links its own copy.
__attribute__((visibility("hidden"))) AFX_MODULE_STATE* AfxGetStaticModuleState();
