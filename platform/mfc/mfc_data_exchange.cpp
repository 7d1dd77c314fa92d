/*
 * Dialog data exchange: each DDX or DDV call prepares its control through CDataExchange, which
 * records the id and whether it is an edit, then moves the value in the direction
 * m_bSaveAndValidate gives. Any failure goes through Fail, which throws CUserException and so ends
 * the whole exchange. DDV_MaxChars reads the last control recorded, so it must follow the DDX_Text
 * for the same edit.
 */
#include "platform/mfc/mfc_data_exchange.h"

#include "platform/mfc/mfc_app.h"
#include "platform/windows/win_dialog.h"
#include "platform/windows/win_text.h"
#include "platform/windows/win_user.h"

namespace {

CString WindowText(HWND window) {
  CString text;
  const int length = GetWindowTextLengthW(window);
  // The buffer holds the reported length plus one for the terminator; ReleaseBuffer with no length
  // is relied on to measure what was written.
  GetWindowTextW(window, text.GetBuffer(length), length + 1);
  text.ReleaseBuffer();
  return text;
}

}  // namespace

CDataExchange::CDataExchange(CWnd* dialog, BOOL save_and_validate)
    : m_bSaveAndValidate(save_and_validate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
  // Reset for every control, so that Fail and DDV_MaxChars act on this one; PrepareEditCtrl sets
  // the edit flag afterwards.
  m_idLastControl = id;
  m_bEditLastControl = FALSE;
  HWND control = GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (control == nullptr) Fail();
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return control;
}

void CDataExchange::Fail() {
  // Loading never moves the focus, and neither does a failure before any control was prepared.
  if (m_bSaveAndValidate && m_idLastControl != 0) {
    if (HWND control = GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl)) {
      ::SetFocus(control);
      if (m_bEditLastControl) SendMessageW(control, EM_SETSEL, 0, -1);
    }
  }
  throw CUserException();
}

void DDX_Check(CDataExchange* exchange, int id, int& value) {
  HWND control = exchange->PrepareCtrl(id);
  if (exchange->m_bSaveAndValidate) {
    value = static_cast<int>(SendMessageW(control, BM_GETCHECK, 0, 0));
  } else {
    // Out-of-range values, for example 5 or -1, load as unchecked and are written back to the
    // member.
    if (value < BST_UNCHECKED || value > BST_INDETERMINATE) value = BST_UNCHECKED;
    SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  }
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
  // An object already bound is skipped, so repeated exchanges subclass only once.
  if (control.m_hWnd != nullptr) return;
  HWND window = exchange->PrepareCtrl(id);
  if (!control.SubclassWindow(window)) exchange->Fail();
}

void DDX_CBString(CDataExchange* exchange, int id, CString& value) {
  HWND control = exchange->PrepareCtrl(id);
  if (exchange->m_bSaveAndValidate) {
    value = WindowText(control);
  } else {
    SendMessageW(control, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value)));
  }
}

void DDX_Text(CDataExchange* exchange, int id, CString& value) {
  HWND control = exchange->PrepareEditCtrl(id);
  if (exchange->m_bSaveAndValidate) {
    value = WindowText(control);
  } else if (WindowText(control) != value) {
    SetWindowTextW(control, value);
  }
}

void DDV_MaxChars(CDataExchange* exchange, const CString& value, int count) {
  // With count 10 and a 12-character text: a message, then Fail throws, so the limit below is
  // never set.
  if (exchange->m_bSaveAndValidate && value.GetLength() > count) {
    WCHAR text[100];
    swprintf_s(text, 100, u"Please enter no more than %d characters.", count);
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    exchange->Fail();
  }
  // This runs in both directions, but only when the last prepared control was an edit.
  if (exchange->m_idLastControl != 0 && exchange->m_bEditLastControl) {
    SendDlgItemMessageW(exchange->m_pDlgWnd->m_hWnd, exchange->m_idLastControl, EM_LIMITTEXT,
                        static_cast<WPARAM>(count), 0);
  }
}
