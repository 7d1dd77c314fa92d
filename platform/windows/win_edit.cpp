// Single-line edit controls. They draw nothing of their own.
#include <algorithm>
#include <string>

#include "platform/windows/win_window.h"
#include "platform/windows/window_object.h"

namespace winwindow {
namespace {

// Every change of the text, by the program or by the person, is announced
// at once: EN_UPDATE before it is shown, EN_CHANGE after.
void Changed(Window& edit) {
  // Both notices are sent at once, one after the other, as the comment above says.
  Invalidate(edit);
  NotifyParent(edit, EN_UPDATE);
  NotifyParent(edit, EN_CHANGE);
}

bool TakesInput(const Window& edit) {
  // Read-only and disabled edits refuse typing, Delete and paste; Home and End still move the
  // caret.
  return (edit.style & (WS_DISABLED | ES_READONLY)) == 0;
}

// Replaces the selection with `text` as far as the limit allows; the caret
// ends after what was put in. EN_MAXTEXT when something did not fit.
void ReplaceSelection(Window& edit, std::u16string_view text) {
  auto& e = edit.edit;
  // The room is counted after removing the selection. With limit 10, 8 characters and 2 selected,
  // 6 are kept and 4 fit, so pasting "abcdef" inserts "abcd" and sends EN_MAXTEXT.
  const std::size_t kept = edit.text.size() - (e.selection_end - e.selection_start);
  const std::size_t room = e.limit > kept ? e.limit - kept : 0;
  const std::u16string_view fitting = text.substr(0, std::min(room, text.size()));
  // With nothing fitting and no selection the text is untouched, and no EN_UPDATE or EN_CHANGE is
  // sent, though EN_MAXTEXT still is.
  if (!fitting.empty() || e.selection_end > e.selection_start) {
    edit.text.replace(e.selection_start, e.selection_end - e.selection_start, fitting);
    e.selection_start += fitting.size();
    e.selection_end = e.selection_start;
    Changed(edit);
  }
  if (fitting.size() < text.size()) NotifyParent(edit, EN_MAXTEXT);
}

void Delete(Window& edit, bool before_caret) {
  auto& e = edit.edit;
  // With a selection, Backspace and Delete both remove just the selection; without one they widen
  // it by one character toward their side first.
  if (e.selection_end == e.selection_start) {
    if (before_caret) {
      // Backspace at the start or Delete at the end changes nothing and sends no notices.
      if (e.selection_start == 0) return;
      --e.selection_start;
    } else {
      if (e.selection_end >= edit.text.size()) return;
      ++e.selection_end;
    }
  }
  edit.text.erase(e.selection_start, e.selection_end - e.selection_start);
  e.selection_end = e.selection_start;
  Changed(edit);
}

void Select(Window& edit, long start, long end) {
  const auto length = static_cast<long>(edit.text.size());
  if (start < 0) {  // removes the selection, keeping the caret
    edit.edit.selection_start = edit.edit.selection_end;
    return;
  }
  // An end of -1 or beyond the text means the end. For "hello", (5, 2) gives selection 2..5 and
  // (1, -1) gives 1..5.
  if (end < 0 || end > length) end = length;
  start = std::min(start, length);
  edit.edit.selection_start = static_cast<std::size_t>(std::min(start, end));
  edit.edit.selection_end = static_cast<std::size_t>(std::max(start, end));
}

}  // namespace

LRESULT EditProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* edit = Find(window);
  if (edit == nullptr) return 0;
  auto& e = edit->edit;
  switch (message) {
    case WM_SETTEXT:  // the program's text: the limit does not apply; the caret goes home
      edit->text = lparam != 0 ? reinterpret_cast<LPCWSTR>(lparam) : u"";
      e.selection_start = e.selection_end = 0;
      Changed(*edit);
      return TRUE;
    case EM_LIMITTEXT:
      // 0 asks for the largest limit this code gives.
      e.limit = wparam == 0 ? 0x7FFFFFFE : static_cast<std::size_t>(wparam);
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(e.limit);
    case EM_SETSEL:
      Select(*edit, static_cast<long>(static_cast<int>(wparam)),
             static_cast<long>(static_cast<int>(lparam)));
      return 0;
    case EM_GETSEL:
      if (wparam != 0) *reinterpret_cast<DWORD*>(wparam) = static_cast<DWORD>(e.selection_start);
      if (lparam != 0) *reinterpret_cast<DWORD*>(lparam) = static_cast<DWORD>(e.selection_end);
      // The packed result keeps only the low 16 bits of each end; the pointers get the full
      // values.
      return MAKELONG(static_cast<WORD>(e.selection_start), static_cast<WORD>(e.selection_end));
    case EM_SCROLLCARET:
      return TRUE;
    case WM_CHAR:
      if (!TakesInput(*edit)) return 0;
      if (wparam == VK_BACK) {
        Delete(*edit, true);
      } else if (wparam >= 0x20) {
        const char16_t typed = static_cast<char16_t>(wparam);
        ReplaceSelection(*edit, std::u16string_view(&typed, 1));
      }
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_DELETE && TakesInput(*edit)) Delete(*edit, false);
      // Home and End drop any selection and leave only the caret at that end.
      if (wparam == VK_HOME) e.selection_start = e.selection_end = 0;
      if (wparam == VK_END) e.selection_start = e.selection_end = edit->text.size();
      return 0;
    case kInputPaste:
      if (TakesInput(*edit) && lparam != 0) {
        // lparam points to a std::u16string. Unlike WM_SETTEXT, pasted text replaces the selection
        // and obeys the limit.
        ReplaceSelection(*edit, *reinterpret_cast<const std::u16string*>(lparam));
      }
      return 0;
    case WM_SETFOCUS:
      Invalidate(*edit);
      NotifyParent(*edit, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      Invalidate(*edit);
      NotifyParent(*edit, EN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace winwindow
