// The progress window the page output shows while it sends a page: a
// modeless dialog of the language resource module with a pages bar and, for
// several copies, a copies bar above it. Process-wide: one page in output at
// a time.
#pragma once

#include "platform/windows/win_dialog.h"

struct Progress_Window_State {
  HWND window = nullptr;  // stored by the dialog procedure on every message
  HWND copies_bar = nullptr;
  HWND pages_bar = nullptr;
  int pages_range_top = 0;   // the page's row count
  int copies_range_top = 0;  // 100 with a copies bar, else 0
};
extern Progress_Window_State g_progress_window;

INT_PTR progress_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Opens the window for a page of `rows` rows in `copies` copies: the
// template for a page with nothing drawn, one going to a file, or one going
// to a device or port. Owned by the calling thread's active window.
void OpenProgressWindow(int rows, int copies, bool drawn, bool to_file);
// Closes the window; harmless when none is open.
void CloseProgressWindow();

// One step of a bar; nothing without it.
void StepCopiesBar();
void StepPagesBar();
// The pages bar starts again at 0 with a range of 0 .. top.
void RestartPagesBar(int top);
