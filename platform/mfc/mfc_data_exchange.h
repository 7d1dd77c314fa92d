// Dialog data exchange: DoDataExchange moves each member to its control
// (loading) or each control's value to its member (saving and validating).
#pragma once

#include "platform/mfc/mfc_string.h"
#include "platform/mfc/mfc_wnd.h"

#pragma GCC visibility push(default)

// Thrown by Fail; UpdateData catches it and answers FALSE.
class CUserException {};

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL save_and_validate);

  // The control `id` of the dialog; a missing control fails the exchange.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Ends the exchange as failed. When saving, the last control prepared
  // gets the focus, an edit with all its text selected.
  [[noreturn]] void Fail();

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;
};

// A check box's state.
void DDX_Check(CDataExchange* exchange, int id, int& value);
// Binds the control object to the dialog's control the first time
// (subclassing it).
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
// A combo box's text. Loading selects the first entry that begins with the
// text, ignoring case; an empty text or one that begins no entry leaves the
// selection as it is. Saving takes the selected entry's text, or empty.
void DDX_CBString(CDataExchange* exchange, int id, CString& value);
// A control's text. Loading sets the text only when it differs.
void DDX_Text(CDataExchange* exchange, int id, CString& value);
// After DDX_Text of an edit: saving refuses a longer text with a message;
// both directions limit the edit's typing to `count` characters.
void DDV_MaxChars(CDataExchange* exchange, const CString& value, int count);

#pragma GCC visibility pop
