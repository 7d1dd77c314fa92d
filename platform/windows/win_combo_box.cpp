// Combo boxes. Every style is a list with a selection field; a combo box's
// own edit field is not part of the subset, so there is nothing to type into
// and no CBN_EDITCHANGE or CBN_EDITUPDATE is ever sent.
#include <algorithm>
#include <string>

#include "platform/windows/gdi_recording.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/win_window.h"
#include "platform/windows/window_object.h"

namespace winwindow {
namespace {

// Width kept on the right of the selection field for the drop button; the field ends this far
// before the edge.
constexpr int kDropButtonWidth = 17;
constexpr int kFieldInset = 3;

bool OwnerDrawn(const Window& combo) {
  return (combo.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

bool HasStrings(const Window& combo) {
  return !OwnerDrawn(combo) || (combo.style & CBS_HASSTRINGS) != 0;
}

// The low two style bits are compared with CBS_SIMPLE; every other kind has a list that Open and
// Close show and hide.
bool DropsDown(const Window& combo) {
  return (combo.style & 0x3) != CBS_SIMPLE;
}

int Count(const Window& combo) {
  return static_cast<int>(combo.combo.entries.size());
}

// CB_ERR (-1) is never valid, so a selection of "none" fails here like any index out of range.
bool Valid(const Window& combo, int index) {
  return index >= 0 && index < Count(combo);
}

// Entry `index`, which the caller has found Valid().
ComboEntry& EntryAt(Window& combo, int index) {
  return combo.combo.entries[static_cast<std::size_t>(index)];
}
const ComboEntry& EntryAt(const Window& combo, int index) {
  return combo.combo.entries[static_cast<std::size_t>(index)];
}

// An entry made by CB_ADDSTRING or CB_INSERTSTRING: its text, or for an
// owner-drawn combo box without strings the value that stands for it.
ComboEntry MakeEntry(const Window& combo, LPARAM lparam) {
  // An entry holds either text or data, never both at making. Without strings, lparam is kept as
  // the entry's value and its text stays empty.
  ComboEntry entry;
  if (HasStrings(combo)) {
    entry.text = lparam != 0 ? reinterpret_cast<LPCWSTR>(lparam) : u"";
  } else {
    entry.data = lparam;
  }
  return entry;
}

// The caller keeps `index` within 0..Count(). A selection at or after the insertion point moves
// down with its entry. For example, with selection 2 and an insert at 2 the selection becomes 3. A
// selection of -1 is never moved.
void Insert(Window& combo, int index, ComboEntry entry) {
  auto& c = combo.combo;
  c.entries.insert(c.entries.begin() + index, std::move(entry));
  if (c.selection >= index) {
    ++c.selection;
    Invalidate(combo);
  }
}

// The first entry after `start` (-1: from the first) whose text begins with
// `text` (or equals it), ignoring case, searching on from the top when the
// end is reached. An empty text matches nothing.
int FindEntry(const Window& combo, int start, LPCWSTR text, bool exact) {
  if (text == nullptr || text[0] == 0) return CB_ERR;
  const std::u16string wanted = winpath::FoldCase(text);
  const int count = Count(combo);
  // A start out of range searches from entry 0. With 3 entries and start 1 the order is 2, 0, 1,
  // so the start entry itself is tried last.
  const int first = start >= 0 && start < count ? start + 1 : 0;
  // With no entries the loop never runs, so the modulo below never divides by zero.
  for (int n = 0; n < count; ++n) {
    const int i = (first + n) % count;
    // The comparison is on case-folded copies of both sides. With exact false, "ab" matches "Abc";
    // with exact true only "AB" or "ab" match.
    const std::u16string entry = winpath::FoldCase(EntryAt(combo, i).text);
    if (exact ? entry == wanted : entry.compare(0, wanted.size(), wanted) == 0) return i;
  }
  return CB_ERR;
}

void Select(Window& combo, int index) {
  // Every index that is not valid, not only -1, leaves no selection.
  combo.combo.selection = Valid(combo, index) ? index : CB_ERR;
  Invalidate(combo);
}

void DrawEntry(Window& combo, HDC dc, int index, UINT state, const RECT& rect) {
  const Window& c = combo;
  // An owner-drawn combo box draws nothing itself. The parent gets WM_DRAWITEM with the entry's
  // data as item data, or 0 for index -1 (nothing selected).
  if (OwnerDrawn(c)) {
    DRAWITEMSTRUCT item{ODT_COMBOBOX,
                        static_cast<UINT>(c.id),
                        static_cast<UINT>(index),
                        ODA_DRAWENTIRE,
                        state,
                        c.handle,
                        dc,
                        rect,
                        Valid(c, index) ? static_cast<UINT_PTR>(EntryAt(c, index).data) : 0};
    if (c.parent != nullptr) {
      SendMessageW(c.parent, WM_DRAWITEM, static_cast<WPARAM>(c.id),
                   reinterpret_cast<LPARAM>(&item));
    }
  } else if (Valid(c, index)) {
    const std::u16string& text = EntryAt(c, index).text;
    ExtTextOutW(dc, rect.left, rect.top, ETO_OPAQUE | ETO_CLIPPED, &rect, text.c_str(),
                static_cast<UINT>(text.size()), nullptr);
  }
}

// The selection field: the entry selected, or -1 when there is none.
void PaintField(Window& combo) {
  PAINTSTRUCT paint;
  BeginPaint(combo.handle, &paint);
  const LONG width = combo.rect.right - combo.rect.left;
  // With a width of 100 the field spans 3..80 across. When the window is narrower than the inset
  // plus the button, the right edge is clamped to the left so the rectangle never turns inside
  // out.
  const RECT field{kFieldInset, kFieldInset,
                   std::max<LONG>(kFieldInset, width - kFieldInset - kDropButtonWidth),
                   kFieldInset + combo.combo.item_height};
  UINT state = ODS_COMBOBOXEDIT;
  if ((combo.style & WS_DISABLED) != 0) state |= ODS_DISABLED;
  // While the list is open the focus is shown in the list, not in the field.
  if (GetFocus() == combo.handle && !combo.combo.dropped) state |= ODS_SELECTED | ODS_FOCUS;
  DrawEntry(combo, paint.hdc, combo.combo.selection, state, field);
  EndPaint(combo.handle, &paint);
}

// The open drop-down list draws every entry, the selected one highlighted.
void PaintList(Window& combo) {
  HDC dc = wingdi::CreateWindowDC(combo.handle);
  const LONG width = combo.rect.right - combo.rect.left;
  const int height = combo.combo.item_height;
  for (int i = 0; i < Count(combo); ++i) {
    // WM_DRAWITEM runs parent code that may destroy the combo box; the loop stops once the handle
    // no longer finds a window.
    if (Find(combo.handle) == nullptr) break;
    // Entries are stacked from the top, each item_height tall; entry 2 with height 16 spans
    // 32..48.
    const RECT rect{0, i * height, width, (i + 1) * height};
    DrawEntry(combo, dc, i, i == combo.combo.selection ? ODS_SELECTED | ODS_FOCUS : 0, rect);
  }
  combo.combo.list_picture = wingdi::TakeRecording(dc);
}

void Open(Window& combo) {
  // A second Open while open, or any Open on a CBS_SIMPLE box, does nothing and sends no
  // CBN_DROPDOWN.
  if (combo.combo.dropped || !DropsDown(combo)) return;
  // dropped is set before CBN_DROPDOWN so the parent sees CB_GETDROPPEDSTATE TRUE while handling
  // it.
  combo.combo.dropped = true;
  Invalidate(combo);
  NotifyParent(combo, CBN_DROPDOWN);
  // The parent may have destroyed the box or closed the list from CBN_DROPDOWN; the list is
  // painted only when neither happened.
  if (Find(combo.handle) != nullptr && combo.combo.dropped) PaintList(combo);
}

void Close(Window& combo, bool chosen) {
  if (!combo.combo.dropped) return;
  // Clearing dropped first makes a Close re-entered from the notifications below return at once.
  combo.combo.dropped = false;
  Invalidate(combo);
  NotifyParent(combo, chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
  NotifyParent(combo, CBN_CLOSEUP);
}

// The person opens the list and clicks an entry: the selection is made
// before the list closes, so CBN_CLOSEUP finds it; CBN_SELCHANGE follows,
// also when the entry was selected already.
bool Choose(Window& combo, int index) {
  SetFocus(combo.handle);
  Open(combo);
  // An invalid index opens and then cancels the list, so the parent sees CBN_DROPDOWN,
  // CBN_SELENDCANCEL and CBN_CLOSEUP and the selection stays.
  if (!Valid(combo, index)) {
    Close(combo, false);
    return false;
  }
  Select(combo, index);
  if (DropsDown(combo)) {
    Close(combo, true);
  } else {
    // A CBS_SIMPLE box has no list to close, so only the end-of-selection notice is sent.
    NotifyParent(combo, CBN_SELENDOK);
  }
  NotifyParent(combo, CBN_SELCHANGE);
  return true;
}

LRESULT CopyText(const Window& combo, int index, LPWSTR buffer) {
  // The result is the length without the terminator. The buffer gets the text and a terminator,
  // and the caller sizes it from CB_GETLBTEXTLEN plus one.
  if (!Valid(combo, index) || buffer == nullptr) return CB_ERR;
  const std::u16string& text = EntryAt(combo, index).text;
  text.copy(buffer, text.size());
  buffer[text.size()] = 0;
  return static_cast<LRESULT>(text.size());
}

}  // namespace

LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* combo = Find(window);
  if (combo == nullptr) return 0;
  auto& c = combo->combo;
  // wparam is cut to int, so (WPARAM)-1 arrives as -1 for the messages that take it as "none" or
  // "from the first".
  const int index = static_cast<int>(wparam);
  switch (message) {
    case CB_ADDSTRING: {
      ComboEntry entry = MakeEntry(*combo, lparam);
      int at = Count(*combo);
      // Sorting applies only to entries with text. The new entry goes before the first entry whose
      // folded text is greater, so it follows any equal ones. Adding "B" to "a", "b" places it at
      // 2.
      if ((combo->style & CBS_SORT) != 0 && HasStrings(*combo)) {
        const std::u16string key = winpath::FoldCase(entry.text);
        at = static_cast<int>(
            std::find_if(c.entries.begin(), c.entries.end(),
                         [&](const ComboEntry& e) { return winpath::FoldCase(e.text) > key; }) -
            c.entries.begin());
      }
      Insert(*combo, at, std::move(entry));
      return at;
    }
    case CB_INSERTSTRING: {
      // CB_INSERTSTRING never sorts, even with CBS_SORT; -1 appends.
      const int at = index == -1 ? Count(*combo) : index;
      if (at < 0 || at > Count(*combo)) return CB_ERR;
      Insert(*combo, at, MakeEntry(*combo, lparam));
      return at;
    }
    case CB_DELETESTRING:
      if (!Valid(*combo, index)) return CB_ERR;
      c.entries.erase(c.entries.begin() + index);
      if (c.selection == index) {
        c.selection = CB_ERR;
      } else if (c.selection > index) {
        --c.selection;
      }
      Invalidate(*combo);
      // Answers the count left. A selection after the removed entry moves up with it; deleting the
      // selected entry leaves none.
      return Count(*combo);
    case CB_RESETCONTENT:
      c.entries.clear();
      c.selection = CB_ERR;
      Invalidate(*combo);
      return CB_OKAY;
    case CB_GETCOUNT:
      return Count(*combo);
    case CB_GETCURSEL:
      return c.selection;
    case CB_SETCURSEL:  // an index out of range clears the selection
      Select(*combo, index);
      return c.selection;
    case CB_GETLBTEXT:
      return CopyText(*combo, index, reinterpret_cast<LPWSTR>(lparam));
    case CB_GETLBTEXTLEN:
      // Owner-drawn entries without strings have empty text and answer 0.
      return Valid(*combo, index) ? static_cast<LRESULT>(EntryAt(*combo, index).text.size())
                                  : CB_ERR;
    case CB_SETITEMDATA:
      if (!Valid(*combo, index)) return CB_ERR;
      EntryAt(*combo, index).data = lparam;
      return CB_OKAY;
    case CB_GETITEMDATA:
      // For entries without strings this is also the value given to CB_ADDSTRING or
      // CB_INSERTSTRING.
      return Valid(*combo, index) ? EntryAt(*combo, index).data : CB_ERR;
    case CB_FINDSTRING:
      return FindEntry(*combo, index, reinterpret_cast<LPCWSTR>(lparam), false);
    case CB_FINDSTRINGEXACT:
      return FindEntry(*combo, index, reinterpret_cast<LPCWSTR>(lparam), true);
    case CB_SELECTSTRING: {  // no match leaves the selection as it was
      // The search is by prefix and starts after `index`, as CB_FINDSTRING does.
      const int found = FindEntry(*combo, index, reinterpret_cast<LPCWSTR>(lparam), false);
      if (found != CB_ERR) Select(*combo, found);
      return found;
    }
    case CB_SHOWDROPDOWN:
      if (wparam != 0) {
        Open(*combo);
      } else {
        Close(*combo, false);
      }
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return c.dropped ? TRUE : FALSE;
    case CB_SETITEMHEIGHT:
      // Heights are taken only from 1 to 255; anything else leaves item_height as it was.
      if (lparam <= 0 || lparam > 255) return CB_ERR;
      c.item_height = static_cast<int>(lparam);
      Invalidate(*combo);
      return CB_OKAY;
    case CB_GETITEMHEIGHT:
      return c.item_height;
    // Accepted with no effect, as there is no edit field to limit.
    case CB_LIMITTEXT:
      return TRUE;
    // There is no edit field to hold set text, so WM_SETTEXT always fails; the text shown is
    // always the selected entry's.
    case WM_SETTEXT:
      return CB_ERR;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<LPWSTR>(lparam);
      if (buffer == nullptr || wparam == 0) return 0;
      const std::u16string text =
          Valid(*combo, c.selection) ? EntryAt(*combo, c.selection).text : u"";
      // wparam counts the terminator. With wparam 4 and "Hello" selected, "Hel" is copied and 3
      // answered.
      const std::size_t count = std::min(text.size(), static_cast<std::size_t>(wparam) - 1);
      text.copy(buffer, count);
      buffer[count] = 0;
      return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
      return Valid(*combo, c.selection)
                 ? static_cast<LRESULT>(EntryAt(*combo, c.selection).text.size())
                 : 0;
    case kInputChooseEntry:
      return Choose(*combo, index) ? TRUE : FALSE;
    case WM_SETFOCUS:
      Invalidate(*combo);
      NotifyParent(*combo, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // Losing the focus cancels an open list before CBN_KILLFOCUS is sent.
      Close(*combo, false);
      Invalidate(*combo);
      NotifyParent(*combo, CBN_KILLFOCUS);
      return 0;
    case WM_PAINT:
      PaintField(*combo);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace winwindow
