// The framework's dialogs: message maps, data exchange and the rules of
// UpdateData, as a dialog of the plug-in meets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/mfc_app.h"
#include "platform/mfc/mfc_controls.h"
#include "platform/mfc/mfc_data_exchange.h"
#include "platform/mfc/mfc_dialog.h"
#include "platform/windows/utf.h"
#include "tests/platform/windows/dialog_test_support.h"

namespace {

// Keeps the itemID of each DrawItem call in call order, so a test can see which entries the
// owner-drawn combo asked it to paint; the empty field's itemID shows up as -1.
class RecordingCombo : public CComboBox {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override { drawn.push_back(static_cast<int>(item->itemID)); }
  std::vector<int> drawn;
};

// Built from the kControlsDialog template in the resource module. It binds its members to controls
// through DoDataExchange and appends one line to calls for each notification it handles, so tests
// can compare the exact sequence.
class ControlsDialog : public CDialog {
 public:
  ControlsDialog() : CDialog(kControlsDialog) {}

  CString m_text;
  CString m_second = u"start";
  CString m_list;
  int m_auto = 0;
  CSliderCtrl m_slider;
  RecordingCombo m_owner;
  std::vector<std::string> calls;
  // Runs inside OnUpdateEdit after the line is logged, so a test can act during the notification
  // itself; left empty, nothing runs.
  std::function<void(ControlsDialog&)> on_update;

  // The entries go in before the base OnInitDialog, which runs the opening data exchange;
  // DDX_CBString can only match m_list against entries already in the list.
  BOOL OnInitDialog() override {
    for (const char16_t* entry : {u"Wider", u"Wide", u"Standard"}) {
      SendDlgItemMessage(kList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    }
    return CDialog::OnInitDialog();
  }

 protected:
  // DDV_MaxChars follows the DDX_Text it checks. On loading it limits typing to 5 characters; on
  // saving a longer text it fails the exchange. DDX_Control subclasses the slider and the combo,
  // so their windows route to these member objects.
  void DoDataExchange(CDataExchange* exchange) override {
    DDX_Text(exchange, kEdit, m_text);
    DDV_MaxChars(exchange, m_text, 5);
    DDX_Text(exchange, kSecondEdit, m_second);
    DDX_CBString(exchange, kList, m_list);
    DDX_Check(exchange, kAutoCheck, m_auto);
    DDX_Control(exchange, kSlider, m_slider);
    DDX_Control(exchange, kOwnerDrawn, m_owner);
  }

  void Call(const std::string& what) { calls.push_back(what); }
  // Reads the control's text rather than m_text, because nothing has saved into m_text when the
  // notification arrives.
  void OnUpdateEdit() {
    CString text;
    GetDlgItemText(kEdit, text);
    Call("update " + Utf8FromUtf16(text.str()));
    if (on_update) on_update(*this);
  }
  void OnPress() { Call("press"); }
  void OnSelChangeList() {
    Call("selchange " + std::to_string(SendDlgItemMessage(kList, CB_GETCURSEL)));
  }
  // When a list entry is chosen, the close-up arrives before the selection change, so "closeup 1"
  // precedes "selchange 1" in the log.
  void OnCloseUpList() {
    Call("closeup " + std::to_string(SendDlgItemMessage(kList, CB_GETCURSEL)));
  }
  // Logs 1 when the code is NM_CUSTOMDRAW. CDRF_DODEFAULT lets the slider paint normally.
  void OnCustomDrawSlider(NMHDR* header, LRESULT* result) {
    Call("customdraw " + std::to_string(header->code == NM_CUSTOMDRAW));
    *result = CDRF_DODEFAULT;
  }
  // GetPos works only because DDX_Control bound m_slider; after a drag to 7 this logs "released
  // 7".
  void OnReleasedCaptureSlider(NMHDR*, LRESULT* result) {
    Call("released " + std::to_string(m_slider.GetPos()));
    *result = 0;
  }
  // Returning TRUE is what the test's WM_HELP send expects as its result.
  BOOL OnHelpInfo(HELPINFO*) {
    Call("help");
    return TRUE;
  }

  DECLARE_MESSAGE_MAP()
};

// kAutoCheck has no entry here, so its clicks reach only the base maps and log nothing.
BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
ON_EN_UPDATE(kEdit, &ControlsDialog::OnUpdateEdit)
ON_BN_CLICKED(kPress, &ControlsDialog::OnPress)
ON_CBN_SELCHANGE(kList, &ControlsDialog::OnSelChangeList)
ON_CBN_CLOSEUP(kList, &ControlsDialog::OnCloseUpList)
ON_NOTIFY(NM_CUSTOMDRAW, kSlider, &ControlsDialog::OnCustomDrawSlider)
ON_NOTIFY(NM_RELEASEDCAPTURE, kSlider, &ControlsDialog::OnReleasedCaptureSlider)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

// The fixture module is the resource module the framework works for.
class FrameworkDialogTest : public ::testing::Test {
 protected:
  // Makes the fixture module the resource handle for the whole test, so the dialog template can be
  // found. The destructor restores the previous handle before it frees the module.
  FrameworkDialogTest()
      : module_(LoadLibraryW(testing_support::FixturePath("dialog_module.dll").c_str())),
        previous_(AfxGetResourceHandle()) {
    AfxSetResourceHandle(module_);
  }
  ~FrameworkDialogTest() override {
    AfxSetResourceHandle(previous_);
    FreeLibrary(module_);
  }

  // Queues act for the acting user to perform once the dialog is on screen, then runs the dialog
  // modally and returns what DoModal returned.
  INT_PTR Run(std::function<void(DialogOnScreen&)> act) {
    user.acts.push_back(std::move(act));
    return dialog.DoModal();
  }

  HMODULE module_;
  HINSTANCE previous_;
  testing_support::ActingUser user;
  ControlsDialog dialog;
};

// Returns the selection end, which is the caret position here: 3 after typing "abc", 0 after the
// text is replaced.
DWORD Caret(HWND edit) {
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return end;
}

// The expected log ends with a second custom draw, because the slider repaints when the OK click
// takes its focus.
TEST_F(FrameworkDialogTest, TheMessageMapTakesEachNotificationToItsHandler) {
  EXPECT_EQ(Run([&](DialogOnScreen& d) {
              dialog.calls.clear();  // the opening's own paints
              EXPECT_TRUE(d.type(kEdit, u"a"));
              EXPECT_TRUE(d.click(kPress));
              EXPECT_TRUE(d.click(kAutoCheck));  // in no map: the base maps do nothing
              EXPECT_TRUE(d.choose(kList, 1));
              EXPECT_TRUE(d.drag(kSlider, 7));
              EXPECT_EQ(SendMessageW(d.window(), WM_HELP, 0, 0), TRUE);
              EXPECT_TRUE(d.click(IDOK));  // CDialog's OnOK
            }),
            IDOK);
  EXPECT_EQ(dialog.calls,
            (std::vector<std::string>{"update a", "press", "closeup 1", "selchange 1",
                                      "customdraw 1", "released 7", "help",
                                      "customdraw 1"}));  // the slider lost the focus to OK
  EXPECT_EQ(dialog.m_text, u"a");
  EXPECT_EQ(dialog.m_list, u"Wide");
  EXPECT_EQ(dialog.m_auto, 1);
  EXPECT_EQ(dialog.m_slider.m_hWnd, nullptr);  // detached when the dialog went
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

// Loading through UpdateData(FALSE) logs no "update", but a plain SetDlgItemText afterwards does.
TEST_F(FrameworkDialogTest, UpdateDataIgnoresNotificationsToItsOwnWindow) {
  Run([&](DialogOnScreen& d) {
    dialog.calls.clear();
    dialog.m_text = u"new";
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_TRUE(dialog.calls.empty());
    EXPECT_EQ(testing_support::ControlText(d.control(kEdit)), u"new");
    dialog.SetDlgItemText(kEdit, u"x");
    EXPECT_EQ(dialog.calls, std::vector<std::string>{"update x"});
    d.close();
  });
}

// An equal text leaves the edit alone, so the caret stays at 3; a different text is set anew and
// the caret drops to 0.
TEST_F(FrameworkDialogTest, DataExchangeSetsAnEditsTextOnlyWhenItDiffers) {
  Run([&](DialogOnScreen& d) {
    HWND edit = d.control(kEdit);
    ASSERT_TRUE(d.type(kEdit, u"abc"));
    ASSERT_EQ(Caret(edit), 3u);
    dialog.calls.clear();
    dialog.m_text = u"abc";
    dialog.UpdateData(FALSE);
    EXPECT_EQ(Caret(edit), 3u);  // untouched
    dialog.m_text = u"abd";
    dialog.UpdateData(FALSE);
    EXPECT_EQ(Caret(edit), 0u);  // set anew
    EXPECT_EQ(testing_support::ControlText(edit), u"abd");
    d.close();
  });
}

// Loading selects the first entry that starts with m_list, ignoring case. So "wide" picks entry 0,
// "Wider", before "Wide". An empty or unmatched value leaves the current selection, 2. Saving
// copies the selected entry's text, or an empty string when nothing is selected.
TEST_F(FrameworkDialogTest, ComboTextLoadsByPrefixIgnoringCaseAndSavesTheSelectedEntry) {
  struct Case {
    const char16_t* member;
    int selection;  // starting from entry 2, "Standard"
  };
  const Case cases[] = {{u"wide", 0}, {u"WIDE", 0}, {u"Sta", 2}, {u"", 2}, {u"x", 2}};
  Run([&](DialogOnScreen& d) {
    HWND list = d.control(kList);
    for (const Case& c : cases) {
      SendMessageW(list, CB_SETCURSEL, 2, 0);
      dialog.m_list = c.member;
      dialog.UpdateData(FALSE);
      EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), c.selection) << Utf8FromUtf16(c.member);
    }
    SendMessageW(list, CB_SETCURSEL, 1, 0);
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.m_list, u"Wide");
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.m_list, u"");
    d.close();
  });
}

// Seven typed characters are cut to 5. Text set by the program is not limited, so the OK click's
// save fails: one exclamation box is shown, focus returns to the edit with all 7 characters
// selected, and the dialog stays open until closed with IDCANCEL.
TEST_F(FrameworkDialogTest, MaxCharsLimitsTypingAndRefusesALongerTextAtSaving) {
  EXPECT_EQ(Run([&](DialogOnScreen& d) {
              EXPECT_TRUE(d.type(kEdit, u"1234567"));  // limited by the opening's exchange
              EXPECT_EQ(testing_support::ControlText(d.control(kEdit)), u"12345");
              SetDlgItemTextW(d.window(), kEdit, u"toolong");  // the program is not limited
              SetFocus(d.control(kPress));
              EXPECT_TRUE(d.click(IDOK));
              EXPECT_FALSE(d.ended());  // OK failed: the dialog stays open
              EXPECT_EQ(GetFocus(), d.control(kEdit));
              // Starting start at 9 proves that EM_GETSEL really wrote 0 into it.
              DWORD start = 9, end = 0;
              SendMessageW(d.control(kEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                           reinterpret_cast<LPARAM>(&end));
              EXPECT_EQ(start, 0u);
              EXPECT_EQ(end, 7u);
              d.close();
            }),
            IDCANCEL);
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].text, u"Please enter no more than 5 characters.");
  EXPECT_EQ(user.boxes[0].type, MB_ICONEXCLAMATION);
}

// Any value other than a known check state, such as 5, loads as unchecked. Clicking a checked box
// and then saving gives 0.
TEST_F(FrameworkDialogTest, CheckBoxesExchangeTheirState) {
  dialog.m_auto = 5;  // no such state: loads as unchecked
  Run([&](DialogOnScreen& d) {
    EXPECT_EQ(IsDlgButtonChecked(d.window(), kAutoCheck), 0u);
    dialog.m_auto = 1;
    dialog.UpdateData(FALSE);
    EXPECT_EQ(IsDlgButtonChecked(d.window(), kAutoCheck), 1u);
    d.click(kAutoCheck);
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.m_auto, 0);
    d.close();
  });
}

// The bound combo is the permanent object for its window, and DrawItem reaches m_owner. On
// opening, it paints the empty field as -1; choosing entry 1 paints 0, then 1 twice. The binding
// is gone once the dialog closes.
TEST_F(FrameworkDialogTest, ABoundComboDrawsItsOwnEntries) {
  Run([&](DialogOnScreen& d) {
    EXPECT_EQ(dialog.m_owner.m_hWnd, d.control(kOwnerDrawn));
    EXPECT_EQ(CWnd::FromHandlePermanent(d.control(kOwnerDrawn)), &dialog.m_owner);
    EXPECT_EQ(dialog.m_owner.drawn, std::vector<int>{-1});  // the field, shown empty
    dialog.m_owner.AddString(u"Red");
    dialog.m_owner.AddString(u"Blue");
    dialog.m_owner.drawn.clear();
    EXPECT_TRUE(d.choose(kOwnerDrawn, 1));
    EXPECT_EQ(dialog.m_owner.drawn, (std::vector<int>{0, 1, 1}));
    d.close();
  });
  EXPECT_EQ(dialog.m_owner.m_hWnd, nullptr);
}

// An identifier with no template makes DoModal return -1 before any dialog reaches the user.
TEST_F(FrameworkDialogTest, ADialogWithoutItsTemplateDoesNotRun) {
  CDialog missing(999);
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_EQ(user.dialogs_run, 0);
}

}  // namespace
