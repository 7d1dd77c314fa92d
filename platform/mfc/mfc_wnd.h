// Windows of the framework: a CWnd stands for a window handle and routes
// the window's messages through its message map.
#pragma once

#include "platform/mfc/mfc_gdi.h"
#include "platform/mfc/mfc_object.h"
#include "platform/mfc/mfc_string.h"
#include "platform/windows/win_window.h"

#pragma GCC visibility push(default)

class CDataExchange;

struct CREATESTRUCTW {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
};
using CREATESTRUCT = CREATESTRUCTW;

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  // A window still attached is destroyed with its object.
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // The object attached to the handle, else a temporary one.
  static CWnd* FromHandle(HWND window);
  static CWnd* FromHandlePermanent(HWND window);
  BOOL Attach(HWND window);
  HWND Detach();
  // Attaches the object and routes the window's messages through it first.
  BOOL SubclassWindow(HWND window);

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }  // NOLINT: converts like the original

  virtual BOOL DestroyWindow();
  virtual BOOL PreCreateWindow(CREATESTRUCT& create);

  LRESULT SendMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;
  CWnd* GetDlgItem(int id) const;
  void SetDlgItemText(int id, LPCTSTR text);
  int GetDlgItemText(int id, CString& text) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void SetWindowText(LPCTSTR text);
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  CWnd* SetFocus();
  int GetDlgCtrlID() const;
  CWnd* GetParent() const;
  // A device context of the window, as a temporary object; give it back
  // with ReleaseDC.
  CDC* GetDC();
  int ReleaseDC(CDC* dc);
  // Owned by the window; the caption defaults to the application's name.
  int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = 0);

  // Moves data between the controls and the members (DoDataExchange):
  // TRUE saves the controls into the members and validates, FALSE loads the
  // controls. While it runs, control notifications to this window are
  // ignored. FALSE when a validation failed.
  BOOL UpdateData(BOOL save_and_validate = TRUE);

  HWND m_hWnd = nullptr;

 protected:
  virtual void DoDataExchange(CDataExchange* exchange);
  virtual LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam);
  // What the window's own procedure does with a message.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam);
  // Finds the message-map entry of a message and calls it; FALSE when none.
  virtual BOOL OnWndMsg(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wparam, LPARAM lparam);
  virtual BOOL OnNotify(WPARAM wparam, LPARAM lparam, LRESULT* result);
  // A message the parent passes back to the control it concerns
  // (WM_DRAWITEM); FALSE when the control does not take it.
  virtual BOOL OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
  virtual void PostNcDestroy();
  // F1: what the window's own procedure does with it.
  BOOL OnHelpInfo(HELPINFO* info);

  WNDPROC m_pfnSuper = nullptr;

  DECLARE_MESSAGE_MAP()

  friend LRESULT AfxWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
};

// The window procedure of every subclassed window.
LRESULT AfxWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

#pragma GCC visibility pop
