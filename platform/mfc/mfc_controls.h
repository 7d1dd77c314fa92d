// Control classes of the framework: thin views of the controls' messages.
#pragma once

#include "platform/mfc/mfc_wnd.h"

#pragma GCC visibility push(default)

class CComboBox : public CWnd {
 public:
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetLBTextLen(int index) const;
  void GetLBText(int index, CString& text) const;
  int AddString(LPCTSTR text);
  void ResetContent();
  LONG_PTR GetItemData(int index) const;
  int SetItemData(int index, LONG_PTR data);

  // Paints one entry of an owner-drawn combo box; this one paints nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);

 protected:
  // WM_DRAWITEM from the parent reaches DrawItem.
  BOOL OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
};

class CSliderCtrl : public CWnd {
 public:
  int GetPos() const;
  void SetPos(int position);
  // The minimum without redraw, then the maximum with `redraw`.
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
};

#pragma GCC visibility pop
