// A modal dialog as the person at the screen sees it, and what the person
// can do in it. Each action is refused (answers false) when the person could
// not do it: no such control, a control of another kind, a disabled or
// hidden control, a dialog that is disabled (another dialog is open over it)
// or has ended, or an entry or position the control does not offer. After
// each action the dialog repaints what waits, as the message loop would.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

struct ControlView {
  int id = 0;
  std::u16string kind;  // "push button", "check box", "radio button", "group box", "static",
                        // "edit", "combo box", "slider", "window"
  std::u16string text;  // an edit's text; a combo box's selected entry
  bool enabled = false;
  bool visible = false;
  bool focused = false;
  int check = -1;  // check boxes and radio buttons: 0, 1 or 2
  std::vector<std::u16string> entries;
  std::vector<LONG_PTR> item_data;
  bool owner_drawn = false;
  int selection = -1;
  int minimum = 0;  // sliders
  int maximum = 0;
  int position = 0;
};

class DialogOnScreen {
 public:
  explicit DialogOnScreen(HWND dialog);

  HWND window() const { return dialog_; }
  std::u16string caption() const;
  bool ended() const;
  // Every control, in tab order.
  std::vector<ControlView> controls() const;
  HWND control(int id) const;
  // The id of the first control whose text, without its '&' marks, equals
  // `text` ignoring case.
  std::optional<int> find_control(std::u16string_view text) const;

  // Clicks a button, check box or radio button.
  bool click(int id);
  // Opens a combo box's list and clicks the entry at `position`, or the
  // first entry whose text equals `entry` ignoring case.
  bool choose(int id, int position);
  bool choose(int id, std::u16string_view entry);
  // Clicks into an edit, selects all its text once the screen has settled,
  // and types `text` over it key by key; a backspace is typed as '\b'. Keys
  // the edit refuses are lost; each key lands where the caret then is.
  bool type(int id, std::u16string_view text);
  // As type, but pastes `text` at once.
  bool paste(int id, std::u16string_view text);
  // Selects all of an edit's text as type does and deletes it.
  bool erase(int id);
  // Drags a slider's thumb to `position` with the mouse and lets it go.
  bool drag(int id, int position);
  // Moves a slider to `position` with the arrow keys.
  bool press_arrows(int id, int position);
  // Enter: the focused push button, else the default push button.
  bool press_enter();
  // Escape: IDCANCEL.
  bool press_escape();
  // The close box: WM_CLOSE.
  bool close();

 private:
  HWND usable_control(int id, int kind) const;
  bool dialog_usable() const;

  HWND dialog_;
};

// Every control's state, one line each, for a person to read (UTF-8).
std::string DescribeDialog(const DialogOnScreen& dialog);

#pragma GCC visibility pop
