// Dialogs of the framework, made from a template of the resource module the
// framework works for (AfxGetResourceHandle).
#pragma once

#include "platform/mfc/mfc_wnd.h"

#pragma GCC visibility push(default)

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT template_id, CWnd* parent = nullptr);

  // Modeless: made and initialised; shown when the template says so.
  virtual BOOL Create(UINT template_id, CWnd* parent = nullptr);
  // Runs the dialog modally (win_dialog.h). Without a parent, the dialog in
  // whose loop the thread runs is its owner. Answers the value given to
  // EndDialog, or -1 when there is no such template.
  virtual INT_PTR DoModal();
  // The first data exchange (UpdateData with FALSE); TRUE gives the focus
  // to the first tab stop.
  virtual BOOL OnInitDialog();
  void EndDialog(int result);

 protected:
  // OK: the controls into the members; the dialog ends with IDOK unless a
  // validation failed.
  virtual void OnOK();
  virtual void OnCancel();

  UINT m_nIDHelp = 0;  // the template
  CWnd* m_pParentWnd = nullptr;

  DECLARE_MESSAGE_MAP()

  friend INT_PTR AfxDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
};

// The dialog procedure of every framework dialog: at WM_INITDIALOG it binds
// the CDialog (the init parameter) to the window and runs OnInitDialog.
INT_PTR AfxDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

#pragma GCC visibility pop
