// Push buttons, check boxes, radio buttons and group boxes. They draw
// nothing of their own.
#include <algorithm>

#include "platform/windows/win_window.h"
#include "platform/windows/window_object.h"

namespace winwindow {
namespace {

DWORD ButtonType(const Window& button) {
  return button.style & BS_TYPEMASK;
}

bool Checkable(DWORD type) {
  switch (type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return true;
    default:
      return false;
  }
}

bool ThreeState(DWORD type) {
  return type == BS_3STATE || type == BS_AUTO3STATE;
}

void SetCheck(Window& button, int check) {
  const int value = ThreeState(ButtonType(button)) ? std::clamp(check, 0, BST_INDETERMINATE)
                                                   : (check != 0 ? BST_CHECKED : BST_UNCHECKED);
  if (button.button.check == value) return;
  button.button.check = value;
  Invalidate(button);
}

// The group of a radio button: from the nearest sibling at or before it that
// starts a group (WS_GROUP) up to the next sibling that starts one.
void ClearRestOfGroup(const Window& button) {
  const Window* parent = Find(button.parent);
  if (parent == nullptr) return;
  const auto& siblings = parent->children;
  const auto self = std::find(siblings.begin(), siblings.end(), button.handle);
  if (self == siblings.end()) return;
  auto first = self;
  while (first != siblings.begin() && (Find(*first)->style & WS_GROUP) == 0) --first;
  auto last = self + 1;
  while (last != siblings.end() && (Find(*last)->style & WS_GROUP) == 0) ++last;
  for (auto it = first; it != last; ++it) {
    Window* other = Find(*it);
    if (*it != button.handle && other->kind == Kind::kButton &&
        ButtonType(*other) == BS_AUTORADIOBUTTON) {
      SetCheck(*other, BST_UNCHECKED);
    }
  }
}

// A click of the person: the button takes the focus; an automatic button
// changes its state; then the parent hears BN_CLICKED, also from a radio
// button that was checked already.
void Click(Window& button) {
  const DWORD type = ButtonType(button);
  if (type == BS_GROUPBOX || (button.style & WS_DISABLED) != 0) return;
  SetFocus(button.handle);
  switch (type) {
    case BS_AUTOCHECKBOX:
      SetCheck(button, button.button.check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
      break;
    case BS_AUTO3STATE:
      SetCheck(button, (button.button.check + 1) % 3);
      break;
    case BS_AUTORADIOBUTTON:
      SetCheck(button, BST_CHECKED);
      ClearRestOfGroup(button);
      break;
    default:
      break;
  }
  NotifyParent(button, BN_CLICKED);
}

}  // namespace

LRESULT ButtonProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* button = Find(window);
  if (button == nullptr) return 0;
  switch (message) {
    case BM_GETCHECK:
      return Checkable(ButtonType(*button)) ? button->button.check : BST_UNCHECKED;
    case BM_SETCHECK:
      if (Checkable(ButtonType(*button))) SetCheck(*button, static_cast<int>(wparam));
      return 0;
    case BM_CLICK:
      Click(*button);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate(*button);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace winwindow
