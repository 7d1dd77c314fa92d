/*
 * Keeps every window in a process-wide map keyed by its handle number. CreateWindowExW adds
 * windows, and DestroyWindow removes a window with all its children. Messages go through
 * SendMessageW to the procedure chosen from the class name. Painting is deferred: changes only
 * mark a window invalid, and PaintPending or UpdateWindow later send WM_PAINT. BeginPaint and
 * EndPaint turn what was drawn into a stored recording, which RecordedPaint returns. A depth
 * counter keeps destroyed windows in memory until the outermost message returns.
 */
#include "platform/windows/win_window.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/windows/gdi_recording.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/win_dialog.h"
#include "platform/windows/window_object.h"

namespace winwindow {
namespace {

struct WindowClass {
  const char16_t* name;
  Kind kind;
  WNDPROC proc;
};

// CreateWindowExW matches these names without regard to case. STATIC uses DefWindowProcW directly,
// so it keeps its text and records an empty picture.
const WindowClass kClasses[] = {
    {u"BUTTON", Kind::kButton, ButtonProc},
    {u"EDIT", Kind::kEdit, EditProc},
    {u"COMBOBOX", Kind::kComboBox, ComboBoxProc},
    {u"STATIC", Kind::kStatic, DefWindowProcW},
    {u"msctls_trackbar32", Kind::kTrackbar, TrackbarProc},
    {u"msctls_progress32", Kind::kProgress, ProgressProc},
    {kDialogClassName, Kind::kDialog, DefDlgProcW},
};

// Handles are numbers never given out twice, so a stale handle is never
// taken for a window made later.
std::uintptr_t next_handle = 0x10000;

std::map<std::uintptr_t, std::unique_ptr<Window>>& Windows() {
  // Allocated on first use and never deleted, so the map is still usable from static destructors.
  static auto* windows = new std::map<std::uintptr_t, std::unique_ptr<Window>>();
  return *windows;
}

// Destroyed windows stay in memory until no message is being handled, so
// that a procedure whose window is destroyed under it still finds its state.
std::vector<std::unique_ptr<Window>>& Graveyard() {
  static auto* graveyard = new std::vector<std::unique_ptr<Window>>();
  return *graveyard;
}
// Counts nested SendMessageW, CallWindowProcW and DestroyWindow calls. The graveyard is emptied
// only when this count drops back to zero.
int dispatch_depth = 0;

std::vector<void (*)()>& IdleHandlers() {
  static auto* handlers = new std::vector<void (*)()>();
  return *handlers;
}

// May name a window that no longer exists. GetFocus and SetFocus check it with Find before using
// it.
HWND focus = nullptr;

// A WM_PAINT handler can invalidate windows again, so painting repeats in rounds. This cap stops a
// window that invalidates itself on every paint from looping forever.
constexpr int kMaxPaintRounds = 64;

std::uintptr_t Key(HWND window) {
  return reinterpret_cast<std::uintptr_t>(window);
}

// Find no longer returns the window after this, but pointers already held by running procedures
// stay valid until the graveyard is cleared.
void Bury(HWND window) {
  auto found = Windows().find(Key(window));
  if (found == Windows().end()) return;
  found->second->destroyed = true;
  Graveyard().push_back(std::move(found->second));
  Windows().erase(found);
}

// The window gets WM_DESTROY before its children are destroyed and WM_NCDESTROY after them. The
// children are copied first because destroying each child erases it from this window's list.
void DestroyTree(HWND window) {
  Window* w = Find(window);
  if (w == nullptr) return;
  SendMessageW(window, WM_DESTROY, 0, 0);
  const std::vector<HWND> children = w->children;
  for (HWND child : children) DestroyTree(child);
  SendMessageW(window, WM_NCDESTROY, 0, 0);
  if (focus == window) focus = nullptr;
  if (Window* parent = Find(w->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
  }
  Bury(window);
}

}  // namespace

// Answers nullptr for null, unknown and already destroyed handles.
Window* Find(HWND window) {
  auto found = Windows().find(Key(window));
  return found == Windows().end() ? nullptr : found->second.get();
}

// The id and the code are truncated to 16 bits each, packed as the low and high words of wparam.
void NotifyParent(const Window& control, UINT code) {
  if (control.parent == nullptr) return;
  SendMessageW(control.parent, WM_COMMAND,
               MAKEWPARAM(static_cast<WORD>(control.id), static_cast<WORD>(code)),
               reinterpret_cast<LPARAM>(control.handle));
}

// hwndFrom and idFrom are filled in even without a parent; in that case the answer is 0.
LRESULT NotifyParent(const Window& control, NMHDR& header) {
  header.hwndFrom = control.handle;
  header.idFrom = static_cast<UINT_PTR>(control.id);
  if (control.parent == nullptr) return 0;
  return SendMessageW(control.parent, WM_NOTIFY, static_cast<WPARAM>(control.id),
                      reinterpret_cast<LPARAM>(&header));
}

void Invalidate(Window& window) {
  window.invalid = true;
}

void PaintPending() {
  for (int round = 0; round < kMaxPaintRounds; ++round) {
    // Handles are collected before any painting because a WM_PAINT handler may create or destroy
    // windows, which would change the map during the loop.
    std::vector<HWND> marked;
    for (const auto& [key, window] : Windows()) {
      if (window->invalid && IsWindowVisible(window->handle)) marked.push_back(window->handle);
    }
    if (marked.empty()) return;
    for (HWND handle : marked) {
      Window* window = Find(handle);
      // An earlier paint in the same round may have destroyed this window or already painted it.
      // Invisible windows stay invalid and are painted in a later pass once shown.
      if (window == nullptr || !window->invalid) continue;
      window->invalid = false;
      SendMessageW(handle, WM_PAINT, 0, 0);
    }
  }
}

// Every window up the parent chain must be visible and enabled. An unknown handle answers false.
bool Usable(HWND window) {
  for (Window* w = Find(window); w != nullptr; w = Find(w->parent)) {
    if ((w->style & WS_VISIBLE) == 0 || (w->style & WS_DISABLED) != 0) return false;
  }
  return Find(window) != nullptr;
}

// Handlers run in the order they were added.
void RunIdleHandlers() {
  for (auto handler : IdleHandlers()) handler();
}

}  // namespace winwindow

using winwindow::Find;
using winwindow::Window;

HWND CreateWindowExW(DWORD /*ex_style*/, LPCWSTR class_name, LPCWSTR text, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU id, HINSTANCE /*instance*/,
                     LPVOID /*param*/) {
  if (class_name == nullptr) return nullptr;
  const bool child = (style & WS_CHILD) != 0;
  // A child needs an existing parent; otherwise creation fails with nullptr. For a top-level
  // window, an unknown parent is dropped instead of stored as the owner.
  if (child && Find(parent) == nullptr) return nullptr;
  auto window = std::make_unique<Window>();
  window->class_name = class_name;
  window->proc = DefWindowProcW;
  const std::u16string folded = winpath::FoldCase(class_name);
  for (const auto& known : winwindow::kClasses) {
    if (winpath::FoldCase(known.name) == folded) {
      window->kind = known.kind;
      window->proc = known.proc;
    }
  }
  window->style = style;
  window->text = text != nullptr ? text : u"";
  window->rect = {x, y, x + width, y + height};
  if (child) {
    window->parent = parent;
    // For a child, the HMENU argument carries the control id as a pointer-sized number.
    window->id = static_cast<int>(reinterpret_cast<std::intptr_t>(id));
  } else {
    window->owner = Find(parent) != nullptr ? parent : nullptr;
  }
  const auto key = winwindow::next_handle++;
  HWND handle = reinterpret_cast<HWND>(key);
  window->handle = handle;
  // No message is sent during creation. The window starts invalid, so it gets its first WM_PAINT
  // from PaintPending once it and all its parents are visible.
  window->invalid = true;
  winwindow::Windows()[key] = std::move(window);
  if (child) Find(parent)->children.push_back(handle);
  return handle;
}

BOOL DestroyWindow(HWND window) {
  if (Find(window) == nullptr) return FALSE;
  // Raising the depth keeps every window buried during the tree walk in memory until the walk
  // ends. Called from inside a handler, the memory is freed only when the outermost message
  // returns.
  ++winwindow::dispatch_depth;
  winwindow::DestroyTree(window);
  if (--winwindow::dispatch_depth == 0) winwindow::Graveyard().clear();
  return TRUE;
}

BOOL IsWindow(HWND window) {
  return Find(window) != nullptr ? TRUE : FALSE;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* w = Find(window);
  // Sending to an unknown or destroyed handle answers 0 without calling any procedure.
  if (w == nullptr) return 0;
  ++winwindow::dispatch_depth;
  const LRESULT result = w->proc(window, message, wparam, lparam);
  if (--winwindow::dispatch_depth == 0) winwindow::Graveyard().clear();
  return result;
}

LRESULT CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Unlike SendMessageW, this does not check that the window still exists.
  if (proc == nullptr) return 0;
  ++winwindow::dispatch_depth;
  const LRESULT result = proc(window, message, wparam, lparam);
  if (--winwindow::dispatch_depth == 0) winwindow::Graveyard().clear();
  return result;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* w = Find(window);
  if (w == nullptr) return 0;
  switch (message) {
    case WM_SETTEXT:
      // A null text clears the window's text.
      w->text = lparam != 0 ? reinterpret_cast<LPCWSTR>(lparam) : u"";
      winwindow::Invalidate(*w);
      return TRUE;
    case WM_GETTEXT: {
      const std::size_t size = static_cast<std::size_t>(wparam);
      auto* buffer = reinterpret_cast<LPWSTR>(lparam);
      if (buffer == nullptr || size == 0) return 0;
      // At most size - 1 characters are copied, and the result is always terminated. For example,
      // "Hello" with size 4 gives "Hel" and answers 3.
      const std::size_t count = std::min(w->text.size(), size - 1);
      w->text.copy(buffer, count);
      buffer[count] = 0;
      return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    // BeginPaint clears the invalid mark, and EndPaint replaces the stored picture with the empty
    // recording.
    case WM_PAINT: {  // draws nothing, and is painted
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    default:
      return 0;
  }
}

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
  const Window* w = Find(window);
  if (w == nullptr) return 0;
  // General indexes are answered for any window. The DWLP_ indexes are answered only for dialogs,
  // and anything else answers 0.
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_ID:
      return w->id;
    case GWL_STYLE:
      return static_cast<LONG_PTR>(w->style);
    case GWLP_USERDATA:
      return w->user_data;
    default:
      break;
  }
  if (w->kind != winwindow::Kind::kDialog) return 0;
  switch (index) {
    case DWLP_MSGRESULT:
      return w->dialog.message_result;
    case DWLP_DLGPROC:
      return reinterpret_cast<LONG_PTR>(w->dialog.proc);
    case DWLP_USER:
      return w->dialog.user;
    default:
      return 0;
  }
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
  Window* w = Find(window);
  if (w == nullptr) return 0;
  // The previous value is read through GetWindowLongPtrW, so it is 0 for any index that getter
  // does not answer.
  const LONG_PTR previous = GetWindowLongPtrW(window, index);
  switch (index) {
    case GWLP_WNDPROC:
      // A zero procedure is ignored, but the old one is still returned.
      if (value != 0) w->proc = reinterpret_cast<WNDPROC>(value);
      return previous;
    case GWLP_ID:
      w->id = static_cast<int>(value);
      return previous;
    case GWL_STYLE:
      // Changing the style directly sends no WM_ENABLE or WM_SHOWWINDOW, unlike EnableWindow and
      // ShowWindow.
      w->style = static_cast<DWORD>(value);
      winwindow::Invalidate(*w);
      return previous;
    case GWLP_USERDATA:
      w->user_data = value;
      return previous;
    default:
      break;
  }
  // On a window that is not a dialog, a DWLP_ index stores nothing and answers 0.
  if (w->kind != winwindow::Kind::kDialog) return 0;
  switch (index) {
    case DWLP_MSGRESULT:
      w->dialog.message_result = value;
      break;
    case DWLP_DLGPROC:
      w->dialog.proc = reinterpret_cast<DLGPROC>(value);
      break;
    case DWLP_USER:
      w->dialog.user = value;
      break;
    default:
      return 0;
  }
  return previous;
}

HWND GetParent(HWND window) {
  const Window* w = Find(window);
  if (w == nullptr) return nullptr;
  // A child answers its parent and a top-level window answers its owner.
  return w->parent != nullptr ? w->parent : w->owner;
}

HWND GetWindow(HWND window, UINT relation) {
  const Window* w = Find(window);
  if (w == nullptr) return nullptr;
  // Only GW_CHILD and GW_HWNDNEXT are answered. Siblings follow in creation order, and a top-level
  // window has no next sibling.
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation != GW_HWNDNEXT) return nullptr;
  const Window* parent = Find(w->parent);
  if (parent == nullptr) return nullptr;
  const auto& siblings = parent->children;
  const auto at = std::find(siblings.begin(), siblings.end(), window);
  return at == siblings.end() || at + 1 == siblings.end() ? nullptr : *(at + 1);
}

int GetDlgCtrlID(HWND window) {
  const Window* w = Find(window);
  return w != nullptr ? w->id : 0;
}

int GetClassNameW(HWND window, LPWSTR buffer, int size) {
  const Window* w = Find(window);
  if (w == nullptr || buffer == nullptr || size <= 0) return 0;
  // The class name is returned as given at creation, not case-folded.
  const std::size_t count = std::min(w->class_name.size(), static_cast<std::size_t>(size - 1));
  w->class_name.copy(buffer, count);
  buffer[count] = 0;
  return static_cast<int>(count);
}

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
  if (Find(window) == nullptr) return FALSE;
  // Going through WM_SETTEXT lets a replaced window procedure see, or refuse, the change.
  return SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

int GetWindowTextW(HWND window, LPWSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  // The buffer is emptied first, so an unknown window leaves an empty string and answers 0.
  buffer[0] = 0;
  return static_cast<int>(SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(size),
                                       reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND window) {
  return static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL EnableWindow(HWND window, BOOL enable) {
  Window* w = Find(window);
  if (w == nullptr) return FALSE;
  const bool was_disabled = (w->style & WS_DISABLED) != 0;
  // When nothing changes, no message is sent and the window stays valid. The answer is always the
  // earlier disabled state: TRUE if the window was disabled.
  if (was_disabled == (enable == FALSE)) return was_disabled ? TRUE : FALSE;
  if (enable != FALSE) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
  }
  winwindow::Invalidate(*w);
  SendMessageW(window, WM_ENABLE, enable != FALSE ? TRUE : FALSE, 0);
  return was_disabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
  const Window* w = Find(window);
  return w != nullptr && (w->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int command) {
  Window* w = Find(window);
  if (w == nullptr) return FALSE;
  const bool was_visible = (w->style & WS_VISIBLE) != 0;
  // Every command other than SW_HIDE shows the window.
  const bool show = command != SW_HIDE;
  if (was_visible != show) {
    if (show) {
      w->style |= WS_VISIBLE;
    } else {
      w->style &= ~WS_VISIBLE;
    }
    SendMessageW(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (show) {
      // The children are invalidated too, so the whole tree is repainted once shown.
      for (HWND child : w->children) InvalidateRect(child, nullptr, TRUE);
      winwindow::Invalidate(*w);
    }
  }
  return was_visible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
  const Window* w = Find(window);
  if (w == nullptr) return FALSE;
  // A window counts as visible only if it and every parent above it carry WS_VISIBLE.
  for (; w != nullptr; w = Find(w->parent)) {
    if ((w->style & WS_VISIBLE) == 0) return FALSE;
  }
  return TRUE;
}

HWND SetFocus(HWND window) {
  // nullptr clears the focus. An unknown handle is refused with nullptr and leaves the focus
  // unchanged.
  if (window != nullptr && Find(window) == nullptr) return nullptr;
  const HWND previous = Find(winwindow::focus) != nullptr ? winwindow::focus : nullptr;
  if (previous == window) return previous;
  // The new focus is stored before the messages are sent, so their handlers already see it through
  // GetFocus.
  winwindow::focus = window;
  if (previous != nullptr) {
    SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  }
  if (window != nullptr) {
    SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  }
  return previous;
}

HWND GetFocus() {
  return Find(winwindow::focus) != nullptr ? winwindow::focus : nullptr;
}

// The rectangle and the erase flag are ignored; the whole window becomes invalid.
BOOL InvalidateRect(HWND window, const RECT* /*rect*/, BOOL /*erase*/) {
  Window* w = Find(window);
  if (w == nullptr) return FALSE;
  winwindow::Invalidate(*w);
  return TRUE;
}

BOOL UpdateWindow(HWND window) {
  Window* w = Find(window);
  if (w == nullptr) return FALSE;
  // Only this window is painted; its children wait for PaintPending.
  if (w->invalid && IsWindowVisible(window)) {
    w->invalid = false;
    SendMessageW(window, WM_PAINT, 0, 0);
  }
  return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  const Window* w = Find(window);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = {0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
  const Window* w = Find(window);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = w->rect;
  // Each parent's left and top are added in turn. For example, a child at (10, 20) inside a parent
  // at (100, 50) gives a left of 110 and a top of 70.
  for (const Window* parent = Find(w->parent); parent != nullptr; parent = Find(parent->parent)) {
    rect->left += parent->rect.left;
    rect->right += parent->rect.left;
    rect->top += parent->rect.top;
    rect->bottom += parent->rect.top;
  }
  return TRUE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  Window* w = Find(window);
  if (w == nullptr || paint == nullptr) return nullptr;
  // The mark is cleared before drawing, so anything the handler invalidates during the paint gets
  // a later round.
  w->invalid = false;
  paint->hdc = wingdi::CreateWindowDC(window);
  paint->fErase = FALSE;
  GetClientRect(window, &paint->rcPaint);
  return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
  if (paint == nullptr) return FALSE;
  // The recording is taken before the window is looked up, so it is collected even when the window
  // was destroyed during the paint.
  std::vector<DrawOp> drawn = wingdi::TakeRecording(paint->hdc);
  Window* w = Find(window);
  if (w == nullptr) return FALSE;
  w->picture = std::move(drawn);
  return TRUE;
}

std::vector<DrawOp> RecordedPaint(HWND window) {
  const Window* w = Find(window);
  // Answers a copy of the last finished paint, or an empty list for an unknown window.
  return w != nullptr ? w->picture : std::vector<DrawOp>();
}

std::vector<DrawOp> RecordedDropDownPaint(HWND window) {
  const Window* w = Find(window);
  return w != nullptr ? w->combo.list_picture : std::vector<DrawOp>();
}

void AddIdleHandler(void (*handler)()) {
  // Null handlers are ignored. A handler added twice runs twice, and none is ever removed.
  if (handler != nullptr) winwindow::IdleHandlers().push_back(handler);
}
