/*
 * Shows a modeless progress dialog for the page in output, with a pages bar and, when there are
 * two or more copies, a copies bar above it, all kept in the process-wide g_progress_window.
 * OpenProgressWindow resets that state and stores both range tops before creating the dialog,
 * because the dialog procedure reads them on WM_INITDIALOG to build the bars. Step and restart
 * calls go through Send, so they do nothing for a bar that was never made, and CloseProgressWindow
 * destroys the window and clears the state.
 */
#include "driver/output/progress_window.h"

#include "definition/mfcdll1_app.h"
#include "platform/windows/win_text.h"
#include "platform/windows/win_window.h"
#include "resources/progress_window.h"

Progress_Window_State g_progress_window;

namespace {

constexpr const WCHAR* kProgressClass = u"msctls_progress32";
constexpr int kBarLeft = 15;
constexpr int kUpperBarTop = 25;
constexpr int kLowerBarTop = 75;
constexpr int kBarWidth = 300;
constexpr int kBarHeight = 20;
constexpr int kCopiesRangeTop = 100;

// A bar of the window with range 0 .. top, step 1. The pages bar's range is
// set in 32 bits: a page may have more rows than 16 bits hold.
HWND MakeBar(HWND dialog, int top, int range_top) {
  HWND bar =
      CreateWindowExW(0, kProgressClass, u"", WS_CHILD | WS_VISIBLE | WS_BORDER, kBarLeft, top,
                      kBarWidth, kBarHeight, dialog, nullptr, get_resource_instance(), nullptr);
  SendMessageW(bar, PBM_SETRANGE32, 0, range_top);
  SendMessageW(bar, PBM_SETSTEP, 1, 0);
  return bar;
}

void Send(HWND bar, UINT message, WPARAM wparam, LPARAM lparam) {
  if (bar != nullptr) SendMessageW(bar, message, wparam, lparam);
}

}  // namespace

INT_PTR progress_dialog_proc(HWND dialog, UINT message, WPARAM, LPARAM) {
  g_progress_window.window = dialog;
  if (message != WM_INITDIALOG) return FALSE;
  // The pages bar moves down to the lower slot only when a copies bar takes the upper one.
  const int pages_top = g_progress_window.copies_range_top != 0 ? kLowerBarTop : kUpperBarTop;
  if (g_progress_window.copies_range_top != 0) {
    g_progress_window.copies_bar = MakeBar(dialog, kUpperBarTop, kCopiesRangeTop);
  }
  g_progress_window.pages_bar = MakeBar(dialog, pages_top, g_progress_window.pages_range_top);
  return TRUE;
}

void OpenProgressWindow(int rows, int copies, bool drawn, bool to_file) {
  // The reset comes first because CreateDialogParamW runs the dialog procedure, which reads both
  // range tops, before it returns.
  g_progress_window = Progress_Window_State{};
  g_progress_window.pages_range_top = rows;
  // Zero means no copies bar; with one, the bar always spans 0 to 100 whatever the copy count.
  g_progress_window.copies_range_top = copies >= 2 ? kCopiesRangeTop : 0;
  const UINT dialog = !drawn    ? kProgressNothingDrawnDialog
                      : to_file ? kProgressToFileDialog
                                : kProgressToDeviceDialog;
  HWND window = CreateDialogParamW(get_resource_instance(), MAKEINTRESOURCEW(dialog),
                                   GetActiveWindow(), progress_dialog_proc, 0);
  g_progress_window.window = window;
  // With no window there is nothing to caption.
  if (window == nullptr) return;
  if (copies >= 2) {
    WCHAR caption[128];
    // The copies caption is used as a format whose one argument is the copy count.
    swprintf_s(caption, std::size(caption), kProgressWindowTexts.copies_caption.text, copies);
    SetWindowTextW(window, caption);
  } else {
    // With one copy the upper text shows the current-page label and the lower text is emptied.
    SetDlgItemTextW(window, kProgressUpperText, kProgressWindowTexts.current_page.text);
    SetDlgItemTextW(window, kProgressLowerText, u"");
  }
}

void CloseProgressWindow() {
  if (g_progress_window.window != nullptr) DestroyWindow(g_progress_window.window);
  // Clearing the state also drops the bar handles, so steps after closing do nothing.
  g_progress_window = Progress_Window_State{};
}

void StepCopiesBar() {
  Send(g_progress_window.copies_bar, PBM_STEPIT, 0, 0);
}

void StepPagesBar() {
  Send(g_progress_window.pages_bar, PBM_STEPIT, 0, 0);
}

// Range, step and then position, so a replayed copy starts the bar again at 0 within its new
// range.
void RestartPagesBar(int top) {
  Send(g_progress_window.pages_bar, PBM_SETRANGE32, 0, top);
  Send(g_progress_window.pages_bar, PBM_SETSTEP, 1, 0);
  Send(g_progress_window.pages_bar, PBM_SETPOS, 0, 0);
}
