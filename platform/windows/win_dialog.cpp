/*
 * Builds dialogs and their controls from a module's DialogTemplate resources, sizing them from
 * dialog units. It sends WM_INITDIALOG, and for modal dialogs runs the loop in which the User acts
 * through a DialogOnScreen. State lives in each window's dialog record: the procedure, whether it
 * is modal, whether it has ended, its result and message result. EndDialog sets ended and the
 * result, the modal loop watches for it, and DefDlgProcW reads the message result the procedure
 * leaves. ModalStack holds the nested modal dialogs, innermost last, for GetActiveWindow and for
 * running idle handlers once the outermost one ends.
 */
#include "platform/windows/win_dialog.h"

#include <cstdint>
#include <vector>

#include "platform/windows/dialog_on_screen.h"
#include "platform/windows/module_registry.h"
#include "platform/windows/win_user.h"
#include "platform/windows/win_window.h"
#include "platform/windows/window_object.h"

using winwindow::Find;
using winwindow::Kind;
using winwindow::Window;

namespace {

std::vector<HWND>& ModalStack() {
  // Allocated once and never deleted, so no destructor runs on it at program exit.
  static auto* stack = new std::vector<HWND>();
  return *stack;
}

RECT DialogUnitsToPixels(int x, int y, int cx, int cy) {
  // A horizontal unit is a quarter of kFontCharWidth and a vertical one an eighth of kFontHeight.
  // Both edges are converted from x and x+cx, so adjacent controls share edges after integer
  // truncation.
  return {x * kFontCharWidth / 4, y * kFontHeight / 8, (x + cx) * kFontCharWidth / 4,
          (y + cy) * kFontHeight / 8};
}

HWND MakeDialog(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc,
                bool modal) {
  const RECT size = DialogUnitsToPixels(0, 0, dialog->cx, dialog->cy);
  // WS_VISIBLE is removed so the dialog is not shown before WM_INITDIALOG; the callers show it
  // afterwards.
  HWND window = CreateWindowExW(0, kDialogClassName, dialog->caption, dialog->style & ~WS_VISIBLE,
                                0, 0, size.right, size.bottom, owner, nullptr, instance, nullptr);
  if (window == nullptr) return nullptr;
  Window* w = Find(window);
  w->dialog.proc = proc;
  w->dialog.modal = modal;
  for (std::size_t i = 0; i < dialog->item_count; ++i) {
    const DialogItemTemplate& item = dialog->items[i];
    const RECT r = DialogUnitsToPixels(item.x, item.y, item.cx, item.cy);
    // Each control gets WS_CHILD whatever its template says, and its id travels in the menu
    // argument as CreateWindowExW expects for children.
    HWND control = CreateWindowExW(0, item.window_class, item.text, item.style | WS_CHILD, r.left,
                                   r.top, r.right - r.left, r.bottom - r.top, window,
                                   reinterpret_cast<HMENU>(static_cast<std::intptr_t>(item.id)),
                                   instance, nullptr);
    // A single control that cannot be made destroys the whole dialog, so the caller never gets a
    // partly built one.
    if (control == nullptr) {
      DestroyWindow(window);
      return nullptr;
    }
  }
  return window;
}

HWND FirstTabStop(HWND dialog) {
  const Window* w = Find(dialog);
  if (w == nullptr) return nullptr;
  for (HWND child : w->children) {
    const Window* c = Find(child);
    // Children are searched in their stored order; the first that is visible, enabled and a tab
    // stop wins.
    if (c != nullptr && (c->style & WS_TABSTOP) != 0 && (c->style & WS_VISIBLE) != 0 &&
        (c->style & WS_DISABLED) == 0) {
      return child;
    }
  }
  return nullptr;
}

// WM_INITDIALOG; a TRUE answer gives the focus to the first tab stop, and an
// edit that gets it this way has all its text selected.
void Initialise(HWND dialog, LPARAM init_param) {
  HWND first = FirstTabStop(dialog);
  const LRESULT answer =
      SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), init_param);
  // WM_INITDIALOG may destroy the control it was offered, so it is looked up again before it gets
  // the focus.
  if (answer == FALSE || first == nullptr || Find(first) == nullptr) return;
  SetFocus(first);
  if (Find(first)->kind == Kind::kEdit) SendMessageW(first, EM_SETSEL, 0, -1);
}

bool Ended(HWND dialog) {
  const Window* w = Find(dialog);
  // A destroyed dialog counts as ended, so every step below stops for it.
  return w == nullptr || w->dialog.ended;
}

void RunModalLoop(HWND dialog) {
  winwindow::PaintPending();
  if (User* user = GetUser(); user != nullptr && !Ended(dialog)) {
    DialogOnScreen screen(dialog);
    user->run_dialog(screen);
  }
  // When the User returns with the dialog still open, WM_CLOSE is sent as the close box would send
  // it. The procedure may refuse it, and then EndDialog below forces IDCANCEL so the loop always
  // ends.
  if (!Ended(dialog)) {
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    winwindow::PaintPending();
  }
  if (!Ended(dialog)) EndDialog(dialog, IDCANCEL);
}

HWND DefaultPushButton(HWND dialog) {
  const Window* w = Find(dialog);
  if (w == nullptr) return nullptr;
  for (HWND child : w->children) {
    const Window* c = Find(child);
    // The first child button whose style type is BS_DEFPUSHBUTTON; others are ignored.
    if (c != nullptr && c->kind == Kind::kButton && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      return child;
    }
  }
  return nullptr;
}

// The dialog procedure's own answer is the result of these messages; for
// any other it answers whether it handled the message and leaves the result
// in DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) {
  return message == WM_INITDIALOG;
}

}  // namespace

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, UINT id) {
  const HINSTANCE__* record = winmodule::Find(instance);
  const ResourceTable* table = record != nullptr ? record->resources : nullptr;
  if (table == nullptr) return nullptr;
  // A linear search; with two templates of one id the first wins.
  for (std::size_t i = 0; i < table->dialog_count; ++i) {
    if (table->dialogs[i].id == id) return &table->dialogs[i];
  }
  return nullptr;
}

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR template_name, HWND owner, DLGPROC proc,
                        LPARAM init_param) {
  // Only integer resource ids are looked up; a template named by a string fails with -1.
  if (!IS_INTRESOURCE(template_name)) return -1;
  const auto id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(template_name));
  return DialogBoxIndirectParamW(instance, FindDialogTemplate(instance, id), owner, proc,
                                 init_param);
}

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                                DLGPROC proc, LPARAM init_param) {
  if (dialog == nullptr) return -1;
  HWND window = MakeDialog(instance, dialog, owner, proc, true);
  if (window == nullptr) return -1;
  // Pushed before WM_INITDIALOG so GetActiveWindow already answers this dialog while it is
  // initialised.
  ModalStack().push_back(window);
  Initialise(window, init_param);
  // A dialog ended during WM_INITDIALOG is never shown, and its owner is never disabled.
  if (!Ended(window)) {
    // The owner is disabled only when it was enabled, so re-enabling afterwards does not enable an
    // owner that was already disabled.
    const bool disable_owner = owner != nullptr && IsWindowEnabled(owner) != FALSE;
    if (disable_owner) EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    RunModalLoop(window);
    if (disable_owner) EnableWindow(owner, TRUE);
  }
  const Window* w = Find(window);
  // The result is read before DestroyWindow removes the window record.
  const INT_PTR result = w != nullptr ? w->dialog.result : -1;
  DestroyWindow(window);
  ModalStack().pop_back();
  // Idle handlers run only when the outermost modal dialog ends, not between nested ones.
  if (ModalStack().empty()) winwindow::RunIdleHandlers();
  return result;
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR template_name, HWND owner, DLGPROC proc,
                        LPARAM init_param) {
  if (!IS_INTRESOURCE(template_name)) return nullptr;
  const auto id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(template_name));
  return CreateDialogIndirectParamW(instance, FindDialogTemplate(instance, id), owner, proc,
                                    init_param);
}

HWND CreateDialogIndirectParamW(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                                DLGPROC proc, LPARAM init_param) {
  if (dialog == nullptr) return nullptr;
  HWND window = MakeDialog(instance, dialog, owner, proc, false);
  if (window == nullptr) return nullptr;
  Initialise(window, init_param);
  if (Find(window) != nullptr && (dialog->style & WS_VISIBLE) != 0) ShowWindow(window, SW_SHOW);
  // WM_INITDIALOG may destroy the dialog; the caller then gets null, not a dead handle.
  return Find(window) != nullptr ? window : nullptr;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  Window* w = Find(dialog);
  // Only dialog windows can be ended.
  if (w == nullptr || w->kind != Kind::kDialog) return FALSE;
  w->dialog.ended = true;
  w->dialog.result = result;
  // A modal dialog is only marked here. Its loop sees the mark and DialogBoxIndirectParamW
  // destroys it, so EndDialog from inside a message handler never destroys the window in use.
  if (!w->dialog.modal) ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* w = Find(dialog);
  if (w == nullptr) return 0;
  if (DLGPROC proc = w->dialog.proc) {
    // Reset before each call so a handled message answers 0 unless the procedure sets a result,
    // never a value left from an earlier message.
    w->dialog.message_result = 0;
    const INT_PTR handled = proc(dialog, message, wparam, lparam);
    if (AnswersDirectly(message)) return handled;
    if (handled != FALSE) {
      // The procedure may destroy the dialog while handling the message, so its record is looked
      // up again.
      const Window* after = Find(dialog);
      return after != nullptr ? after->dialog.message_result : 0;
    }
  }
  switch (message) {
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(dialog, IDCANCEL);
      // A disabled Cancel button makes the close box do nothing. Without a Cancel button, IDCANCEL
      // is still sent with a null control.
      if (cancel != nullptr && IsWindowEnabled(cancel) == FALSE) return 0;
      SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case DM_GETDEFID: {
      HWND button = DefaultPushButton(dialog);
      // The id goes in the low word and DC_HASDEFID in the high word; 0 means no default button.
      return button != nullptr ? MAKELONG(static_cast<WORD>(GetDlgCtrlID(button)), DC_HASDEFID) : 0;
    }
    default:
      return DefWindowProcW(dialog, message, wparam, lparam);
  }
}

HWND GetDlgItem(HWND dialog, int id) {
  const Window* w = Find(dialog);
  if (w == nullptr) return nullptr;
  // Only direct children are searched, first match by id.
  for (HWND child : w->children) {
    if (GetDlgCtrlID(child) == id) return child;
  }
  return nullptr;
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
  return SetWindowTextW(GetDlgItem(dialog, id), text);
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int size) {
  return static_cast<UINT>(GetWindowTextW(GetDlgItem(dialog, id), buffer, size));
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) {
  return SendMessageW(GetDlgItem(dialog, id), message, wparam, lparam);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND button = GetDlgItem(dialog, id);
  // FALSE only when there is no such control; the button's own answer to BM_SETCHECK is not looked
  // at.
  if (button == nullptr) return FALSE;
  SendMessageW(button, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
  if (Find(dialog) == nullptr || rect == nullptr) return FALSE;
  *rect = DialogUnitsToPixels(rect->left, rect->top, rect->right - rect->left,
                              rect->bottom - rect->top);
  return TRUE;
}

HWND GetActiveWindow() {
  // Searches from the innermost outwards, skipping entries whose window is already destroyed.
  for (auto it = ModalStack().rbegin(); it != ModalStack().rend(); ++it) {
    if (Find(*it) != nullptr) return *it;
  }
  return nullptr;
}
