/*
 * Combo box and slider operations, each sent as the control's own message through SendMessage,
 * with results cast to int. Indexes and error values come back as the control answers them.
 */
#include "platform/mfc/mfc_controls.h"

int CComboBox::GetCount() const {
  return static_cast<int>(SendMessage(CB_GETCOUNT));
}

int CComboBox::GetCurSel() const {
  return static_cast<int>(SendMessage(CB_GETCURSEL));
}

int CComboBox::SetCurSel(int index) {
  return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)));
}

int CComboBox::GetLBTextLen(int index) const {
  return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}

// A negative length, as CB_ERR for an index out of range, empties the text. Otherwise the buffer
// is sized to the length and released at that length, so the text holds exactly that many
// characters.
void CComboBox::GetLBText(int index, CString& text) const {
  const int length = GetLBTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index),
              reinterpret_cast<LPARAM>(text.GetBuffer(length)));
  text.ReleaseBuffer(length);
}

int CComboBox::AddString(LPCTSTR text) {
  return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

void CComboBox::ResetContent() {
  SendMessage(CB_RESETCONTENT);
}

LONG_PTR CComboBox::GetItemData(int index) const {
  return SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index));
}

int CComboBox::SetItemData(int index, LONG_PTR data) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), data));
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT /*item*/) {}

// Only WM_DRAWITEM is taken here and answered as handled; every other notification goes on to
// CWnd.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wparam, lparam, result);
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lparam));
  return TRUE;
}

int CSliderCtrl::GetPos() const {
  return static_cast<int>(SendMessage(TBM_GETPOS));
}

// TRUE makes the control redraw at the new position.
void CSliderCtrl::SetPos(int position) {
  SendMessage(TBM_SETPOS, TRUE, position);
}

// Sending the minimum without redraw lets the control repaint at most once, when the maximum
// arrives.
void CSliderCtrl::SetRange(int minimum, int maximum, BOOL redraw) {
  SendMessage(TBM_SETRANGEMIN, FALSE, minimum);
  SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(redraw), maximum);
}
