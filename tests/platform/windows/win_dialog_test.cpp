// Dialogs from templates and the modal loop in which the user acts.
#include <gtest/gtest.h>

#include "tests/platform/windows/dialog_test_support.h"

namespace {

using testing_support::DialogTest;
using testing_support::Heard;

TEST_F(DialogTest, TheTemplateMakesTheControlsInTabOrderAndTheFocusGoesToTheFirstTabStop) {
  Run([&](DialogOnScreen& d) {
    EXPECT_EQ(d.caption(), u"Controls");
    const std::vector<ControlView> controls = d.controls();
    // The controls come back in template order, so each index matches a template entry.
    ASSERT_EQ(controls.size(), 16u);
    EXPECT_EQ(controls[0].kind, u"static");
    EXPECT_EQ(controls[1].id, kEdit);
    EXPECT_EQ(controls[2].text, u"start");
    EXPECT_EQ(controls[5].kind, u"check box");
    EXPECT_EQ(controls[7].kind, u"radio button");
    EXPECT_EQ(controls[10].kind, u"slider");
    EXPECT_FALSE(controls[12].enabled);
    EXPECT_FALSE(controls[13].visible);
    EXPECT_EQ(GetFocus(), d.control(kEdit));
    RECT rect;
    GetClientRect(d.control(kSlider), &rect);  // 95 x 20 dialog units at 5,70
    // Each edge is converted and rounded on its own, so the width is 100*w/4 - 5*w/4 rather than
    // 95*w/4, and the height is worked out the same way.
    EXPECT_EQ(rect.right, 100 * kFontCharWidth / 4 - 5 * kFontCharWidth / 4);
    EXPECT_EQ(rect.bottom, (70 + 20) * kFontHeight / 8 - 70 * kFontHeight / 8);
    EXPECT_EQ(d.find_control(u"auto"), kAutoCheck);  // without its '&', ignoring case
    EXPECT_FALSE(d.find_control(u"nothing"));
    d.close();
  });
}

TEST_F(DialogTest, AFalseInitAnswerLeavesTheFocusAlone) {
  // The procedure answers WM_INITDIALOG with FALSE, so the dialog sets no focus.
  record.init_answer = FALSE;
  Run([&](DialogOnScreen& d) {
    EXPECT_EQ(GetFocus(), nullptr);
    d.close();
  });
}

TEST_F(DialogTest, TheDialogEndsWithTheValueGivenAndIsThenDestroyed) {
  HWND seen = nullptr;
  // EndDialog inside the act ends the loop once the act returns, and Run gives back 42.
  EXPECT_EQ(Run([&](DialogOnScreen& d) {
              seen = d.window();
              EndDialog(d.window(), 42);
              EXPECT_TRUE(d.ended());
              EXPECT_FALSE(d.click(kPress));  // nothing can be done in an ended dialog
            }),
            42);
  // After the run the window no longer exists.
  EXPECT_FALSE(IsWindow(seen));
}

TEST_F(DialogTest, ADialogLeftOpenIsClosedAsWithItsCloseBox) {
  // With nothing done, the dialog is closed as by its close box: the procedure hears IDCANCEL
  // clicked, and the run answers IDCANCEL.
  EXPECT_EQ(Run([](DialogOnScreen&) {}), IDCANCEL);
  EXPECT_EQ(record.Of(IDCANCEL),
            (std::vector<Heard>{{WM_COMMAND, IDCANCEL, BN_CLICKED, 0, u"Cancel"}}));

  User* previous = SetUser(nullptr);  // nobody at the screen: the same
  EXPECT_EQ(DialogBoxParamW(module_, MAKEINTRESOURCEW(kInnerDialog), nullptr,
                            testing_support::RecordingDialogProc, 0),
            IDCANCEL);
  SetUser(previous);
}

TEST_F(DialogTest, EnterPressesTheFocusedOrTheDefaultButtonAndEscapeCancels) {
  // Enter presses the default button and Escape cancels. With the focus on kPress, Enter clicks
  // that button instead, and the dialog stays open.
  EXPECT_EQ(Run([](DialogOnScreen& d) { EXPECT_TRUE(d.press_enter()); }), IDOK);
  EXPECT_EQ(Run([](DialogOnScreen& d) { EXPECT_TRUE(d.press_escape()); }), IDCANCEL);
  record.heard.clear();
  Run([&](DialogOnScreen& d) {
    SetFocus(d.control(kPress));
    EXPECT_TRUE(d.press_enter());
    EXPECT_FALSE(d.ended());
    d.close();
  });
  EXPECT_EQ(record.Codes(kPress), std::vector<UINT>{BN_CLICKED});
}

TEST_F(DialogTest, TheOwnerAndAnOuterDialogCannotBeUsedWhileAModalDialogRuns) {
  HWND owner = CreateWindowExW(0, u"Frame", u"Host", WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                               nullptr, nullptr);
  // A click on kPress in the outer dialog runs the inner dialog from inside the notification.
  record.on_heard = [&](HWND dialog, const Heard& h) {
    if (h.id == kPress && h.code == BN_CLICKED) {
      DialogBoxParamW(module_, MAKEINTRESOURCEW(kInnerDialog), dialog,
                      testing_support::RecordingDialogProc, 0);
    }
  };
  HWND outer = nullptr;
  // Acts are taken in order, one per modal dialog run: the first for the outer dialog, the second
  // for the inner one.
  user.acts.push_back([&](DialogOnScreen& d) {
    outer = d.window();
    // The owner is disabled while its modal dialog runs.
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_TRUE(d.click(kPress));  // opens the inner dialog
    // Once the inner dialog has ended, the outer dialog is enabled again.
    EXPECT_TRUE(IsWindowEnabled(d.window()));
    d.close();
  });
  user.acts.push_back([&](DialogOnScreen& inner) {
    EXPECT_EQ(GetActiveWindow(), inner.window());
    EXPECT_FALSE(IsWindowEnabled(outer));
    // A click on the disabled outer dialog is refused.
    EXPECT_FALSE(DialogOnScreen(outer).click(kAutoCheck));
    EXPECT_TRUE(inner.type(kEdit, u"x"));
    EXPECT_TRUE(inner.press_enter());
  });
  // The outer act closes its dialog, hence IDCANCEL; afterwards the owner is enabled again and no
  // window is active.
  EXPECT_EQ(DialogBoxParamW(module_, MAKEINTRESOURCEW(kControlsDialog), owner,
                            testing_support::RecordingDialogProc, 0),
            IDCANCEL);
  EXPECT_EQ(user.dialogs_run, 2);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), nullptr);
  DestroyWindow(owner);
}

TEST_F(DialogTest, AMissingTemplateMakesNoDialog) {
  // No template 999 exists: the modal call answers -1, the modeless call nullptr, and no act is
  // taken.
  EXPECT_EQ(DialogBoxParamW(module_, MAKEINTRESOURCEW(999), nullptr,
                            testing_support::RecordingDialogProc, 0),
            -1);
  EXPECT_EQ(CreateDialogParamW(module_, MAKEINTRESOURCEW(999), nullptr,
                               testing_support::RecordingDialogProc, 0),
            nullptr);
  EXPECT_EQ(user.dialogs_run, 0);
}

TEST_F(DialogTest, AModelessDialogLivesUntilItIsDestroyed) {
  HWND dialog = CreateDialogParamW(module_, MAKEINTRESOURCEW(kInnerDialog), nullptr,
                                   testing_support::RecordingDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindowVisible(dialog));  // its template does not make it visible
  ShowWindow(dialog, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(dialog));
  SetDlgItemTextW(dialog, kEdit, u"still here");
  WCHAR text[32];
  // The count leaves out the terminator: ten characters.
  EXPECT_EQ(GetDlgItemTextW(dialog, kEdit, text, 32), 10u);
  // On a modeless dialog, EndDialog only hides it; the window lasts until DestroyWindow.
  EndDialog(dialog, IDOK);
  EXPECT_FALSE(IsWindowVisible(dialog));
  EXPECT_TRUE(IsWindow(dialog));
  EXPECT_TRUE(DestroyWindow(dialog));
  EXPECT_FALSE(IsWindow(dialog));
  // dialogs_run stays 0, because the user is asked to act only in modal runs.
  EXPECT_EQ(user.dialogs_run, 0);
}

}  // namespace
