// The windows behind HWND handles and the routines the window classes share.
// Internal to the layer.
#pragma once

#include <string>
#include <vector>

#include "platform/windows/win_gdi.h"
#include "platform/windows/win_messages.h"

namespace winwindow {

enum class Kind { kGeneric, kDialog, kButton, kEdit, kComboBox, kTrackbar, kProgress, kStatic };

struct ComboEntry {
  std::u16string text;
  LONG_PTR data = 0;
};

struct Window {
  HWND handle = nullptr;
  Kind kind = Kind::kGeneric;
  std::u16string class_name;
  int id = 0;
  DWORD style = 0;
  HWND parent = nullptr;
  HWND owner = nullptr;
  std::vector<HWND> children;  // in creation order, which is the tab order
  std::u16string text;
  RECT rect{};  // in the parent's client coordinates, pixels
  WNDPROC proc = nullptr;
  LONG_PTR user_data = 0;
  bool destroyed = false;
  bool invalid = false;
  std::vector<DrawOp> picture;  // what its last paint drew

  struct Button {
    int check = BST_UNCHECKED;
  } button;
  struct Edit {
    std::size_t limit = 0x7FFFFFFE;
    std::size_t selection_start = 0;
    std::size_t selection_end = 0;
  } edit;
  struct Combo {
    std::vector<ComboEntry> entries;
    int selection = CB_ERR;
    int item_height = kFontHeight + 3;
    bool dropped = false;
    std::vector<DrawOp> list_picture;  // what the drop-down list drew when it last opened
  } combo;
  struct Trackbar {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int tic_frequency = 1;
    int page_size = 20;
    int line_size = 1;
  } trackbar;
  struct Progress {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int step = 10;
  } progress;
  struct Dialog {
    DLGPROC proc = nullptr;
    LONG_PTR message_result = 0;
    LONG_PTR user = 0;
    bool modal = false;
    bool ended = false;
    INT_PTR result = 0;
  } dialog;
};

// The live window behind a handle, or null (destroyed windows included).
Window* Find(HWND window);

// Sends a control's notification to its parent: WM_COMMAND with the code.
void NotifyParent(const Window& control, UINT code);
// Sends a common control's notification to its parent: WM_NOTIFY.
LRESULT NotifyParent(const Window& control, NMHDR& header);

// Marks a window for painting when the thread next has nothing else to do.
void Invalidate(Window& window);
// Paints every marked window that can be seen, in creation order, until
// none is left: what a message loop does once its queue is empty.
void PaintPending();

// Whether the person at the screen can use the window: it and every parent
// are visible and enabled.
bool Usable(HWND window);

// Runs the handlers registered with AddIdleHandler.
void RunIdleHandlers();

// The class procedures of the built-in window classes.
LRESULT ButtonProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT EditProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT TrackbarProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT ProgressProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Input of the person at the screen that no message of the subset carries,
// sent to the control's window procedure like any other message.
inline constexpr UINT kInputChooseEntry = 0x7F00;  // combo box: wparam the position
inline constexpr UINT kInputDragThumb = 0x7F01;    // trackbar: wparam the position
inline constexpr UINT kInputPaste = 0x7F02;        // edit: lparam a const std::u16string*

}  // namespace winwindow
