// Runs the dialogs of the fixture module with a user who acts as the test
// says, and records every notification the dialog procedure hears.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/windows/dialog_on_screen.h"
#include "platform/windows/win_dialog.h"
#include "platform/windows/win_modules.h"
#include "platform/windows/win_user.h"
#include "platform/windows/win_window.h"
#include "tests/platform/windows/fixtures/dialog_ids.h"
#include "tests/platform/windows/test_support.h"

namespace testing_support {

// One message the dialog procedure heard, with the state of the control at
// that moment: a combo box's selection, a button's check, a slider's
// position; an edit's text.
struct Heard {
  Heard(UINT heard_message, int control_id, UINT notification, LRESULT control_state = 0,
        std::u16string control_text = {})
      : message(heard_message),
        id(control_id),
        code(notification),
        state(control_state),
        text(std::move(control_text)) {}

  UINT message;
  int id;
  UINT code;
  LRESULT state;
  std::u16string text;

  bool operator==(const Heard&) const = default;
};

inline void PrintTo(const Heard& heard, std::ostream* os) {
  *os << "{message 0x" << std::hex << heard.message << std::dec << ", id " << heard.id << ", code "
      << static_cast<int>(heard.code) << ", state " << heard.state << "}";
}

// Everything a recording dialog procedure heard, and what it should do
// when it hears something.
struct Recorder {
  std::vector<Heard> heard;
  std::function<void(HWND dialog, const Heard&)> on_heard;
  std::function<void(HWND dialog)> on_init;
  BOOL init_answer = TRUE;

  // The notifications only: WM_COMMAND, WM_NOTIFY, WM_HSCROLL, WM_DRAWITEM.
  std::vector<Heard> Of(int id) const {
    std::vector<Heard> of;
    for (const Heard& h : heard) {
      if (h.id == id) of.push_back(h);
    }
    return of;
  }
  std::vector<UINT> Codes(int id) const {
    std::vector<UINT> codes;
    for (const Heard& h : Of(id)) codes.push_back(h.code);
    return codes;
  }
};

inline Recorder* recorder = nullptr;

inline LRESULT ControlState(HWND control) {
  WCHAR name[64];
  GetClassNameW(control, name, 64);
  const std::u16string kind = name;
  if (kind == u"COMBOBOX") return SendMessageW(control, CB_GETCURSEL, 0, 0);
  if (kind == u"BUTTON") return SendMessageW(control, BM_GETCHECK, 0, 0);
  if (kind == u"msctls_trackbar32") return SendMessageW(control, TBM_GETPOS, 0, 0);
  return 0;
}

inline std::u16string ControlText(HWND control) {
  WCHAR text[256];
  GetWindowTextW(control, text, 256);
  return text;
}

inline INT_PTR RecordingDialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (recorder == nullptr) return FALSE;
  Heard heard{message, 0, 0};
  switch (message) {
    case WM_INITDIALOG:
      if (recorder->on_init) recorder->on_init(dialog);
      return recorder->init_answer;
    case WM_COMMAND: {
      heard.id = LOWORD(wparam);
      heard.code = HIWORD(wparam);
      HWND control = reinterpret_cast<HWND>(lparam);
      heard.state = ControlState(control);
      heard.text = ControlText(control);
      break;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      heard.id = static_cast<int>(header->idFrom);
      heard.code = header->code;
      heard.state = ControlState(header->hwndFrom);
      break;
    }
    case WM_HSCROLL:
      heard.id = GetDlgCtrlID(reinterpret_cast<HWND>(lparam));
      heard.code = LOWORD(wparam);
      heard.state = HIWORD(wparam);
      break;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      heard.id = static_cast<int>(item->CtlID);
      heard.code = item->itemState;
      heard.state = static_cast<int>(item->itemID);
      break;
    }
    default:
      return FALSE;
  }
  recorder->heard.push_back(heard);
  if (recorder->on_heard) recorder->on_heard(dialog, heard);
  // OK and Cancel end the dialog with their ids.
  if (message == WM_COMMAND && heard.code == BN_CLICKED &&
      (heard.id == IDOK || heard.id == IDCANCEL)) {
    EndDialog(dialog, heard.id);
  }
  return message == WM_COMMAND || message == WM_NOTIFY || message == WM_DRAWITEM;
}

// A person who does, in each modal dialog that opens, the next of the acts
// given, and answers message boxes with `box_answer`.
class ActingUser : public User {
 public:
  ActingUser() : previous_(SetUser(this)) {}
  ~ActingUser() override { SetUser(previous_); }

  int answer_message_box(const MessageBoxRequest& request) override {
    boxes.push_back(request);
    return box_answer;
  }
  void run_dialog(DialogOnScreen& dialog) override {
    ++dialogs_run;
    if (acts.empty()) return;
    auto act = std::move(acts.front());
    acts.pop_front();
    act(dialog);
  }

  std::deque<std::function<void(DialogOnScreen&)>> acts;
  std::vector<MessageBoxRequest> boxes;
  int box_answer = IDOK;
  int dialogs_run = 0;

 private:
  User* previous_;
};

// Loads the dialog fixture module and runs its dialogs.
class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    module_ = LoadLibraryW(FixturePath("dialog_module.dll").c_str());
    recorder = &record;
  }
  ~DialogTest() override {
    recorder = nullptr;
    FreeLibrary(module_);
  }

  // Runs `dialog` modally; `act` is what the person does in it.
  INT_PTR Run(std::function<void(DialogOnScreen&)> act, unsigned dialog = kControlsDialog,
              HWND owner = nullptr) {
    user.acts.push_back(std::move(act));
    return DialogBoxParamW(module_, MAKEINTRESOURCEW(dialog), owner, RecordingDialogProc, 0);
  }

  HMODULE module_ = nullptr;
  Recorder record;
  ActingUser user;
};

}  // namespace testing_support
