// The scripted person: actions on whatever is open, in order.
#include "platform/windows/scripted_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/windows/win_common_dialogs.h"
#include "tests/platform/windows/dialog_test_support.h"

namespace {

using testing_support::Heard;

// CheckAction returns a value only for a malformed action. The accepted forms include a quoted
// label, an id with "#n" or a quoted entry, a signed drag amount and an empty quoted text.
// Rejected are an unknown verb, a missing or extra argument, a bad number or answer word, and an
// unclosed quote.
TEST(ScriptedUserActions, MalformedActionsAreNamed) {
  struct Case {
    const char* action;
    bool well_formed;
  };
  const Case cases[] = {
      {"click OK", true},
      {"click \"Reset To Defaults\"", true},
      {"select 1032 #2", true},
      {"select 1002 \"Pearl Photo\"", true},
      {"type 1036 \"\"", true},
      {"drag 1034 -30", true},
      {"answer Yes", true},
      {"pick cancel", true},
      {"file \"Z:\\tmp\\a b.px_\"", true},
      {"show", true},
      {"", false},
      {"wave 1", false},
      {"click", false},
      {"click 1 2", false},
      {"drag 1034 far", false},
      {"answer Maybe", false},
      {"pick seven", false},
      {"type 1036 \"open", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!ScriptedUser::CheckAction(c.action).has_value(), c.well_formed) << c.action;
  }
  // One malformed action rejects the whole script at construction, including the well-formed
  // action before it.
  ScriptedUser user({"click OK", "wave"});
  EXPECT_TRUE(user.failed());
  EXPECT_EQ(user.actions_left(), 0u);
}

class ScriptedUserTest : public testing_support::DialogTest {
 protected:
  // The script stands in as the User only for this one modal Controls dialog; the previous user is
  // restored afterwards.
  INT_PTR RunScript(ScriptedUser& script) {
    User* previous = SetUser(&script);
    const INT_PTR result = DialogBoxParamW(module_, MAKEINTRESOURCEW(kControlsDialog), nullptr,
                                           testing_support::RecordingDialogProc, 0);
    SetUser(previous);
    return result;
  }
};

// Actions are used in the order windows open. The first two act on Controls. "click Press" makes
// on_heard open a message box, the colour picker, the open-file dialog and Inner, each taking the
// next action. "type 10 inner" and "click OK" go to Inner, and the last three return to Controls.
TEST_F(ScriptedUserTest, AScriptActsOnWhateverIsOpenInTurn) {
  int box_answer = 0;
  int picked = 0;
  BOOL file_chosen = TRUE;
  std::u16string inner_text;
  // The script selects "beta gamma" in lower case, yet "show" reports "Beta Gamma", so entries
  // match without regard to case.
  record.on_init = [](HWND dialog) {
    for (const char16_t* entry : {u"Alpha", u"Beta Gamma"}) {
      SendDlgItemMessageW(dialog, kList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    }
  };
  // Inner shares RecordingDialogProc and the recorder with Controls; this flag keeps Inner's
  // notifications apart from those of Controls.
  bool inner_open = false;
  record.on_heard = [&](HWND dialog, const Heard& h) {
    if (inner_open) {
      if (h.id == kEdit && h.code == EN_CHANGE) inner_text = h.text;
      return;
    }
    if (h.id != kPress || h.code != BN_CLICKED) return;
    box_answer = MessageBoxW(dialog, u"Sure?", u"Question", MB_YESNO);
    picked = ShowColorPicker({5, 256});
    WCHAR file[260] = u"x.px_";
    OPENFILENAMEW open{};
    open.lpstrFile = file;
    open.nMaxFile = 260;
    file_chosen = GetOpenFileNameW(&open);
    inner_open = true;
    DialogBoxParamW(module_, MAKEINTRESOURCEW(kInnerDialog), dialog,
                    testing_support::RecordingDialogProc, 0);
    inner_open = false;
  };
  std::string shown;
  ScriptedUser script(
      {"type 10 \"hello world\"", "select 20 \"beta gamma\"", "click Press", "answer no", "pick 7",
       "file cancel", "type 10 inner", "click OK", "show", "drag 50 30", "click OK"},
      [&](const std::string& text) { shown += text; });
  EXPECT_EQ(RunScript(script), IDOK);
  EXPECT_FALSE(script.failed()) << script.error();
  EXPECT_EQ(script.actions_left(), 0u);
  EXPECT_EQ(box_answer, IDNO);
  EXPECT_EQ(picked, 7);
  EXPECT_FALSE(file_chosen);
  EXPECT_EQ(inner_text, u"inner");
  // Each "show" line gives the id, the kind, the text and then the state: a combo box's entries, a
  // button being disabled, hidden or unchecked, or a slider's position and range. At that point
  // the slider is still at 0, before "drag 50 30".
  EXPECT_NE(shown.find("dialog \"Controls\"\n"), std::string::npos);
  EXPECT_NE(shown.find("  10 edit \"hello world\"\n"), std::string::npos);
  EXPECT_NE(shown.find("  20 combo box \"Beta Gamma\" [Alpha | Beta Gamma]"), std::string::npos);
  EXPECT_NE(shown.find("  61 push button \"Disabled\" disabled\n"), std::string::npos);
  EXPECT_NE(shown.find("  62 push button \"Hidden\" hidden\n"), std::string::npos);
  EXPECT_NE(shown.find("  30 check box \"&Auto\" unchecked\n"), std::string::npos);
  EXPECT_NE(shown.find("  50 slider 0 in 0..100"), std::string::npos);
  const auto& transcript = script.transcript();
  // Each answer follows the window it answers.
  const std::vector<std::string> answered = {
      "click Press", "message box [Question] Sure?", "answer no",  "colour picker at 5",
      "pick 7",      "file dialog \"Open\"",         "file cancel"};
  // std::search requires the answered steps to appear contiguously, so each window's description
  // comes directly before its answer.
  EXPECT_NE(std::search(transcript.begin(), transcript.end(), answered.begin(), answered.end()),
            transcript.end());
  EXPECT_NE(std::find(transcript.begin(), transcript.end(), "dialog \"Inner\" ended"),
            transcript.end());
}

// "click 61" targets the disabled button. The script stops and names that action, "click OK" stays
// unused, and the dialog ends with IDCANCEL.
TEST_F(ScriptedUserTest, AnActionThatCannotBeDoneStopsTheScriptAndLeavesTheDialogToClose) {
  ScriptedUser script({"click Press", "click 61", "click OK"});
  EXPECT_EQ(RunScript(script), IDCANCEL);
  EXPECT_TRUE(script.failed());
  EXPECT_EQ(script.error(), "cannot do \"click 61\"");
  EXPECT_EQ(script.actions_left(), 1u);
}

// An answer given while no message box is open fails at once, and the dialog ends with IDCANCEL.
TEST_F(ScriptedUserTest, AnAnswerForNothingOpenStopsTheScript) {
  ScriptedUser script({"answer OK", "click OK"});
  EXPECT_EQ(RunScript(script), IDCANCEL);
  EXPECT_EQ(script.error(), "nothing is open for \"answer OK\"");
}

// Unanswered windows take their defaults: the message box's second default button gives IDNO, and
// the picker keeps its initial 5.
TEST_F(ScriptedUserTest, WhatTheScriptDoesNotAnswerGetsItsDefault) {
  int box_answer = 0;
  int picked = 0;
  record.on_heard = [&](HWND dialog, const Heard& h) {
    if (h.id != kPress || h.code != BN_CLICKED) return;
    box_answer = MessageBoxW(dialog, u"Sure?", u"Question", MB_YESNO | MB_DEFBUTTON2);
    picked = ShowColorPicker({5, 256});
  };
  ScriptedUser script({"click Press", "click Cancel"});
  EXPECT_EQ(RunScript(script), IDCANCEL);
  EXPECT_FALSE(script.failed());
  EXPECT_EQ(box_answer, IDNO);
  EXPECT_EQ(picked, 5);
}

}  // namespace
