/*
 * Keeps the framework's current module state per thread, falling back to the program's own state,
 * and one slot for an application constructed but not yet claimed. AFX_MAINTAIN_STATE saves the
 * state it replaces and restores it at scope end, so switches nest.
 */
#include "platform/mfc/mfc_module_state.h"

namespace {
AFX_MODULE_STATE program_state;
thread_local AFX_MODULE_STATE* current_state = nullptr;
CWinApp* constructed_app = nullptr;
}  // namespace

namespace afx_internal {
void SetConstructedApp(CWinApp* app) {
  constructed_app = app;
}
void ForgetConstructedApp(CWinApp* app) {
  // The slot is cleared only when it still names this application, so destroying an older one
  // leaves a newer one claimable.
  if (constructed_app == app) constructed_app = nullptr;
}
}  // namespace afx_internal

AFX_MODULE_STATE* AfxGetModuleState() {
  return current_state != nullptr ? current_state : &program_state;
}

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state) {
  // The effective state is answered, program_state when none was set, so a later restore sets a
  // non-null pointer to the same state.
  AFX_MODULE_STATE* previous = AfxGetModuleState();
  current_state = state;
  return previous;
}

AFX_MAINTAIN_STATE::AFX_MAINTAIN_STATE(AFX_MODULE_STATE* state)
    : previous_(AfxSetModuleState(state)) {}

AFX_MAINTAIN_STATE::~AFX_MAINTAIN_STATE() {
  AfxSetModuleState(previous_);
}

CWinApp* AfxTakeConstructedApp() {
  CWinApp* app = constructed_app;
  constructed_app = nullptr;
  return app;
}
