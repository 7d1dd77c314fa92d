// The opening of the Custom Properties dialog: the working copy of the
// advanced definitions, the items of the current resolution in the controls,
// the enabling rules and the dialog palette.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/paper_block.h"
#include "dialogs/paper_defaults.h"
#include "tests/dialogs/custom_settings_fixture.h"
#include "tests/support/read_file_text.h"

namespace {

using testing_support::CustomSettingsTest;
using testing_support::DefinitionsText;
using testing_support::PaperValues;
using testing_support::ReadFileText;

// Parses the text of one global paper block into its ten values, so that whole blocks can be
// compared as PaperValues.
PaperValues BlockValues(int block) {
  PaperValues v{};
  ParsePaperBlock(g_paper_blocks[block], &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                  &v[8], &v[9]);
  return v;
}

// The values each block holds after an opening with `values` in the file.
void ExpectBlocks(const testing_support::ValuesOf& values) {
  // Blocks come in pairs per paper: the paper is block / 2 + 1 and the section is block % 2. For
  // example, block 5 checks paper 3, section 1.
  for (int block = 0; block < kPaperBlockCount; ++block) {
    EXPECT_EQ(BlockValues(block), values(block / 2 + 1, block % 2)) << "block " << block;
  }
}

// Has the same (paper, section) shape as MixedValues, so it can feed DefinitionsText and
// ExpectBlocks. The row index is 32 * section + paper - 1, so paper 1 in section 0 reads row 0 and
// paper 5 in section 1 reads row 36. Ten ints are copied from it.
PaperValues DefaultRow(int paper, int section) {
  PaperValues row{};
  const int* values = PaperDefaultRow(32 * section + paper - 1);
  std::copy(values, values + 10, row.begin());
  return row;
}

class OpeningTest : public CustomSettingsTest {};

// Each case starts from a known state: the working copy is removed and rewritten only when the
// case has content, the message boxes are cleared, and the file call to fail is set before the
// dialog runs.
TEST_F(OpeningTest, TheWorkingCopyIsReadCheckedOrReplacedWithDefaults) {
  const std::string valid = DefinitionsText(testing_support::MixedValues);
  // Pads the valid text to exactly kDefinitionsTextSize characters, and the "copy too long" case
  // expects a text of that length to be rejected with the message and replaced.
  std::string too_long = valid + std::string(kDefinitionsTextSize - valid.size(), ' ');
  struct Case {
    const char* name;
    std::optional<std::string> content;  // none: no working copy
    int failing_file_call;               // 1 open, 2 size, 3 read; 0 none
    bool message;
    bool replaced;  // by the default text
    bool from_file;
  };
  // When the open or read call fails, the file on disk keeps its contents and no message appears,
  // yet the dialog still works from the defaults (from_file false). A damaged or too long copy is
  // instead reported and overwritten.
  const Case cases[] = {
      {"no copy", std::nullopt, 0, false, true, false},
      {"damaged copy", "<talvo>nothing</talvo>", 0, true, true, false},
      {"valid copy", valid, 0, false, false, true},
      {"copy too long", too_long, 0, true, true, false},
      {"copy that cannot be opened", valid, 1, false, false, false},
      {"copy that cannot be read", valid, 3, false, false, false},
  };
  const std::string defaults = DefinitionsText(DefaultRow);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the copy first stops the file written by one case (for example, the defaults
    // written for a damaged copy) from becoming the next case's input.
    std::filesystem::remove(WorkingCopy());
    if (c.content) folder.Write("talvo7d.px_", *c.content);
    user.boxes.clear();
    // The value 99 cannot be a real count, so a callback that never ran shows up as a failure.
    std::size_t boxes_before_dialog = 99;
    winfiles::FailFileCall(c.failing_file_call);
    Run([&](DialogOnScreen& d) {
      boxes_before_dialog = user.boxes.size();
      d.close();
    });
    // Resets the injected failure so the checks below and the next case run with working file
    // calls.
    winfiles::FailFileCall(0);

    // The count taken inside the callback proves the message was shown during the opening, before
    // the dialog was on screen.
    EXPECT_EQ(boxes_before_dialog, c.message ? 1u : 0u);
    ASSERT_EQ(user.boxes.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(user.boxes[0].text,
                u"The contents of the definition file are incorrect.\nDefaults will be used.");
      EXPECT_EQ(user.boxes[0].caption, u"Custom Properties Error");
      EXPECT_EQ(user.boxes[0].type, MB_OK | MB_ICONERROR);
      EXPECT_EQ(user.boxes[0].owner, shown);
    }
    // Only the open and read failure cases keep their content here; value_or supplies an empty
    // string just to satisfy the type.
    EXPECT_EQ(ReadFileText(WorkingCopy()),
              c.replaced ? defaults : c.content.value_or(std::string()));
    EXPECT_EQ(g_definitions_valid, c.from_file ? 1 : 0);
    EXPECT_STREQ(g_definitions_text, c.from_file ? valid.c_str() : defaults.c_str());
    if (c.from_file) {
      ExpectBlocks(testing_support::MixedValues);
    } else {
      ExpectBlocks(DefaultRow);
    }
  }
}

// Each resolution-dependent item is given two different values, [0] and [1], so every case shows
// which one the dialog took. At 360 dpi it takes [0] (gamma 1.5, offset -7), and at 720 it takes
// [1]. At 300 dpi it also takes [1] and the High label, but keeps slot 11, the same slot as 360.
TEST_F(OpeningTest, TheResolutionChoosesTheItemsTheLabelAndTheSlot) {
  SetLong(kItemColor8Mode, 1);
  SetLong(kItemCartridgeOption, 1);
  SetLong(kItemPaperKindPhoto, 3);
  SetLong(kItemGammaMode[0], 0);
  SetLong(kItemGammaMode[1], 2);
  SetLong(kItemFeedOffset[0], -7);
  SetLong(kItemFeedOffset[1], 7);
  struct Case {
    float dpi;
    const char16_t* gamma;
    int feed_offset;
    const char16_t* label;
    int slot;
  };
  const Case cases[] = {
      {360.0f, u"1.5", -7, u"Quality Selection: Fast", 11},
      {720.0f, u"2.2", 7, u"Quality Selection: High", 43},
      {300.0f, u"2.2", 7, u"Quality Selection: High", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    Select(c.dpi, 256);
    Run([&](DialogOnScreen& d) {
      EXPECT_EQ(Control(d, kGammaCombo).text, c.gamma);
      EXPECT_EQ(Control(d, kQualityLabel).text, c.label);
      EXPECT_EQ(Dialog().m_fResolutionX, c.dpi);
      d.close();
    });
    // The feed offset is checked after the dialog closes, because it is stored in the global paper
    // configuration.
    EXPECT_EQ(g_paper_config.feed_offset, c.feed_offset);
    EXPECT_EQ(g_slot_number, c.slot);
  }
}

// Only the colour values 4 and 256 fill the quality combo (two entries, showing Vivid) and enable
// it. For 2 and the negative values it stays empty and disabled, while m_nColorCorrect still holds
// the item's 1.
TEST_F(OpeningTest, OnlyColourOutputOffersTheQuality) {
  SetLong(kItemColorCorrectMode, 1);
  for (const int color_value : {4, 256, 2, -4, -256}) {
    SCOPED_TRACE(color_value);
    Select(360.0f, color_value);
    const bool colour = color_value == 4 || color_value == 256;
    Run([&](DialogOnScreen& d) {
      const ControlView quality = Control(d, kQualityCombo);
      EXPECT_EQ(quality.entries.size(), colour ? 2u : 0u);
      EXPECT_EQ(quality.text, colour ? u"Vivid" : u"");
      EXPECT_EQ(quality.enabled, colour);
      EXPECT_EQ(Dialog().m_nColorCorrect, 1);
      d.close();
    });
  }
}

// The cartridge becomes 1 only when both the eight-colour mode and the cartridge option allow it.
// The photo black radio is visible whenever the eight-colour mode is on, even with cartridge 0.
// Matte uses an 8-paper list at its index 5 (slot 5), and photo uses a 13-paper list at its index
// 10 (slot 18).
TEST_F(OpeningTest, TheEightColourInkSetDecidesTheCartridgeAndThePaperList) {
  SetLong(kItemPaperKindMatte, 5);
  SetLong(kItemPaperKindPhoto, 10);
  struct Case {
    int color8_mode;
    int cartridge_option;
    int cartridge;
    bool photo_shown;
    int photo_check;
    int matte_check;
    std::size_t papers;
    const char16_t* paper;
    int slot;
  };
  const Case cases[] = {
      {0, 1, 0, false, 0, 1, 8, u"Heavy Matte", 5},
      {1, 5, 1, true, 1, 0, 13, u"Gloss Photo", 18},
      {1, 0, 0, true, 0, 1, 8, u"Heavy Matte", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.color8_mode << "/" << c.cartridge_option);
    SetLong(kItemColor8Mode, c.color8_mode);
    SetLong(kItemCartridgeOption, c.cartridge_option);
    Run([&](DialogOnScreen& d) {
      EXPECT_EQ(Dialog().m_nCartridge, c.cartridge);
      EXPECT_EQ(Control(d, kPhotoBlackRadio).visible, c.photo_shown);
      EXPECT_EQ(Control(d, kPhotoBlackRadio).check, c.photo_check);
      EXPECT_EQ(Control(d, kMatteBlackRadio).check, c.matte_check);
      EXPECT_EQ(Control(d, kPaperTypeCombo).entries.size(), c.papers);
      EXPECT_EQ(Control(d, kPaperTypeCombo).text, c.paper);
      d.close();
    });
    EXPECT_EQ(g_slot_number, c.slot);
  }
}

// The master conversion check stays enabled in every case. When it is off, no substitution control
// is enabled. Drawing everything in black leaves only the convert-all check enabled. Otherwise,
// each row's screen and print combos follow that row's convert switch.
TEST_F(OpeningTest, TheSwitchesEnableTheSubstitutionControls) {
  const int substitution[] = {kConvertAllToBlackCheck, kApplyRow1Check,    kApplyRow2Check,
                              kApplyRow3Check,         kScreenColor1Combo, kScreenColor2Combo,
                              kScreenColor3Combo,      kPrintColor1Combo,  kPrintColor2Combo,
                              kPrintColor3Combo};
  struct Case {
    const char* name;
    int change, to_black, convert1, convert2, convert3;
    std::vector<int> enabled;  // among the substitution controls
  };
  const Case cases[] = {
      {"colour change off", 0, 1, 1, 1, 1, {}},
      {"everything black", 1, 1, 1, 1, 1, {kConvertAllToBlackCheck}},
      {"row 2 only",
       1,
       0,
       0,
       1,
       0,
       {kConvertAllToBlackCheck, kApplyRow1Check, kApplyRow2Check, kApplyRow3Check,
        kScreenColor2Combo, kPrintColor2Combo}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBoolean(kItemChangeColor, c.change);
    SetBoolean(kItemDrawToBlack, c.to_black);
    SetBoolean(kItemConvertColor[0], c.convert1);
    SetBoolean(kItemConvertColor[1], c.convert2);
    SetBoolean(kItemConvertColor[2], c.convert3);
    Run([&](DialogOnScreen& d) {
      EXPECT_TRUE(Control(d, kApplyColorConversionCheck).enabled);
      EXPECT_EQ(Control(d, kApplyColorConversionCheck).check, c.change);
      EXPECT_EQ(Control(d, kApplyRow2Check).check, c.convert2);
      for (const int id : substitution) {
        // A control is expected to be enabled exactly when the case lists it.
        const bool expected = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
        EXPECT_EQ(Control(d, id).enabled, expected) << id;
      }
      d.close();
    });
  }
}

// A compare colour missing from the picker's table is kept in the member while its combo shows
// White. The print combo gets a ninth entry carrying that colour and shows Other Colors, but the
// swap member records kNoColor. A colour found in the table, such as 0x7F7FFF, is kept as is.
TEST_F(OpeningTest, ColoursWithoutANameAreKeptAndShown) {
  SetLong(kItemCompareColor[0], 0x123456);
  SetLong(kItemSwapColor[0], 0x123456);
  SetLong(kItemSwapColor[1], 0x7F7FFF);  // an entry of the picker's table
  RemoveItem(kItemCompareColor[2]);
  SetBoolean(kItemChangeColor, 1);
  SetBoolean(kItemConvertColor[2], 1);
  Run([&](DialogOnScreen& d) {
    EXPECT_EQ(Control(d, kScreenColor1Combo).text, u"White");
    EXPECT_EQ(Dialog().m_clrCompare1, 0x123456u);
    const ControlView print = Control(d, kPrintColor1Combo);
    EXPECT_EQ(print.text, u"Other Colors");
    ASSERT_EQ(print.item_data.size(), 9u);
    EXPECT_EQ(print.item_data[8], 0x123456);
    EXPECT_EQ(Dialog().m_cbSwap1.m_color, kNoColor);  // not a colour of the table
    EXPECT_EQ(Dialog().m_cbSwap2.m_color, 0x7F7FFFu);
    // The screen combo keeps its eight table entries; unlike the print combo, it gets no added
    // entry.
    EXPECT_EQ(Control(d, kScreenColor1Combo).entries.size(), 8u);

    // With its item removed, the third compare combo is left empty but enabled, and it has no item
    // pointer.
    const ControlView missing = Control(d, kScreenColor3Combo);
    EXPECT_TRUE(missing.entries.empty());
    EXPECT_TRUE(missing.enabled);
    EXPECT_EQ(Dialog().m_nOtherCompare3, 0);
    EXPECT_EQ(Dialog().m_nOtherCompare1, 8);
    EXPECT_FALSE(Dialog().m_pCompare3);
    d.close();
  });
}

// An item the capabilities do not offer reads as 0 but keeps its pointer (device id 77 becomes 0).
// A removed item has no pointer, and the global configuration falls back to its defaults
// (thickness 1, feed offset 0). The both-side value 2 leaves the check unchecked but stays in the
// member, and an ink density of -20 passes through unchanged.
TEST_F(OpeningTest, ItemsWithoutACapabilityOrOutOfTheirRangeShowTheirDefaults) {
  SetLong(kItemBothSideProcess[0], 2);
  RemoveItem(kItemPaperThick[0]);
  RemoveItem(kItemFeedOffset[0]);
  SetLong(kItemDeviceId, 77);
  Unoffer(kItemDeviceId);
  Unoffer(kItemGammaMode[0]);
  RemoveItem(kItemGammaMode[0]);
  SetLong(kItemInkDensity[0], -20);
  Run([&](DialogOnScreen& d) {
    EXPECT_EQ(Control(d, kBidirectionalCheck).check, 0);
    EXPECT_EQ(Dialog().m_nBothSide, 2);
    EXPECT_EQ(Dialog().m_nDeviceId, 0);
    EXPECT_TRUE(Dialog().m_pDeviceId);
    EXPECT_EQ(Dialog().m_nGamma, 0);
    EXPECT_FALSE(Dialog().m_pGamma);
    EXPECT_FALSE(Dialog().m_pPaperThick);
    d.close();
  });
  EXPECT_EQ(g_paper_config.paper_thickness, 1);
  EXPECT_EQ(g_paper_config.feed_offset, 0);
  EXPECT_EQ(g_paper_config.ink_density, -20);
}

// Mend: an incomplete configuration opens with defaults. A paper index
// outside its list shows no paper and is kept, also through a plain OK.
TEST_F(OpeningTest, AnIncompleteConfigurationOpensWithDefaults) {
  // Index 9 is past the 8-entry matte list and index 20 is past the 13-entry photo list. Both are
  // kept in the members and in the items through OK, while the paper combo shows nothing and the
  // slot becomes -1.
  SetLong(kItemPaperKindMatte, 9);
  SetLong(kItemPaperKindPhoto, 20);
  SetLong(kItemColor8Mode, 1);
  SetLong(kItemCartridgeOption, 1);
  EXPECT_EQ(Run([&](DialogOnScreen& d) {
              EXPECT_EQ(Dialog().m_nPaperKindMk, 9);
              EXPECT_EQ(Dialog().m_nPaperKindPk, 20);
              EXPECT_EQ(Control(d, kPaperTypeCombo).text, u"");
              EXPECT_TRUE(d.click(IDOK));
            }),
            IDOK);
  EXPECT_EQ(g_slot_number, -1);
  EXPECT_EQ(Value(kItemPaperKindMatte), 9);
  EXPECT_EQ(Value(kItemPaperKindPhoto), 20);

  // Without custom capabilities, the gamma item keeps its pointer but its stored value 2 is not
  // taken.
  definition->get_plotter_capabilities()->set_custom_capabilities(nullptr);
  SetLong(kItemGammaMode[0], 2);
  Run([&](DialogOnScreen& d) {
    EXPECT_EQ(Dialog().m_nGamma, 0);
    EXPECT_TRUE(Dialog().m_pGamma);
    d.close();
  });

  // Without the custom and resolution-colour-memory configurations, the gamma item has no pointer
  // and the paper combo falls back to the 8-entry list.
  definition->get_plotter_configuration()->set_custom_configuration(nullptr);
  definition->get_plotter_configuration()->set_res_color_mem_configuration(nullptr);
  EXPECT_EQ(Run([&](DialogOnScreen& d) {
              EXPECT_FALSE(Dialog().m_pGamma);
              EXPECT_EQ(Control(d, kPaperTypeCombo).entries.size(), 8u);
              EXPECT_TRUE(d.click(IDOK));
            }),
            IDOK);

  // With neither configuration nor capabilities, the dialog must still open and end with OK.
  definition->set_plotter_configuration(nullptr);
  definition->set_plotter_capabilities(nullptr);
  EXPECT_EQ(Run([&](DialogOnScreen& d) { EXPECT_TRUE(d.click(IDOK)); }), IDOK);
}

// No palette is made until a palette display is reported. After that, the first opening builds one
// global palette and later openings reuse the same object.
TEST_F(OpeningTest, TheDialogPaletteIsMadeOnceOnAPaletteDisplay) {
  Run([](DialogOnScreen& d) { d.close(); });
  EXPECT_EQ(g_dialog_palette, nullptr);

  SetPaletteDisplay(true);
  Run([](DialogOnScreen& d) { d.close(); });
  ASSERT_NE(g_dialog_palette, nullptr);
  CPalette* const first = g_dialog_palette;
  PALETTEENTRY entries[256];
  ASSERT_EQ(GetPaletteEntries(*g_dialog_palette, 0, 256, entries), 256u);
  PALETTEENTRY system[256];
  ASSERT_EQ(GetSystemPaletteEntries(nullptr, 0, 256, system), 256u);
  // The first and last ten entries copy the system palette; checking the ends 0, 9, 246 and 255
  // covers both ranges.
  for (int i : {0, 9, 246, 255}) {
    EXPECT_EQ(entries[i].peRed, system[i].peRed) << i;
    EXPECT_EQ(entries[i].peBlue, system[i].peBlue) << i;
  }
  // Twenty greys run from 0 to 255 in steps of 13 or 14 and fill entries 226 to 245.
  const int greys[] = {0,   13,  26,  40,  53,  67,  80,  93,  107, 120,
                       134, 147, 161, 174, 187, 201, 214, 228, 241, 255};
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(entries[226 + i].peRed, greys[i]) << i;
    EXPECT_EQ(entries[226 + i].peGreen, greys[i]) << i;
    EXPECT_EQ(entries[226 + i].peFlags, PC_NOCOLLAPSE) << i;
  }
  // The cube: black first, white last, blue varying fastest.
  EXPECT_EQ(entries[10].peRed + entries[10].peGreen + entries[10].peBlue, 0);
  // The cube occupies entries 10 through 225, which is 216 = 6 × 6 × 6 colours. The second entry
  // steps blue by 51, one fifth of 255.
  EXPECT_EQ(entries[11].peBlue, 51);
  EXPECT_EQ(entries[225].peRed + entries[225].peGreen + entries[225].peBlue, 3 * 255);
  EXPECT_EQ(entries[10].peFlags, PC_NOCOLLAPSE);

  // A third run with the palette already made must not build a new one.
  Run([](DialogOnScreen& d) { d.close(); });
  EXPECT_EQ(g_dialog_palette, first);
}

}  // namespace
