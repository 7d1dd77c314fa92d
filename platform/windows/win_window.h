// Windows: objects with state (text, style, enabled, visible, children)
// that receive messages through their window procedures. There is no
// screen: painting is deferred until the thread has nothing else to do, as
// on the real platform, and what it draws is recorded.
//
// Built-in classes: "BUTTON", "EDIT", "COMBOBOX", "STATIC",
// "msctls_trackbar32", "msctls_progress32" and the dialog class (created by
// the dialog routines).
// Any other class name makes a plain window (a host's frame window).
#pragma once

#include <vector>

#include "platform/windows/win_gdi.h"
#include "platform/windows/win_messages.h"

#pragma GCC visibility push(default)

struct HMENU__;
using HMENU = HMENU__*;  // a child window's id

inline constexpr int GWLP_WNDPROC = -4;
inline constexpr int GWLP_ID = -12;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWLP_USERDATA = -21;
inline constexpr int DWLP_MSGRESULT = 0;
inline constexpr int DWLP_DLGPROC = 8;
inline constexpr int DWLP_USER = 16;

inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_CHILD = 5;

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
};

HWND CreateWindowExW(DWORD ex_style, LPCWSTR class_name, LPCWSTR text, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU id, HINSTANCE instance,
                     LPVOID param);
// Sends WM_DESTROY to the window and then to its children, and WM_NCDESTROY
// to the children and then to the window.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// What a window does with a message its procedure leaves alone: keeps its
// text (WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH), paints nothing (WM_PAINT)
// and is destroyed by WM_CLOSE; everything else answers 0.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

LONG_PTR GetWindowLongPtrW(HWND window, int index);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);

HWND GetParent(HWND window);
// GW_CHILD: the first child in creation order; GW_HWNDNEXT: the next
// sibling. Null when there is none.
HWND GetWindow(HWND window, UINT relation);
int GetDlgCtrlID(HWND window);
int GetClassNameW(HWND window, LPWSTR buffer, int size);

BOOL SetWindowTextW(HWND window, LPCWSTR text);
int GetWindowTextW(HWND window, LPWSTR buffer, int size);
int GetWindowTextLengthW(HWND window);

// Answers whether the window was disabled before.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
// Answers whether the window was visible before.
BOOL ShowWindow(HWND window, int command);
// The window and all its parents have WS_VISIBLE.
BOOL IsWindowVisible(HWND window);

// Moves the keyboard focus: WM_KILLFOCUS to the window that loses it, then
// WM_SETFOCUS to the one that gets it. Answers the window that had it.
HWND SetFocus(HWND window);
HWND GetFocus();

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
// Paints the window now when it is marked for painting.
BOOL UpdateWindow(HWND window);
BOOL GetClientRect(HWND window, RECT* rect);
// The window's place on the screen: a child's place in its parent moved by
// its parents' places (windows have no frames here).
BOOL GetWindowRect(HWND window, RECT* rect);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

// What the window drew at its last paint, and for a combo box what its
// drop-down list drew when it was last open.
std::vector<DrawOp> RecordedPaint(HWND window);
std::vector<DrawOp> RecordedDropDownPaint(HWND window);

// Runs `handler` whenever the last modal loop of the thread has ended, when
// nothing on the stack can hold a temporary object any more.
void AddIdleHandler(void (*handler)());

#pragma GCC visibility pop
