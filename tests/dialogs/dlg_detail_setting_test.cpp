/*
 * Drives the paper-config dialog (CDlgDetailSetting) as a person would, and checks what it shows
 * and what it leaves in g_paper_config. Each fixture test sets g_paper_config and g_slot_number,
 * queues an act on an ActingUser and runs the dialog modally; the act reads controls through
 * DialogOnScreen and ends the dialog with OK, Cancel or close. Only OK copies the controls back
 * into g_paper_config; Cancel and close leave the opening values. The last test swaps in a
 * ScriptedUser through SetUser and restores the previous user afterwards. One plain test checks
 * that the dialog template sits in the plugin module and not in its language module.
 */
#include "dialogs/dlg_detail_setting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/definitions_state.h"
#include "platform/windows/scripted_user.h"
#include "platform/windows/utf.h"
#include "resources/dialog_ids.h"
#include "tests/dialogs/plugin_resources_fixture.h"
#include "tests/platform/windows/dialog_test_support.h"

// Found by argument-dependent lookup, so in the values' own namespace.
static bool operator==(const PaperConfigValues& a, const PaperConfigValues& b) {
  // Compares all eight fields, so EXPECT_EQ on two whole structs fails as soon as any single field
  // differs.
  return a.cut_method == b.cut_method && a.feed_offset == b.feed_offset &&
         a.ink_density == b.ink_density && a.drying_time == b.drying_time &&
         a.paper_thickness == b.paper_thickness && a.suction == b.suction &&
         a.platen_gap == b.platen_gap && a.eject_roller == b.eject_roller;
}

// Lets gtest print both structs in field order when an EXPECT_EQ on them fails, instead of dumping
// raw bytes.
static void PrintTo(const PaperConfigValues& v, std::ostream* os) {
  *os << "{cut " << v.cut_method << ", feed " << v.feed_offset << ", density " << v.ink_density
      << ", drying " << v.drying_time << ", thickness " << v.paper_thickness << ", suction "
      << v.suction << ", gap " << v.platen_gap << ", roller " << v.eject_roller << "}";
}

namespace {

// cut, feed, density, drying, thickness, suction, gap, roller
constexpr PaperConfigValues kOpening{1, 5, 10, 20, 4, 2, 3, 1};

// The dialog reads and writes the globals g_paper_config and g_slot_number, so each test starts
// from kOpening and slot 0 rather than from whatever an earlier test left there.
class PaperConfigTest : public testing_support::PluginResourcesTest {
 protected:
  PaperConfigTest() {
    g_paper_config = kOpening;
    g_slot_number = 0;
  }

  // Runs the dialog with a person who does `act`.
  INT_PTR Run(std::function<void(DialogOnScreen&)> act) {
    // The act is queued before the dialog exists, so it is waiting when the modal dialog appears;
    // DoModal returns only after the act ends the dialog, and its result tells which way it ended
    // (IDOK or IDCANCEL).
    user.acts.push_back(std::move(act));
    CDlgDetailSetting dialog(nullptr);
    return dialog.DoModal();
  }

  static std::u16string Text(const DialogOnScreen& d, int id) {
    return testing_support::ControlText(d.control(id));
  }
  // Reads a trackbar's current position, which may differ from the text its edit shows.
  static LRESULT Position(const DialogOnScreen& d, int id) {
    return SendMessageW(d.control(id), TBM_GETPOS, 0, 0);
  }
  // Index of the selected list entry, counted from 0 in the order the list shows.
  static LRESULT Selection(const DialogOnScreen& d, int id) {
    return SendMessageW(d.control(id), CB_GETCURSEL, 0, 0);
  }

  testing_support::ActingUser user;
};

// Loads the built plugin and its English resource DLL by path under the build folder, then looks
// up the same template id in both: the plugin carries the 33-item "Paper Config" template and the
// language module has none.
TEST(PaperConfigTemplate, ThePluginCarriesItAndItsLanguageModuleDoesNot) {
  const std::string drv = TALVO_BUILD_DIR "/bin/drv/";
  HMODULE plugin = LoadLibraryW(winpath::FromUnix(drv + "talvo_kq7d_en15_32_12.hpi").c_str());
  HMODULE language =
      LoadLibraryW(winpath::FromUnix(drv + "en/talvo_kq7d_en15_32_12Res.dll").c_str());
  ASSERT_NE(plugin, nullptr);
  ASSERT_NE(language, nullptr);
  const DialogTemplate* paper_config = FindDialogTemplate(plugin, kPaperConfigDialog);
  ASSERT_NE(paper_config, nullptr);
  EXPECT_EQ(std::u16string(paper_config->caption), u"Paper Config");
  EXPECT_EQ(paper_config->item_count, 33u);
  EXPECT_EQ(FindDialogTemplate(language, kPaperConfigDialog), nullptr);
  FreeLibrary(language);
  FreeLibrary(plugin);
}

// With kOpening, cut method 1 selects the second entry "Thin Paper", platen gap 3 shows "Standard"
// and eject roller 1 shows "Starwheel-Sheet"; each slider starts at its kOpening value with a page
// size of 1.
TEST_F(PaperConfigTest, TheDialogOpensWithThePaperConfigValues) {
  Run([](DialogOnScreen& d) {
    EXPECT_EQ(d.caption(), u"Paper Config");
    struct Slider {
      int id;
      LRESULT minimum, maximum, position, page;
    };
    // Each row gives the expected range, position and page size; the position columns repeat
    // kOpening's density 10, drying 20, feed 5 and suction 2.
    for (const Slider& s :
         {Slider{kDensitySlider, -50, 50, 10, 1}, Slider{kDryingSlider, 0, 50, 20, 1},
          Slider{kFeedSlider, -70, 70, 5, 1}, Slider{kSuctionSlider, 0, 4, 2, 1}}) {
      HWND slider = d.control(s.id);
      EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMIN, 0, 0), s.minimum) << s.id;
      EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMAX, 0, 0), s.maximum) << s.id;
      EXPECT_EQ(SendMessageW(slider, TBM_GETPOS, 0, 0), s.position) << s.id;
      EXPECT_EQ(SendMessageW(slider, TBM_GETPAGESIZE, 0, 0), s.page) << s.id;
    }
    EXPECT_EQ(Text(d, kDensityEdit), u"10");
    EXPECT_EQ(Text(d, kDryingEdit), u"20");
    EXPECT_EQ(Text(d, kFeedEdit), u"5");
    EXPECT_EQ(Text(d, kThicknessEdit), u"4");
    const std::vector<ControlView> controls = d.controls();
    for (const ControlView& c : controls) {
      if (c.id == kCutMethodCombo) {
        EXPECT_EQ(c.entries,
                  (std::vector<std::u16string>{u"Standard", u"Thin Paper", u"Thick Paper, Fast",
                                               u"Thick Paper, Slow"}));
        EXPECT_EQ(c.selection, 1);
      }
      if (c.id == kPlatenGapCombo) {
        EXPECT_EQ(c.entries.size(), 5u);
        EXPECT_EQ(c.text, u"Standard");
      }
      if (c.id == kEjectRollerCombo) {
        EXPECT_EQ(c.entries.size(), 4u);
        EXPECT_EQ(c.text, u"Starwheel-Sheet");
      }
    }
    d.close();
  });
}

// Every value outside its slider or edit range opens at the nearer bound: feed 200 becomes 70,
// density -99 becomes -50, drying 99 becomes 50 and thickness 0 becomes 1. Pressing OK then stores
// the clamped values, not the originals.
TEST_F(PaperConfigTest, OutOfRangeValuesOpenClamped) {
  g_paper_config = {0, 200, -99, 99, 0, 0, 0, 0};
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              EXPECT_EQ(Text(d, kFeedEdit), u"70");
              EXPECT_EQ(Position(d, kFeedSlider), 70);
              EXPECT_EQ(Text(d, kDensityEdit), u"-50");
              EXPECT_EQ(Text(d, kDryingEdit), u"50");
              EXPECT_EQ(Text(d, kThicknessEdit), u"1");
              d.click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(g_paper_config, (PaperConfigValues{0, 70, -50, 50, 1, 0, 0, 0}));
}

// What is typed into an edit, what it then shows and the value taken.
struct Typing {
  int edit;
  const char16_t* typed;
  // Pasting sends the whole string in one go, so the per-key filtering that rewrites partial input
  // (such as a lone "0") never sees the intermediate states.
  bool paste;  // all at once rather than key by key
  const char16_t* shown;
  // Pointer to the field the edit feeds, so one test body can check any of the four numeric
  // fields.
  int PaperConfigValues::*value;
  // Where the edit ends empty or only "-", this is still the opening value, because no number was
  // taken.
  int taken;
};

// Names each parameter by edit id and typed text, marking pastes, so a failing case can be told
// apart in the output.
void PrintTo(const Typing& t, std::ostream* os) {
  *os << t.edit << " " << Utf8FromUtf16(t.typed) << (t.paste ? " (pasted)" : "");
}

class PaperConfigTypingTest : public PaperConfigTest,
                              public ::testing::WithParamInterface<Typing> {};

TEST_P(PaperConfigTypingTest, EntriesAreCleanedAndClampedAsTheyAreTyped) {
  const Typing& t = GetParam();
  EXPECT_EQ(Run([&](DialogOnScreen& d) {
              // ASSERT ends the act early if the keys or paste could not be delivered; the dialog
              // is then left open for the act to finish.
              ASSERT_TRUE(t.paste ? d.paste(t.edit, t.typed) : d.type(t.edit, t.typed));
              EXPECT_EQ(Text(d, t.edit), t.shown);
              d.click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(g_paper_config.*t.value, t.taken);
}

// The opening values: feed 5, density 10, drying 20, thickness 4.
INSTANTIATE_TEST_SUITE_P(
    Edits, PaperConfigTypingTest,
    ::testing::Values(
        Typing{kThicknessEdit, u"0", false, u"1", &PaperConfigValues::paper_thickness, 1},
        Typing{kThicknessEdit, u"16", false, u"15", &PaperConfigValues::paper_thickness, 15},
        Typing{kThicknessEdit, u"07", true, u"07", &PaperConfigValues::paper_thickness, 7},
        // Key by key the "0" becomes "1" at once, with the caret before it.
        Typing{kThicknessEdit, u"07", false, u"15", &PaperConfigValues::paper_thickness, 15},
        // Two characters at most: the third key is refused.
        Typing{kThicknessEdit, u"100", false, u"10", &PaperConfigValues::paper_thickness, 10},
        Typing{kDryingEdit, u"123", false, u"12", &PaperConfigValues::drying_time, 12},
        Typing{kFeedEdit, u"-", false, u"-", &PaperConfigValues::feed_offset, 5},
        Typing{kFeedEdit, u"-8", false, u"-8", &PaperConfigValues::feed_offset, -8},
        Typing{kFeedEdit, u"-80", false, u"-70", &PaperConfigValues::feed_offset, -70},
        // The slider's repaint writes its new position back into the edit.
        Typing{kFeedEdit, u"+9", false, u"9", &PaperConfigValues::feed_offset, 9},
        Typing{kFeedEdit, u"--", false, u"-", &PaperConfigValues::feed_offset, 5},
        Typing{kFeedEdit, u"1234", false, u"70", &PaperConfigValues::feed_offset, 70},
        Typing{kDensityEdit, u"x", false, u"", &PaperConfigValues::ink_density, 10},
        Typing{kDensityEdit, u"5x", false, u"5", &PaperConfigValues::ink_density, 5},
        Typing{kDensityEdit, u"-5x0", false, u"-50", &PaperConfigValues::ink_density, -50},
        Typing{kDryingEdit, u"-", false, u"", &PaperConfigValues::drying_time, 20},
        Typing{kDryingEdit, u"60", false, u"50", &PaperConfigValues::drying_time, 50}));

// Checks the link both ways: a dragged slider writes its position into its edit, typing into an
// edit moves its slider, and arrow keys on a slider, with no mouse involved, update the edit too.
// OK takes all three.
TEST_F(PaperConfigTest, AnEditFollowsItsSliderAndTheSliderItsEdit) {
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              ASSERT_TRUE(d.drag(kDensitySlider, 30));
              EXPECT_EQ(Text(d, kDensityEdit), u"30");
              ASSERT_TRUE(d.type(kFeedEdit, u"-33"));
              EXPECT_EQ(Position(d, kFeedSlider), -33);
              ASSERT_TRUE(d.press_arrows(kDryingSlider, 23));  // keys, no mouse
              EXPECT_EQ(Text(d, kDryingEdit), u"23");
              d.click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(g_paper_config.ink_density, 30);
  EXPECT_EQ(g_paper_config.feed_offset, -33);
  EXPECT_EQ(g_paper_config.drying_time, 23);
}

// The release of a slider takes its position on its own, without the
// repaint that follows a drag.
TEST_F(PaperConfigTest, ReleasingASliderTakesItsPosition) {
  struct Case {
    int slider;
    int edit;
    int PaperConfigValues::*value;
  };
  const Case cases[] = {{kDensitySlider, kDensityEdit, &PaperConfigValues::ink_density},
                        {kDryingSlider, kDryingEdit, &PaperConfigValues::drying_time},
                        {kFeedSlider, kFeedEdit, &PaperConfigValues::feed_offset}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    g_paper_config = kOpening;
    EXPECT_EQ(Run([&](DialogOnScreen& d) {
                HWND slider = d.control(c.slider);
                // FALSE asks for no redraw, so any text that then appears in the edit cannot have
                // come from the repaint a drag causes.
                SendMessageW(slider, TBM_SETPOS, FALSE, 3);
                // Builds the notification a trackbar sends when it lets go of the mouse capture:
                // sender window, sender id, then the code.
                NMHDR released{slider, static_cast<UINT_PTR>(c.slider), NM_RELEASEDCAPTURE};
                SendMessageW(d.window(), WM_NOTIFY, static_cast<WPARAM>(c.slider),
                             reinterpret_cast<LPARAM>(&released));
                EXPECT_EQ(Text(d, c.edit), u"3");
                EXPECT_TRUE(d.click(IDOK));
              }),
              IDOK);
    // Only the field of the released slider may change; the other seven must keep kOpening's
    // values.
    PaperConfigValues expected = kOpening;
    expected.*c.value = 3;
    EXPECT_EQ(g_paper_config, expected);
  }
}

// "-7" is taken while typing; erasing the edit afterwards leaves it empty on screen but does not
// replace -7, so OK stores -7.
TEST_F(PaperConfigTest, EmptyingAnEditKeepsTheLastValidValue) {
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              ASSERT_TRUE(d.type(kDensityEdit, u"-7"));
              ASSERT_TRUE(d.erase(kDensityEdit));
              EXPECT_EQ(Text(d, kDensityEdit), u"");
              d.click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(g_paper_config.ink_density, -7);
}

// Suction has no edit, so OK reads the slider itself; both arrow keys and a mouse drag count, and
// Enter ends the dialog the same way as clicking OK.
TEST_F(PaperConfigTest, SuctionIsTakenFromTheSliderWhateverMovedIt) {
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              ASSERT_TRUE(d.press_arrows(kSuctionSlider, 4));
              d.click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(g_paper_config.suction, 4);
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              ASSERT_TRUE(d.drag(kSuctionSlider, 1));
              d.press_enter();
            }),
            IDOK);
  EXPECT_EQ(g_paper_config.suction, 1);
}

// Lists are chosen by shown text or by index. "Wide" must match exactly: "Wider" comes before it
// at index 1, so a prefix match would land on the wrong entry. Cut method 3 is "Thick Paper, Slow"
// and roller 3 is "No Roller-Roll Normal". Emptying an edit must not disturb any list.
TEST_F(PaperConfigTest, ListsGiveTheirPositionsAndKeepThemWhenAnEditIsEmptied) {
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              ASSERT_TRUE(d.choose(kPlatenGapCombo, u"Wide"));
              ASSERT_TRUE(d.choose(kCutMethodCombo, 3));
              ASSERT_TRUE(d.choose(kEjectRollerCombo, u"No Roller-Roll Normal"));
              ASSERT_TRUE(d.type(kDensityEdit, u"x"));      // empties the edit
              EXPECT_EQ(Selection(d, kPlatenGapCombo), 2);  // "Wide", not "Wider"
              d.click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(g_paper_config.platen_gap, 2);
  EXPECT_EQ(g_paper_config.cut_method, 3);
  EXPECT_EQ(g_paper_config.eject_roller, 3);
}

// Reset fills the controls from the default-table row of the current slot; row 48 holds thickness
// 3 and zeros elsewhere, matching what PaperDefaultRow(48) gives in the paper-block tests. The
// globals change only when OK is pressed.
TEST_F(PaperConfigTest, ResetToDefaultsTakesTheRowOfThePapersSlot) {
  g_slot_number = 48;  // the ninth photo-black paper at 720 dpi
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              ASSERT_TRUE(d.click(kResetToDefaultsButton));
              for (int edit : {kDensityEdit, kDryingEdit, kFeedEdit}) {
                EXPECT_EQ(Text(d, edit), u"0") << edit;
              }
              EXPECT_EQ(Text(d, kThicknessEdit), u"3");
              for (int slider : {kDensitySlider, kDryingSlider, kFeedSlider, kSuctionSlider}) {
                EXPECT_EQ(Position(d, slider), 0) << slider;
              }
              EXPECT_EQ(Text(d, kCutMethodCombo), u"Standard");
              EXPECT_EQ(Text(d, kPlatenGapCombo), u"Auto");
              EXPECT_EQ(Text(d, kEjectRollerCombo), u"Auto");
              EXPECT_EQ(kOpening, g_paper_config);  // nothing taken before OK
              d.click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(g_paper_config, (PaperConfigValues{0, 0, 0, 0, 3, 0, 0, 0}));
}

// PaperDefaultRow returns nullptr for slots -1 and 64, so Reset finds no row and every control
// keeps the value it opened with.
TEST_F(PaperConfigTest, ResetAtASlotWithoutARowChangesNothing) {
  for (const int slot : {-1, 64}) {
    g_slot_number = slot;
    EXPECT_EQ(Run([](DialogOnScreen& d) {
                ASSERT_TRUE(d.click(kResetToDefaultsButton));
                EXPECT_EQ(Text(d, kThicknessEdit), u"4");
                EXPECT_EQ(Position(d, kSuctionSlider), 2);
                d.click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(g_paper_config, kOpening) << slot;
  }
}

// Typed text, a dragged slider, a chosen list entry and even Reset are all dropped by Cancel;
// closing the window counts as Cancel too and also returns IDCANCEL.
TEST_F(PaperConfigTest, CancelKeepsTheValuesOfTheOpening) {
  g_slot_number = 20;
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              EXPECT_TRUE(d.type(kDensityEdit, u"44"));
              EXPECT_TRUE(d.drag(kSuctionSlider, 4));
              EXPECT_TRUE(d.choose(kCutMethodCombo, 0));
              EXPECT_TRUE(d.click(kResetToDefaultsButton));
              EXPECT_TRUE(d.click(IDCANCEL));
            }),
            IDCANCEL);
  EXPECT_EQ(g_paper_config, kOpening);
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              EXPECT_TRUE(d.type(kDensityEdit, u"44"));
              EXPECT_TRUE(d.close());
            }),
            IDCANCEL);
  EXPECT_EQ(g_paper_config, kOpening);
}

// Script lines address controls by the text shown on screen or by control id; "show" sends a
// listing of every control to the callback, collected here into `shown`.
TEST_F(PaperConfigTest, AScriptedPersonWorksTheDialogByTheTextsOnScreen) {
  std::string shown;
  ScriptedUser script(
      {"select \"Platen Gap\" x", "select 1041 Narrow", "type 1033 12", "show", "click OK"},
      [&](const std::string& text) { shown += text; });
  // "Platen Gap" names the group box, not the list: the script stops there.
  User* previous = SetUser(&script);
  CDlgDetailSetting first;
  // The first script stops at its failing line, and the dialog then ends with IDCANCEL, so
  // g_paper_config is still untouched when the second script runs.
  EXPECT_EQ(first.DoModal(), IDCANCEL);
  EXPECT_TRUE(script.failed());

  ScriptedUser fixed({"select 1041 Narrow", "type 1033 12", "show", "click OK"},
                     [&](const std::string& text) { shown += text; });
  SetUser(&fixed);
  CDlgDetailSetting second;
  EXPECT_EQ(second.DoModal(), IDOK);
  // Puts back the user that was active before the scripts, before any check, so the fixture's
  // ActingUser works in later tests.
  SetUser(previous);
  EXPECT_FALSE(fixed.failed()) << fixed.error();
  // "Narrow" is the fifth list entry, so its index 4 is what OK stores.
  EXPECT_EQ(g_paper_config.platen_gap, 4);
  EXPECT_EQ(g_paper_config.paper_thickness, 12);
  EXPECT_NE(shown.find("  1041 combo box \"Narrow\" [Auto | Wider | Wide | Standard | Narrow]\n"),
            std::string::npos);
  EXPECT_NE(shown.find("  1034 slider 10 in -50..50\n"), std::string::npos);
  EXPECT_NE(shown.find("  1033 edit \"12\" focused\n"), std::string::npos);
}

}  // namespace
