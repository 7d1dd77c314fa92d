// What the person does in the Custom Properties dialog: the substitution
// switches and colours, the cartridge and paper with their blocks, Paper
// Config, Help.
#include <gtest/gtest.h>

#include "tests/dialogs/custom_settings_fixture.h"

namespace {

using testing_support::CustomSettingsTest;
using testing_support::DefinitionsText;
using testing_support::PaperValues;

// Gamma and bidirectional printing of each paper, so a paper's block tells
// which paper it is: paper n at 360 dpi has gamma n % 3 and feed offset n.
PaperValues PaperIdentity(int paper, int section) {
  // Worked example: paper 19 in section 0 gives {1, 1, 0, 0, 19, 0, 0, 1, 0, 0}. In section 1 its
  // feed offset is -19, so each block also tells which section it came from.
  return {paper % 3, paper % 2, 0, 0, section == 0 ? paper : -paper, 0, 0, 1, 0, 0};
}

class HandlersTest : public CustomSettingsTest {
 protected:
  // Each test starts from a working copy in which every paper's block differs, so the control
  // values show which block was loaded.
  HandlersTest() { folder.Write("talvo7d.px_", DefinitionsText(PaperIdentity)); }

  // The photo-black cartridge with paper `photo_index`, the matte-black list
  // at `matte_index`.
  void PhotoBlack(int photo_index, int matte_index) {
    // Color8 mode and the cartridge option at 1 select photo black. The two indices are list
    // positions, not paper numbers.
    SetLong(kItemColor8Mode, 1);
    SetLong(kItemCartridgeOption, 1);
    SetLong(kItemPaperKindPhoto, photo_index);
    SetLong(kItemPaperKindMatte, matte_index);
  }
};

TEST_F(HandlersTest, EachCartridgeComesBackWithItsPaperAsItWasLeft) {
  // The opening shows gamma "1.5" from the items, which the fixture sets to 0, even though paper
  // 19's block holds 1.
  PhotoBlack(10, 2);  // papers 19 and 3
  // The flag is set first so the test can see that a paper edit clears it.
  g_definitions_committed = 1;
  Run([&](DialogOnScreen& d) {
    // The opening takes the items, not the block.
    EXPECT_EQ(Control(d, kGammaCombo).text, u"1.5");
    ASSERT_TRUE(d.choose(kGammaCombo, u"2.2"));
    EXPECT_EQ(g_definitions_committed, 0);

    ASSERT_TRUE(d.click(kMatteBlackRadio));
    EXPECT_EQ(Dialog().m_nCartridge, 0);
    EXPECT_EQ(Control(d, kPaperTypeCombo).entries.size(), 8u);
    EXPECT_EQ(Control(d, kPaperTypeCombo).text, u"Office Paper (fast)");
    // Paper 3 gives gamma 3 % 3 = 0, shown as "1.5", and feed offset 3 in g_paper_config.
    EXPECT_EQ(Control(d, kGammaCombo).text, u"1.5");  // paper 3: gamma 0
    EXPECT_EQ(Control(d, kBidirectionalCheck).check, 1);
    EXPECT_EQ(g_paper_config.feed_offset, 3);
    ASSERT_TRUE(d.click(kBidirectionalCheck));

    ASSERT_TRUE(d.click(kPhotoBlackRadio));
    EXPECT_EQ(Control(d, kPaperTypeCombo).text, u"Gloss Photo");
    EXPECT_EQ(Control(d, kGammaCombo).text, u"2.2");
    // When photo black was left, its block was stored from the current values, which held feed
    // offset 0 from the items, not paper 19's 19. Returning reloads that stored block, gamma 2.2
    // included.
    EXPECT_EQ(g_paper_config.feed_offset, 0);  // from the items when it was left

    ASSERT_TRUE(d.click(kMatteBlackRadio));
    // Bidirectional was switched from 1 to 0 before matte black was left, and the stored value
    // returns with the paper.
    EXPECT_EQ(Control(d, kBidirectionalCheck).check, 0);
    EXPECT_EQ(Dialog().m_nBothSide, 0);
    d.close();
  });
}

TEST_F(HandlersTest, TheActiveCartridgeOnlyRefillsThePaperList) {
  PhotoBlack(4, 0);
  g_definitions_committed = 1;
  Run([&](DialogOnScreen& d) {
    ASSERT_TRUE(d.choose(kGammaCombo, u"1.8"));
    g_definitions_committed = 1;
    // A copy of the stored photo-paper block, compared after the click to prove that clicking the
    // cartridge already active writes nothing.
    const std::string block = g_paper_blocks[2 * (4 + 8)];
    ASSERT_TRUE(d.click(kPhotoBlackRadio));
    EXPECT_EQ(std::string(g_paper_blocks[2 * (4 + 8)]), block);  // nothing stored
    EXPECT_EQ(Control(d, kGammaCombo).text, u"1.8");             // nothing loaded
    // The photo list holds 13 entries against the matte list's 8, so the count shows the list was
    // refilled.
    EXPECT_EQ(Control(d, kPaperTypeCombo).entries.size(), 13u);
    EXPECT_EQ(Control(d, kPaperTypeCombo).text, u"Coated Paper");
    EXPECT_EQ(g_definitions_committed, 0);
    d.close();
  });
}

TEST_F(HandlersTest, ChoosingAPaperStoresTheOneLeftAndLoadsItsOwn) {
  Run([&](DialogOnScreen& d) {
    ASSERT_TRUE(d.choose(kGammaCombo, u"2.2"));
    ASSERT_TRUE(d.choose(kPaperTypeCombo, u"Drafting Film"));  // paper 4
    // Drafting Film, paper 4, has gamma 4 % 3 = 1, shown as "1.8", and feed offset 4.
    EXPECT_EQ(Control(d, kGammaCombo).text, u"1.8");
    EXPECT_EQ(g_paper_config.feed_offset, 4);
    ASSERT_TRUE(d.choose(kPaperTypeCombo, u"Office Paper"));
    EXPECT_EQ(Control(d, kGammaCombo).text, u"2.2");  // as it was left

    // The paper already chosen: its unsaved changes are dropped.
    ASSERT_TRUE(d.choose(kGammaCombo, u"1.5"));
    ASSERT_TRUE(d.click(kBidirectionalCheck));
    // Re-choosing the selected paper reloads its stored block rather than keeping the edits made
    // since.
    ASSERT_TRUE(d.choose(kPaperTypeCombo, u"Office Paper"));
    EXPECT_EQ(Control(d, kGammaCombo).text, u"2.2");
    EXPECT_EQ(Control(d, kBidirectionalCheck).check, 0);
    d.close();
  });
}

TEST_F(HandlersTest, PaperConfigWorksOnTheCurrentPapersSlot) {
  PhotoBlack(2, 0);
  // At 720 dpi the dialog works on the second resolution's items, so ink density [1] at 10 is the
  // value Paper Config starts from.
  Select(720.0f, 256);
  SetLong(kItemInkDensity[1], 10);
  struct Case {
    const char* name;
    std::function<void(DialogOnScreen&)> in_paper_config;
    int committed_after;
    int density_after;
  };
  const Case cases[] = {
      {"OK",
       [](DialogOnScreen& p) {
         EXPECT_EQ(p.caption(), u"Paper Config");
         EXPECT_TRUE(p.paste(kDensityEdit, u"-5"));
         EXPECT_TRUE(p.click(IDOK));
       },
       0, -5},
      {"Cancel",
       [](DialogOnScreen& p) {
         EXPECT_TRUE(p.paste(kDensityEdit, u"-5"));
         EXPECT_TRUE(p.click(IDCANCEL));
       },
       1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_definitions_committed = 1;
    int slot = -1;
    int committed = -1;
    Run(
        [&](DialogOnScreen& d) {
          // Reset so that the value read after the click is the slot Paper Config set. The test
          // expects 42.
          g_slot_number = 0;
          // The click runs Paper Config modally, and the act passed in `more` drives it before
          // control returns here.
          ASSERT_TRUE(d.click(kPaperConfigButton));
          slot = g_slot_number;
          committed = g_definitions_committed;
          d.close();
        },
        {c.in_paper_config});
    EXPECT_EQ(slot, 42);
    EXPECT_EQ(committed, c.committed_after);
    // OK in Paper Config stores the density and clears the committed flag. Cancel leaves both
    // untouched.
    EXPECT_EQ(g_paper_config.ink_density, c.density_after);
  }
}

// Export needs settings confirmed with OK: every change that reaches a paper
// block withdraws the confirmation; quality and colours do not touch one.
TEST_F(HandlersTest, OnlyChangesOfThePaperBlocksWithdrawTheConfirmation) {
  SetLong(kItemColor8Mode, 1);
  SetBoolean(kItemChangeColor, 1);
  SetBoolean(kItemConvertColor[0], 1);
  // Sends the combo notification straight to the dialog, as the control would while the person
  // types, since choose and click cannot raise these codes. It returns true to fit the act
  // signature.
  const auto notify = [](int combo, WORD code) {
    return [=](DialogOnScreen& d) {
      SendMessageW(d.window(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(combo), code),
                   reinterpret_cast<LPARAM>(d.control(combo)));
      return true;
    };
  };
  struct Case {
    const char* edit;
    std::function<bool(DialogOnScreen&)> act;
    int committed;
  };
  const Case cases[] = {
      {"bidirectional printing", [](DialogOnScreen& d) { return d.click(kBidirectionalCheck); }, 0},
      {"gamma", [](DialogOnScreen& d) { return d.choose(kGammaCombo, u"2.2"); }, 0},
      {"gamma typed", notify(kGammaCombo, CBN_EDITCHANGE), 0},
      {"gamma about to show typing", notify(kGammaCombo, CBN_EDITUPDATE), 0},
      {"paper type", [](DialogOnScreen& d) { return d.choose(kPaperTypeCombo, u"Drafting Film"); },
       0},
      {"paper type typed", notify(kPaperTypeCombo, CBN_EDITCHANGE), 0},
      {"paper type about to show typing", notify(kPaperTypeCombo, CBN_EDITUPDATE), 0},
      {"matte black", [](DialogOnScreen& d) { return d.click(kMatteBlackRadio); }, 0},
      {"photo black", [](DialogOnScreen& d) { return d.click(kPhotoBlackRadio); }, 0},
      {"quality", [](DialogOnScreen& d) { return d.choose(kQualityCombo, 1); }, 1},
      {"quality typed", notify(kQualityCombo, CBN_EDITCHANGE), 1},
      {"quality about to show typing", notify(kQualityCombo, CBN_EDITUPDATE), 1},
      {"colour conversion", [](DialogOnScreen& d) { return d.click(kApplyColorConversionCheck); },
       1},
      {"all to black", [](DialogOnScreen& d) { return d.click(kConvertAllToBlackCheck); }, 1},
      {"substitution row", [](DialogOnScreen& d) { return d.click(kApplyRow2Check); }, 1},
      {"screen colour", [](DialogOnScreen& d) { return d.choose(kScreenColor1Combo, u"Red"); }, 1},
      {"print colour", [](DialogOnScreen& d) { return d.choose(kPrintColor1Combo, u"Blue"); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    // The committed flag is global, so each case sets it again before its run.
    g_definitions_committed = 1;
    int committed = -1;
    Run([&](DialogOnScreen& d) {
      EXPECT_TRUE(c.act(d));
      committed = g_definitions_committed;
      d.close();
    });
    EXPECT_EQ(committed, c.committed);
  }
}

TEST_F(HandlersTest, TheSwitchesFollowEachOther) {
  Run([&](DialogOnScreen& d) {
    const auto enabled = [&](int id) { return Control(d, id).enabled; };
    ASSERT_TRUE(d.click(kApplyColorConversionCheck));
    EXPECT_TRUE(enabled(kConvertAllToBlackCheck));
    EXPECT_TRUE(enabled(kApplyRow1Check));
    // A row's colour combos stay disabled until that row's switch is on, even with conversion
    // enabled.
    EXPECT_FALSE(enabled(kScreenColor1Combo));

    ASSERT_TRUE(d.click(kApplyRow1Check));
    EXPECT_EQ(Control(d, kApplyRow1Check).check, 1);
    EXPECT_TRUE(enabled(kScreenColor1Combo));
    EXPECT_TRUE(enabled(kPrintColor1Combo));
    // Row 2's switch is still off, so its print combo stays disabled.
    EXPECT_FALSE(enabled(kPrintColor2Combo));

    ASSERT_TRUE(d.click(kConvertAllToBlackCheck));
    EXPECT_EQ(Dialog().m_bDraw2Black, 1);
    // With everything drawn in black, the row switches and colour combos are all disabled.
    for (int id : {kApplyRow1Check, kApplyRow2Check, kScreenColor1Combo, kPrintColor1Combo}) {
      EXPECT_FALSE(enabled(id)) << id;
    }
    ASSERT_TRUE(d.click(kConvertAllToBlackCheck));
    EXPECT_TRUE(enabled(kApplyRow2Check));
    EXPECT_TRUE(enabled(kPrintColor1Combo));
    EXPECT_FALSE(enabled(kPrintColor2Combo));

    ASSERT_TRUE(d.click(kApplyColorConversionCheck));
    EXPECT_EQ(Control(d, kApplyColorConversionCheck).check, 0);
    for (int id : {kConvertAllToBlackCheck, kApplyRow1Check, kScreenColor1Combo}) {
      EXPECT_FALSE(enabled(id)) << id;
    }
    // Switching conversion off disables the controls but leaves row 1's stored switch as it was.
    EXPECT_EQ(Dialog().m_bConvertColor1, 1);  // kept for when it comes back
    d.close();
  });
}

TEST_F(HandlersTest, HelpShowsItsTopicAndF1ShowsNothing) {
  Run([&](DialogOnScreen& d) {
    HELPINFO info{};
    // WM_HELP, as sent for F1, is handled with TRUE but records no help request. Only the Help
    // button opens a topic, and the dialog stays open.
    EXPECT_EQ(SendMessageW(d.window(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
    EXPECT_TRUE(user.help.empty());
    ASSERT_TRUE(d.click(kHelpButton));
    ASSERT_EQ(user.help.size(), 1u);
    EXPECT_EQ(user.help[0].help_file, u"drv_talvo_kq7d_en.chm");
    EXPECT_EQ(user.help[0].topic, u"html/menu02");
    EXPECT_FALSE(d.ended());
    d.close();
  });
}

TEST_F(HandlersTest, ColourCloseUpsTakeANamedColourOrOneFromThePicker) {
  PutColorPickerBesidePlugin();
  SetBoolean(kItemChangeColor, 1);
  SetBoolean(kItemConvertColor[0], 1);
  SetLong(kItemSwapColor[0], 0x0000FF);  // Red
  Run([&](DialogOnScreen& d) {
    // Other Colors, and the picker gives index 7: the value of "White".
    user.pick = 7;
    // Entry 8 is Other Colors, and choosing it opens the picker, which starts from the index of
    // the current swap colour.
    ASSERT_TRUE(d.choose(kPrintColor1Combo, 8));
    EXPECT_EQ(user.pickers.size(), 1u);
    EXPECT_EQ(user.pickers[0].start_index, 1);  // red
    EXPECT_EQ(Dialog().m_clrSwap1, 0x000000u);
    EXPECT_EQ(Control(d, kPrintColor1Combo).text, u"White");
    // Entry 8's item data takes the picked colour, so the next picker run starts from it.
    EXPECT_EQ(Control(d, kPrintColor1Combo).item_data[8], 0x000000);
    EXPECT_EQ(Dialog().m_clrOtherSwap1, 0x000000u);

    // Index 40: a colour without a name stays on Other Colors.
    user.pick = 40;
    ASSERT_TRUE(d.choose(kPrintColor1Combo, 8));
    // Index 40 has no named entry, so the value is 0x00BFFF while the combo stays on Other Colors,
    // and the owner-drawn combo shows the same colour.
    EXPECT_EQ(Dialog().m_clrSwap1, 0x00BFFFu);
    EXPECT_EQ(Control(d, kPrintColor1Combo).text, u"Other Colors");
    EXPECT_EQ(Dialog().m_cbSwap1.m_color, 0x00BFFFu);

    // Nothing new picked: the previous value and entry stay.
    user.pick = 0;
    // Pick 0 returns nothing from RunColorPicker, so value and entry stay.
    ASSERT_TRUE(d.choose(kPrintColor1Combo, 8));
    EXPECT_EQ(Dialog().m_clrSwap1, 0x00BFFFu);
    EXPECT_EQ(Control(d, kPrintColor1Combo).text, u"Other Colors");

    // A named colour becomes the value that Other Colors carries too.
    ASSERT_TRUE(d.choose(kPrintColor1Combo, u"Cyan"));
    EXPECT_EQ(Dialog().m_clrSwap1, 0xFFFF00u);
    // A named choice also becomes the colour Other Colors carries.
    EXPECT_EQ(Control(d, kPrintColor1Combo).item_data[8], 0xFFFF00);

    // A screen colour never opens the picker.
    ASSERT_TRUE(d.choose(kScreenColor1Combo, u"Blue"));
    EXPECT_EQ(Dialog().m_clrCompare1, 0xFF0000u);
    EXPECT_EQ(Control(d, kScreenColor1Combo).entries.size(), 8u);
    // The screen combo has only 8 entries and no Other Colors, so the count of picker runs stays
    // at the three made above.
    EXPECT_EQ(user.pickers.size(), 3u);
    d.close();
  });
}

}  // namespace
