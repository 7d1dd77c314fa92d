// The rules of the controls that the dialogs depend on, each checked the way
// a dialog meets it: through its dialog procedure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/windows/dialog_test_support.h"

namespace {

using testing_support::DialogTest;
using testing_support::Heard;

// Keeps only the codes listed in `wanted`, in their order, so a check can pass over other
// notifications heard between them.
std::vector<UINT> Only(const std::vector<UINT>& codes, std::initializer_list<UINT> wanted) {
  std::vector<UINT> kept;
  for (UINT code : codes) {
    if (std::find(wanted.begin(), wanted.end(), code) != wanted.end()) kept.push_back(code);
  }
  return kept;
}

std::u16string Text(HWND window) {
  return testing_support::ControlText(window);
}

// Empties the combo box first, so its entries are exactly `entries`. The tests count on them
// keeping the given order, e.g. "Wider" at index 0.
void Fill(HWND combo, std::initializer_list<const char16_t*> entries) {
  SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  for (const char16_t* entry : entries) {
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
  }
}

// ---- Edits ----

TEST_F(DialogTest, EditAnnouncesEveryChangeAtOnceUpdateBeforeChange) {
  Run([&](DialogOnScreen& d) {
    HWND edit = d.control(kEdit);
    // Cleared after the dialog is up, so only what this step causes is counted.
    record.heard.clear();
    SetWindowTextW(edit, u"12");
    // Heard before SetWindowTextW returned, with the new text in place.
    ASSERT_EQ(record.Codes(kEdit), (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(record.Of(kEdit)[0].text, u"12");

    record.heard.clear();
    ASSERT_TRUE(d.type(kEdit, u"ab"));  // typing replaces the selected "12"
    // Each key gives one EN_UPDATE and then one EN_CHANGE, so two keys give the pair twice; any
    // other code heard while typing is dropped by Only.
    EXPECT_EQ(Only(record.Codes(kEdit), {EN_UPDATE, EN_CHANGE}),
              (std::vector<UINT>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    // At each EN_UPDATE the text is already the new one: "a" after the first key, "ab" after the
    // second.
    std::vector<std::u16string> seen;
    for (const Heard& h : record.Of(kEdit)) {
      if (h.code == EN_UPDATE) seen.push_back(h.text);
    }
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"a", u"ab"}));
    d.close();
  });
}

TEST_F(DialogTest, ProgramTextPutsTheCaretHomeAndTypingGoesOnThere) {
  // The procedure replaces a typed "0" by "1"; the next key lands before it.
  record.on_heard = [](HWND dialog, const Heard& h) {
    // The handler runs inside the notification, so "0" becomes "1" before typing goes on; the
    // caret is then at 0, and the "7" lands in front, giving "71".
    if (h.id == kEdit && h.code == EN_UPDATE && h.text == u"0") {
      SetDlgItemTextW(dialog, kEdit, u"1");
    }
  };
  Run([&](DialogOnScreen& d) {
    ASSERT_TRUE(d.type(kEdit, u"07"));
    EXPECT_EQ(Text(d.control(kEdit)), u"71");
    SetWindowTextW(d.control(kSecondEdit), u"abc");
    // Preset to 9 so the check shows EM_GETSEL wrote both; text set by the program leaves an empty
    // selection at 0.
    DWORD start = 9, end = 9;
    SendMessageW(d.control(kSecondEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 0u);
    d.close();
  });
}

TEST_F(DialogTest, TextLimitBindsTypingAndPastingButNotTheProgram) {
  Run([&](DialogOnScreen& d) {
    HWND edit = d.control(kEdit);
    SendMessageW(edit, EM_LIMITTEXT, 2, 0);
    record.heard.clear();
    // "1" and "2" fit, each with its EN_UPDATE; the third key is refused and brings EN_MAXTEXT
    // instead.
    ASSERT_TRUE(d.type(kEdit, u"123"));
    EXPECT_EQ(Text(edit), u"12");
    EXPECT_EQ(Only(record.Codes(kEdit), {EN_UPDATE, EN_MAXTEXT}),
              (std::vector<UINT>{EN_UPDATE, EN_UPDATE, EN_MAXTEXT}));

    // The limit does not hold against the program: all five characters stay.
    SetWindowTextW(edit, u"12345");
    EXPECT_EQ(Text(edit), u"12345");

    // The paste is cut to the two characters the limit allows.
    ASSERT_TRUE(d.paste(kEdit, u"abc"));  // over the whole text
    EXPECT_EQ(Text(edit), u"ab");
    ASSERT_TRUE(d.type(kEdit, u"x\b"));
    EXPECT_EQ(Text(edit), u"");
    d.close();
  });
}

TEST_F(DialogTest, DisabledOrHiddenControlsCannotBeUsed) {
  Run([&](DialogOnScreen& d) {
    EnableWindow(d.control(kEdit), FALSE);
    ShowWindow(d.control(kList), SW_HIDE);
    SendMessageW(d.control(kList), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"One"));
    // Cleared here so that the check below shows each refused action was heard by nobody, while
    // the disabled edit keeps its empty text.
    record.heard.clear();
    EXPECT_FALSE(d.type(kEdit, u"1"));
    EXPECT_FALSE(d.choose(kList, 0));
    EXPECT_FALSE(d.click(kDisabled));
    EXPECT_FALSE(d.click(kHidden));
    EXPECT_FALSE(d.drag(kEdit, 1));  // not a slider
    EXPECT_TRUE(record.heard.empty());
    EXPECT_EQ(Text(d.control(kEdit)), u"");

    // Once shown or enabled again, the same buttons respond, and the click is heard once.
    ShowWindow(d.control(kHidden), SW_SHOW);
    EnableWindow(d.control(kDisabled), TRUE);
    EXPECT_TRUE(d.click(kHidden));
    EXPECT_TRUE(d.click(kDisabled));
    EXPECT_EQ(record.Codes(kDisabled), std::vector<UINT>{BN_CLICKED});
    d.close();
  });
}

// ---- Combo boxes ----

TEST_F(DialogTest, SetCurSelOutOfRangeClearsTheSelection) {
  // Each case holds the index sent, CB_SETCURSEL's answer, and the selection afterwards.
  struct Case {
    int index;
    LRESULT answer;
    int selection;
  };
  // With three entries only 0 to 2 are valid; 3, -1 and -7 each answer CB_ERR and clear the
  // selection to -1.
  const Case cases[] = {{1, 1, 1}, {3, CB_ERR, -1}, {-1, CB_ERR, -1}, {0, 0, 0}, {-7, CB_ERR, -1}};
  Run([&](DialogOnScreen& d) {
    HWND list = d.control(kList);
    Fill(list, {u"A", u"B", u"C"});
    record.heard.clear();
    for (const Case& c : cases) {
      // Every case starts from entry 1, so a cleared selection can only come from the message
      // under test.
      SendMessageW(list, CB_SETCURSEL, 1, 0);
      EXPECT_EQ(SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(c.index), 0), c.answer)
          << c.index;
      EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), c.selection) << c.index;
    }
    EXPECT_TRUE(record.Of(kList).empty());  // the program's selections are not announced
    d.close();
  });
}

TEST_F(DialogTest, SelectStringTakesTheFirstEntryBeginningWithTheTextIgnoringCase) {
  struct Case {
    const char16_t* text;
    LRESULT answer;
    int selection;  // starting from entry 2
  };
  // Each search starts with entry 2 selected. "STAN" finds "Standard" ignoring case; "x" and the
  // empty text find nothing and leave entry 2 selected.
  const Case cases[] = {
      {u"wide", 0, 0},                                       // "Wider" comes first
      {u"STAN", 2, 2},   {u"Wide", 0, 0}, {u"", CB_ERR, 2},  // nothing, and the selection stays
      {u"x", CB_ERR, 2},
  };
  Run([&](DialogOnScreen& d) {
    HWND list = d.control(kList);
    Fill(list, {u"Wider", u"Wide", u"Standard"});
    for (const Case& c : cases) {
      SendMessageW(list, CB_SETCURSEL, 2, 0);
      // A start index of -1 searches the whole list from its first entry.
      EXPECT_EQ(SendMessageW(list, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(c.text)),
                c.answer);
      EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), c.selection);
    }
    d.close();
  });
}

TEST_F(DialogTest, ChoosingAnEntryClosesTheListWithTheSelectionMade) {
  Run([&](DialogOnScreen& d) {
    HWND list = d.control(kList);
    Fill(list, {u"A", u"B", u"C"});
    SendMessageW(list, CB_SETCURSEL, 0, 0);
    record.heard.clear();
    // "c" picks "C" ignoring case; CBN_SETFOCUS comes only with this first choice, and the later
    // choices below lack it.
    ASSERT_TRUE(d.choose(kList, u"c"));
    const std::vector<Heard> heard = record.Of(kList);
    std::vector<UINT> codes;
    for (const Heard& h : heard) codes.push_back(h.code);
    EXPECT_EQ(codes, (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP,
                                        CBN_SELCHANGE}));
    EXPECT_EQ(heard[1].state, 0);  // still the old entry while the list is open
    EXPECT_EQ(heard[3].state, 2);  // the new one when it closes
    EXPECT_EQ(Text(list), u"C");

    record.heard.clear();
    ASSERT_TRUE(d.choose(kList, 2));  // the same entry again is a change all the same
    EXPECT_EQ(record.Codes(kList),
              (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));

    record.heard.clear();
    // The two failed choices together give one cancelled drop-down, and entry 2 stays selected.
    EXPECT_FALSE(d.choose(kList, 5));  // no such entry: the list closes unchanged
    EXPECT_FALSE(d.choose(kList, u"D"));
    EXPECT_EQ(record.Codes(kList),
              (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 2);

    SetWindowTextW(list, u"A");  // a drop-down list has no text of its own
    EXPECT_EQ(Text(list), u"C");
    d.close();
  });
  // A drop-down list has no edit field, so no edit notification is heard in the whole run.
  for (const Heard& h : record.heard) {
    EXPECT_NE(h.code, CBN_EDITCHANGE);
    EXPECT_NE(h.code, CBN_EDITUPDATE);
  }
}

// In each recorded WM_DRAWITEM, `state` holds the item index and `code` the item state flags.
TEST_F(DialogTest, OwnerDrawnComboPaintsItsFieldAndItsOpenList) {
  std::vector<Heard> drawn;
  // Set before Run, so draws made while the dialog is shown are already collected when the act
  // starts.
  record.on_heard = [&](HWND, const Heard& h) {
    if (h.message == WM_DRAWITEM) drawn.push_back(h);
  };
  Run([&](DialogOnScreen& d) {
    // Shown with no selection: the field is drawn for entry -1.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].state, -1);
    EXPECT_EQ(drawn[0].code, ODS_COMBOBOXEDIT);

    HWND combo = d.control(kOwnerDrawn);
    Fill(combo, {u"Red", u"Green", u"Blue"});
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    drawn.clear();
    // UpdateWindow does the paint the selection change left pending: one draw, of entry 1.
    UpdateWindow(combo);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].state, 1);

    // While the combo is disabled, the field's draw adds ODS_DISABLED.
    EnableWindow(combo, FALSE);
    drawn.clear();
    UpdateWindow(combo);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].code, ODS_COMBOBOXEDIT | ODS_DISABLED);
    EnableWindow(combo, TRUE);

    drawn.clear();
    ASSERT_TRUE(d.choose(kOwnerDrawn, 2));
    // The open list draws every entry, the selected one highlighted; then the
    // focused field shows the new entry.
    ASSERT_EQ(drawn.size(), 4u);
    // The highlighted entry is 1, the selection when the list opened, not entry 2, the one being
    // chosen.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(drawn[i].state, i);
      EXPECT_EQ(drawn[i].code, i == 1 ? ODS_SELECTED | ODS_FOCUS : 0u);
    }
    // After the list closes, the field is drawn once more, for entry 2.
    EXPECT_EQ(drawn[3].state, 2);
    EXPECT_EQ(drawn[3].code, ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS);
    d.close();
  });
}

// ---- Buttons ----

TEST_F(DialogTest, AnAutoCheckBoxTogglesBeforeItsClickIsHeard) {
  Run([&](DialogOnScreen& d) {
    ASSERT_TRUE(d.click(kAutoCheck));
    ASSERT_TRUE(d.click(kAutoCheck));
    ASSERT_TRUE(d.click(kPlainCheck));
    d.close();
  });
  // In Heard the state is the box's check after the click. The auto box reads 1 after its first
  // click and 0 after its second, so it toggles before notifying; the plain box stays 0.
  EXPECT_EQ(record.Of(kAutoCheck),
            (std::vector<Heard>{{WM_COMMAND, kAutoCheck, BN_CLICKED, 1, u"&Auto"},
                                {WM_COMMAND, kAutoCheck, BN_CLICKED, 0, u"&Auto"}}));
  EXPECT_EQ(record.Of(kPlainCheck),
            (std::vector<Heard>{{WM_COMMAND, kPlainCheck, BN_CLICKED, 0, u"Plain"}}));
}

TEST_F(DialogTest, AnAutoRadioButtonChecksItselfClearsItsGroupAndAlwaysNotifies) {
  Run([&](DialogOnScreen& d) {
    // A and B share a group and C is in another, as the checks after clicking B show.
    CheckDlgButton(d.window(), kRadioA, BST_CHECKED);
    CheckDlgButton(d.window(), kRadioC, BST_CHECKED);
    ASSERT_TRUE(d.click(kRadioB));
    EXPECT_EQ(IsDlgButtonChecked(d.window(), kRadioA), 0u);
    EXPECT_EQ(IsDlgButtonChecked(d.window(), kRadioB), 1u);
    EXPECT_EQ(IsDlgButtonChecked(d.window(), kRadioC), 1u);  // another group
    // Clicking B when it is already checked notifies again.
    ASSERT_TRUE(d.click(kRadioB));
    d.close();
  });
  EXPECT_TRUE(record.Of(kRadioA).empty());  // neither the program's check nor the clearing
  EXPECT_EQ(record.Of(kRadioB), (std::vector<Heard>{{WM_COMMAND, kRadioB, BN_CLICKED, 1, u"B"},
                                                    {WM_COMMAND, kRadioB, BN_CLICKED, 1, u"B"}}));
}

// ---- Sliders ----

TEST_F(DialogTest, ASliderKeepsItsPositionWithinItsRange) {
  // Each case holds the start position, a message with its parameters, and the range and position
  // expected afterwards.
  struct Case {
    int start;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    int minimum, maximum, position;
  };
  // Positions are clamped into the range: -5 gives 0 and 150 gives 100. A range of -50 to 50 pulls
  // 100 down to 50, and a minimum of 60 pulls 10 up to 60. A position of 30 stays inside a new
  // maximum of 40.
  const Case cases[] = {
      {50, TBM_SETPOS, TRUE, -5, 0, 100, 0},
      {50, TBM_SETPOS, TRUE, 150, 0, 100, 100},
      {100, TBM_SETRANGE, TRUE, MAKELONG(static_cast<WORD>(-50), 50), -50, 50, 50},
      {10, TBM_SETRANGEMIN, FALSE, 60, 60, 100, 60},
      {100, TBM_SETRANGEMAX, FALSE, 20, 0, 20, 20},
      {30, TBM_SETRANGEMAX, FALSE, 40, 0, 40, 30},
  };
  Run([&](DialogOnScreen& d) {
    HWND slider = d.control(kSlider);
    for (const Case& c : cases) {
      // Each case restarts from 0 to 100 with no redraw, so earlier cases do not carry over.
      SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELONG(0, 100));
      SendMessageW(slider, TBM_SETPOS, FALSE, c.start);
      SendMessageW(slider, c.message, c.wparam, c.lparam);
      EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMIN, 0, 0), c.minimum);
      EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMAX, 0, 0), c.maximum);
      EXPECT_EQ(SendMessageW(slider, TBM_GETPOS, 0, 0), c.position) << c.message << " " << c.lparam;
    }
    d.close();
  });
}

TEST_F(DialogTest, CustomDrawComesFromTheDeferredPaintNeverFromSetPos) {
  Run([&](DialogOnScreen& d) {
    HWND slider = d.control(kSlider);
    record.heard.clear();
    // A redraw is asked for, yet nothing is heard until the paint.
    SendMessageW(slider, TBM_SETPOS, TRUE, 30);
    EXPECT_TRUE(record.Of(kSlider).empty());
    UpdateWindow(slider);  // the paint the message loop would do
    EXPECT_EQ(record.Of(kSlider), (std::vector<Heard>{{WM_NOTIFY, kSlider, NM_CUSTOMDRAW, 30}}));

    record.heard.clear();
    SendMessageW(slider, TBM_SETPOS, TRUE, 30);   // no change: no paint
    SendMessageW(slider, TBM_SETPOS, FALSE, 40);  // no redraw asked
    // Even a click on another control brings no draw of the slider.
    ASSERT_TRUE(d.click(kPress));
    EXPECT_TRUE(record.Of(kSlider).empty());
    d.close();
  });
}

TEST_F(DialogTest, DraggingTheThumbEndsWithReleasedCapture) {
  Run([&](DialogOnScreen& d) {
    // Focus and the pending paint are settled before the clear, so only the drag's notifications
    // are recorded.
    SetFocus(d.control(kSlider));
    UpdateWindow(d.control(kSlider));
    record.heard.clear();
    ASSERT_TRUE(d.drag(kSlider, 30));
    EXPECT_FALSE(d.drag(kSlider, 101));  // beyond the range: the thumb cannot go there
    d.close();
  });
  // The drag reports tracking, a paint at the new position, the final position, the end of
  // tracking with state 0, and last NM_RELEASEDCAPTURE; the refused drag adds nothing.
  EXPECT_EQ(record.Of(kSlider), (std::vector<Heard>{{WM_HSCROLL, kSlider, TB_THUMBTRACK, 30},
                                                    {WM_NOTIFY, kSlider, NM_CUSTOMDRAW, 30},
                                                    {WM_HSCROLL, kSlider, TB_THUMBPOSITION, 30},
                                                    {WM_HSCROLL, kSlider, TB_ENDTRACK, 0},
                                                    {WM_NOTIFY, kSlider, NM_RELEASEDCAPTURE, 30}}));
}

TEST_F(DialogTest, ArrowKeysMoveTheSliderWithoutReleasedCapture) {
  Run([&](DialogOnScreen& d) {
    // From 3, reaching 1 takes two presses. Each press gives TB_LINEUP, TB_ENDTRACK and a paint at
    // the new position, with no NM_RELEASEDCAPTURE since nothing is dragged.
    SendMessageW(d.control(kSlider), TBM_SETPOS, FALSE, 3);
    SetFocus(d.control(kSlider));
    UpdateWindow(d.control(kSlider));
    record.heard.clear();
    ASSERT_TRUE(d.press_arrows(kSlider, 1));
    d.close();
  });
  EXPECT_EQ(record.Of(kSlider), (std::vector<Heard>{{WM_HSCROLL, kSlider, TB_LINEUP, 0},
                                                    {WM_HSCROLL, kSlider, TB_ENDTRACK, 0},
                                                    {WM_NOTIFY, kSlider, NM_CUSTOMDRAW, 2},
                                                    {WM_HSCROLL, kSlider, TB_LINEUP, 0},
                                                    {WM_HSCROLL, kSlider, TB_ENDTRACK, 0},
                                                    {WM_NOTIFY, kSlider, NM_CUSTOMDRAW, 1}}));
}

}  // namespace

// ---- Progress bars ----

// Sees every change of a progress bar as the person at the screen does.
class ProgressWatcher : public User {
 public:
  // Message boxes get their type's default button, and every watched change records the bar's
  // position.
  int answer_message_box(const MessageBoxRequest& request) override {
    return DefaultMessageBoxButton(request.type);
  }
  void watch_progress(HWND bar) override {
    seen.push_back(static_cast<int>(SendMessageW(bar, PBM_GETPOS, 0, 0)));
  }
  std::vector<int> seen;
};

TEST(ProgressBar, StepsWithinItsRangeStartingOverPastTheTopAndIsWatched) {
  ProgressWatcher watcher;
  User* before = SetUser(&watcher);
  HWND frame = CreateWindowExW(0, u"frame", u"", WS_POPUP, 40, 30, 300, 100, nullptr, nullptr,
                               nullptr, nullptr);
  HWND bar = CreateWindowExW(0, u"msctls_progress32", u"", WS_CHILD | WS_VISIBLE, 15, 25, 300, 20,
                             frame, nullptr, nullptr, nullptr);
  ASSERT_NE(bar, nullptr);
  // The range and step messages answer the previous values: 0 to 100 and 10.
  EXPECT_EQ(SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 4)), MAKELPARAM(0, 100));
  EXPECT_EQ(SendMessageW(bar, PBM_SETSTEP, 3, 0), 10);
  for (int i = 0; i < 3; ++i) SendMessageW(bar, PBM_STEPIT, 0, 0);
  // The first 0 is seen before any step. Steps wrap by the span of the range: 0+3 = 3; 3+3 = 6
  // becomes 6-4 = 2; 2+3 = 5 becomes 1.
  EXPECT_EQ(watcher.seen, (std::vector<int>{0, 3, 2, 1}));  // 3, then 6 and 5 start over

  // Positions and deltas stay within the range; a 32-bit range is kept whole.
  EXPECT_EQ(SendMessageW(bar, PBM_SETPOS, 9, 0), 1);
  // PBM_SETPOS answered the previous position, 1, and 9 was clamped to the top, 4.
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 4);
  SendMessageW(bar, PBM_DELTAPOS, static_cast<WPARAM>(-10), 0);
  // -10 from 4 stops at the bottom, 0.
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 0);
  SendMessageW(bar, PBM_SETRANGE32, 10, 100000);
  PBRANGE range{};
  // With TRUE the low end is answered and the structure filled; the position 0 was raised to the
  // new low end, 10.
  EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 10);
  EXPECT_EQ(range.iHigh, 100000);
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 10);

  RECT place{};
  ASSERT_TRUE(GetWindowRect(bar, &place));
  // The bar is placed relative to its frame: 40+15 = 55, 30+25 = 55, and 55+20 = 75.
  EXPECT_EQ(place.left, 55);
  EXPECT_EQ(place.top, 55);
  EXPECT_EQ(place.bottom, 75);
  EXPECT_EQ(GetWindow(frame, GW_CHILD), bar);
  EXPECT_EQ(GetWindow(bar, GW_HWNDNEXT), nullptr);
  DestroyWindow(frame);
  // Puts back whoever answered before.
  SetUser(before);
}
