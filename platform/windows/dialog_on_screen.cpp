#include "platform/windows/dialog_on_screen.h"

#include <cstdio>
#include <string>

#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_dialog.h"
#include "platform/windows/win_user.h"
#include "platform/windows/win_window.h"
#include "platform/windows/window_object.h"

using winwindow::Find;
using winwindow::Kind;
using winwindow::Window;

namespace {

// Button names come from the style's type bits, and any type not listed, the default push button
// included, reads as a push button; controls(), find_control and DescribeDialog compare against
// these exact names.
std::u16string KindName(const Window& w) {
  switch (w.kind) {
    case Kind::kButton:
      switch (w.style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
          return u"check box";
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
          return u"radio button";
        case BS_GROUPBOX:
          return u"group box";
        default:
          return u"push button";
      }
    case Kind::kEdit:
      return u"edit";
    case Kind::kComboBox:
      return u"combo box";
    case Kind::kTrackbar:
      return u"slider";
    case Kind::kStatic:
      return u"static";
    default:
      return u"window";
  }
}

// Drops each '&' that has a character after it and keeps that character: "Save &As" gives "Save
// As", "A&&B" gives "A&B", and a trailing '&' stays.
std::u16string WithoutMnemonics(std::u16string_view text) {
  std::u16string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

// Quotes and backslashes get a backslash and a newline becomes \n, so a control's text stays on
// its one line of DescribeDialog.
std::string Quoted(std::u16string_view text) {
  std::string quoted = "\"";
  for (char c : Utf8FromUtf16(text)) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (c == '\n') {
      quoted += "\\n";
      continue;
    }
    quoted += c;
  }
  return quoted + "\"";
}

// The person clicks into an edit, lets the screen settle (what the focus
// change repaints may set its text anew) and then selects all its text.
void SelectAllOf(HWND edit) {
  SetFocus(edit);
  winwindow::PaintPending();
  SendMessageW(edit, EM_SETSEL, 0, -1);
}

// Pads to at least six upper-case digits, so 31 gives 0x00001F; a negative value shows all 64
// bits, -1 as 0xFFFFFFFFFFFFFFFF.
std::string Hex(LONG_PTR value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%06llX", static_cast<unsigned long long>(value));
  return buffer;
}

}  // namespace

DialogOnScreen::DialogOnScreen(HWND dialog) : dialog_(dialog) {}

std::u16string DialogOnScreen::caption() const {
  const Window* w = Find(dialog_);
  return w != nullptr ? w->text : u"";
}

bool DialogOnScreen::ended() const {
  const Window* w = Find(dialog_);
  return w == nullptr || w->dialog.ended;
}

// One view per child handle, in the order the dialog's record keeps them; handles without a record
// are skipped, and check stays -1 except on check boxes and radio buttons.
std::vector<ControlView> DialogOnScreen::controls() const {
  std::vector<ControlView> views;
  const Window* dialog = Find(dialog_);
  if (dialog == nullptr) return views;
  for (HWND handle : dialog->children) {
    const Window* w = Find(handle);
    if (w == nullptr) continue;
    ControlView view;
    view.id = w->id;
    view.kind = KindName(*w);
    view.text = w->text;
    view.enabled = (w->style & WS_DISABLED) == 0;
    view.visible = IsWindowVisible(handle) != FALSE;
    view.focused = GetFocus() == handle;
    if (view.kind == u"check box" || view.kind == u"radio button") view.check = w->button.check;
    if (w->kind == Kind::kComboBox) {
      for (const auto& entry : w->combo.entries) {
        view.entries.push_back(entry.text);
        view.item_data.push_back(entry.data);
      }
      view.owner_drawn = (w->style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
      view.selection = w->combo.selection;
      // A combo box shows its selected entry, not its window text, and nothing when the selection
      // is -1.
      view.text = view.selection >= 0
                      ? w->combo.entries[static_cast<std::size_t>(view.selection)].text
                      : u"";
    }
    if (w->kind == Kind::kTrackbar) {
      view.minimum = w->trackbar.minimum;
      view.maximum = w->trackbar.maximum;
      view.position = w->trackbar.position;
    }
    views.push_back(std::move(view));
  }
  return views;
}

HWND DialogOnScreen::control(int id) const {
  return GetDlgItem(dialog_, id);
}

std::optional<int> DialogOnScreen::find_control(std::u16string_view text) const {
  // Both sides lose their mnemonics and are folded, so "&Ok" finds a control labelled "OK"; a
  // combo box matches on its selected entry.
  const std::u16string wanted = winpath::FoldCase(WithoutMnemonics(text));
  for (const ControlView& view : controls()) {
    if (winpath::FoldCase(WithoutMnemonics(view.text)) == wanted) return view.id;
  }
  return std::nullopt;
}

bool DialogOnScreen::dialog_usable() const {
  return !ended() && winwindow::Usable(dialog_);
}

// Every action starts here: null refuses it unless the dialog is usable, and `id` names a control
// whose Kind, compared as an int, is `kind` and which is itself usable.
HWND DialogOnScreen::usable_control(int id, int kind) const {
  if (!dialog_usable()) return nullptr;
  HWND handle = control(id);
  const Window* w = Find(handle);
  if (w == nullptr || static_cast<int>(w->kind) != kind || !winwindow::Usable(handle)) {
    return nullptr;
  }
  return handle;
}

bool DialogOnScreen::click(int id) {
  HWND button = usable_control(id, static_cast<int>(Kind::kButton));
  // Group boxes share the button kind, but a person cannot click them.
  if (button == nullptr || (Find(button)->style & BS_TYPEMASK) == BS_GROUPBOX) return false;
  SendMessageW(button, BM_CLICK, 0, 0);
  winwindow::PaintPending();
  return true;
}

bool DialogOnScreen::choose(int id, int position) {
  HWND combo = usable_control(id, static_cast<int>(Kind::kComboBox));
  if (combo == nullptr) return false;
  // The combo box's handler decides whether the entry is taken; the repaint runs either way.
  const bool chosen =
      SendMessageW(combo, winwindow::kInputChooseEntry, static_cast<WPARAM>(position), 0) != FALSE;
  winwindow::PaintPending();
  return chosen;
}

bool DialogOnScreen::choose(int id, std::u16string_view entry) {
  HWND combo = usable_control(id, static_cast<int>(Kind::kComboBox));
  if (combo == nullptr) return false;
  // Copied because the search needs a null-terminated string, which a string_view need not be;
  // start -1 searches from the first entry, and choose(id, position) checks the control again.
  const std::u16string text(entry);
  const int position = static_cast<int>(SendMessageW(
      combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str())));
  return position != CB_ERR && choose(id, position);
}

bool DialogOnScreen::type(int id, std::u16string_view text) {
  HWND edit = usable_control(id, static_cast<int>(Kind::kEdit));
  if (edit == nullptr) return false;
  SelectAllOf(edit);
  for (char16_t key : text) {
    // A key may disable or end the dialog or the edit, so both are checked before every key; a
    // refusal partway leaves the keys already typed.
    if (!dialog_usable() || !winwindow::Usable(edit)) return false;
    SendMessageW(edit, WM_CHAR, key, 0);
    winwindow::PaintPending();
  }
  return true;
}

bool DialogOnScreen::paste(int id, std::u16string_view text) {
  HWND edit = usable_control(id, static_cast<int>(Kind::kEdit));
  if (edit == nullptr) return false;
  SelectAllOf(edit);
  const std::u16string pasted(text);
  // lParam points at the std::u16string object itself, not at its characters; it lives until the
  // synchronous SendMessageW returns.
  SendMessageW(edit, winwindow::kInputPaste, 0, reinterpret_cast<LPARAM>(&pasted));
  winwindow::PaintPending();
  return true;
}

bool DialogOnScreen::erase(int id) {
  HWND edit = usable_control(id, static_cast<int>(Kind::kEdit));
  if (edit == nullptr) return false;
  SelectAllOf(edit);
  SendMessageW(edit, WM_KEYDOWN, VK_DELETE, 0);
  winwindow::PaintPending();
  return true;
}

bool DialogOnScreen::drag(int id, int position) {
  HWND slider = usable_control(id, static_cast<int>(Kind::kTrackbar));
  if (slider == nullptr) return false;
  const auto& t = Find(slider)->trackbar;
  // A position outside the range is refused rather than clamped.
  if (position < t.minimum || position > t.maximum) return false;
  SendMessageW(slider, winwindow::kInputDragThumb, static_cast<WPARAM>(position), 0);
  winwindow::PaintPending();
  return true;
}

bool DialogOnScreen::press_arrows(int id, int position) {
  HWND slider = usable_control(id, static_cast<int>(Kind::kTrackbar));
  if (slider == nullptr) return false;
  SetFocus(slider);
  winwindow::PaintPending();
  // One arrow press per pass, reading the record afresh because a handler may end the dialog,
  // change the range or move the thumb. From 3 to 5 takes two right presses, and a press that
  // leaves the position unmoved answers false instead of looping for ever.
  for (;;) {
    const Window* w = Find(slider);
    if (w == nullptr || !dialog_usable() || !winwindow::Usable(slider)) return false;
    const auto& t = w->trackbar;
    if (position < t.minimum || position > t.maximum) return false;
    if (t.position == position) return true;
    const WPARAM key = position > t.position ? VK_RIGHT : VK_LEFT;
    const int before = t.position;
    SendMessageW(slider, WM_KEYDOWN, key, 0);
    SendMessageW(slider, WM_KEYUP, key, 0);
    winwindow::PaintPending();
    const Window* after = Find(slider);
    if (after == nullptr || after->trackbar.position == before) return false;  // stuck
  }
}

bool DialogOnScreen::press_enter() {
  if (!dialog_usable()) return false;
  HWND focus = GetFocus();
  const Window* focused = Find(focus);
  // Types up to BS_DEFPUSHBUTTON are the plain and default push buttons; one focused directly in
  // the dialog goes through click and its checks.
  if (focused != nullptr && focused->parent == dialog_ && focused->kind == Kind::kButton &&
      (focused->style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON) {
    return click(focused->id);
  }
  const LRESULT answer = SendMessageW(dialog_, DM_GETDEFID, 0, 0);
  // DC_HASDEFID in the high word means the low word, read as a signed short, is the default id;
  // otherwise IDOK is used.
  const int id = HIWORD(static_cast<std::uintptr_t>(answer)) == DC_HASDEFID
                     ? static_cast<short>(LOWORD(static_cast<std::uintptr_t>(answer)))
                     : IDOK;
  HWND button = control(id);
  // A missing button still lets the command reach the dialog with a null handle; only a present
  // but unusable one refuses.
  if (button != nullptr && !winwindow::Usable(button)) return false;
  SendMessageW(dialog_, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
  winwindow::PaintPending();
  return true;
}

bool DialogOnScreen::press_escape() {
  if (!dialog_usable()) return false;
  HWND cancel = control(IDCANCEL);
  if (cancel != nullptr && !winwindow::Usable(cancel)) return false;
  SendMessageW(dialog_, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
               reinterpret_cast<LPARAM>(cancel));
  winwindow::PaintPending();
  return true;
}

bool DialogOnScreen::close() {
  if (!dialog_usable()) return false;
  SendMessageW(dialog_, WM_CLOSE, 0, 0);
  winwindow::PaintPending();
  return true;
}

// Lines read like `  12 check box "&Save" checked disabled`, keeping '&' marks. A slider shows "5
// in 0..10" instead of text, and an owner-drawn combo box adds each entry's item data in hex.
std::string DescribeDialog(const DialogOnScreen& dialog) {
  std::string text = "dialog " + Quoted(dialog.caption()) + "\n";
  for (const ControlView& view : dialog.controls()) {
    std::string line = "  " + std::to_string(view.id) + " " + Utf8FromUtf16(view.kind);
    if (view.kind == u"slider") {
      line += " " + std::to_string(view.position) + " in " + std::to_string(view.minimum) + ".." +
              std::to_string(view.maximum);
    } else {
      line += " " + Quoted(view.text);
    }
    if (view.kind == u"combo box") {
      line += " [";
      for (std::size_t i = 0; i < view.entries.size(); ++i) {
        if (i > 0) line += " | ";
        line += Utf8FromUtf16(view.entries[i]);
        if (view.owner_drawn) line += " = " + Hex(view.item_data[i]);
      }
      line += "]";
    }
    if (view.check >= 0) {
      // Any check value other than 0 or 1 reads as indeterminate.
      line += view.check == 0 ? " unchecked" : view.check == 1 ? " checked" : " indeterminate";
    }
    if (!view.enabled) line += " disabled";
    if (!view.visible) line += " hidden";
    if (view.focused) line += " focused";
    text += line + "\n";
  }
  return text;
}
