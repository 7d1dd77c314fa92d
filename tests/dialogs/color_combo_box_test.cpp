/*
 * Tests of the colour combo box and its fill helpers. FillScreenColorCombo lists eight named
 * colours; FillPrintColorCombo adds "Other Colors", which carries the given value. Both select the
 * entry for the given value and write its name into the text argument only when an entry matches.
 * DrawItem output is captured with RecordedDrawing and the window's own painting with
 * RecordedPaint. The colour index table is checked for each of its 256 entries and for
 * ColorIndexFromRgb lookups.
 */
#include "dialogs/color_combo_box.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "dialogs/dialog_palette.h"
#include "tests/dialogs/plugin_resources_fixture.h"

namespace {

// A parent that passes WM_DRAWITEM back to the combo box, as a dialog does.
class Parent : public CWnd {};

// The combo is owner-drawn with stored strings, so DrawItem paints each entry and GetLBText can
// read it back. Its control id 1008 is the one Draw puts into DRAWITEMSTRUCT.
class ColorComboTest : public testing_support::PluginResourcesTest {
 protected:
  ColorComboTest() {
    parent.SubclassWindow(CreateWindowExW(0, u"Frame", u"", WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                          nullptr, nullptr, nullptr));
    combo.SubclassWindow(CreateWindowExW(
        0, u"COMBOBOX", u"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
        10, 10, 120, 105, parent.m_hWnd, reinterpret_cast<HMENU>(1008), nullptr, nullptr));
  }
  ~ColorComboTest() override {
    // Clears the dialog palette so a palette set in one test does not reach the next one's
    // drawing.
    g_dialog_palette = nullptr;
    // Destroying the parent also destroys the combo, which is its child.
    parent.DestroyWindow();
  }

  std::vector<std::u16string> Entries() {
    std::vector<std::u16string> entries;
    for (int i = 0; i < combo.GetCount(); ++i) {
      CString entry;
      combo.GetLBText(i, entry);
      entries.push_back(entry.str());
    }
    return entries;
  }

  // What DrawItem paints for entry `index` with `state` into a 100 x 16 item.
  std::vector<DrawOp> Draw(int index, UINT state = 0) {
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    // The fields in DRAWITEMSTRUCT order are: control type, control id, item, action, state,
    // window, DC, item rectangle and item data.
    DRAWITEMSTRUCT item{ODT_COMBOBOX,
                        1008,
                        static_cast<UINT>(index),
                        ODA_DRAWENTIRE,
                        state,
                        combo.m_hWnd,
                        memory.GetSafeHdc(),
                        {0, 0, 100, 16},
                        0};
    combo.DrawItem(&item);
    return RecordedDrawing(memory.GetSafeHdc());
  }

  // Returns the colour of the first filled rectangle, the swatch; text and frame operations are
  // skipped.
  static COLORREF Swatch(const std::vector<DrawOp>& ops) {
    for (const DrawOp& op : ops) {
      if (op.kind == DrawKind::kFillRect) return op.color;
    }
    ADD_FAILURE() << "no swatch";
    return 0;
  }

  Parent parent;
  // Starts with kNoColor, so the combo has no colour of its own until SetColor is called.
  CColorComboBox combo{kNoColor};
  // Each fill call overwrites "kept" only when a named entry matches.
  CString text = u"kept";
};

TEST_F(ColorComboTest, AScreenComboOffersTheEightNamedColours) {
  // 0x0000FF selects entry 1, whose name "Red" replaces the text.
  FillScreenColorCombo(combo, 0x0000FF, text);
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"White", u"Red", u"Yellow", u"Green", u"Cyan",
                                                    u"Blue", u"Magenta", u"Black"}));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(combo.GetItemData(i), kNamedColors[i].value);
  EXPECT_EQ(combo.GetCurSel(), 1);
  EXPECT_EQ(text, u"Red");

  text = u"kept";
  FillScreenColorCombo(combo, 0x123456, text);  // no named colour: nothing chosen
  EXPECT_EQ(combo.GetCount(), 8);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(text, u"kept");
}

TEST_F(ColorComboTest, APrintComboAddsOtherColorsCarryingTheRowValue) {
  FillPrintColorCombo(combo, 0xFFFFFF, text);
  // Nine entries: the eight names plus "Other Colors", which stores the value given. 0xFFFFFF
  // selects entry 7, "Black", because white and black swap their stored values.
  EXPECT_EQ(combo.GetCount(), 9);
  EXPECT_EQ(Entries().back(), u"Other Colors");
  EXPECT_EQ(combo.GetItemData(8), 0xFFFFFF);
  EXPECT_EQ(combo.GetCurSel(), 7);
  EXPECT_EQ(text, u"Black");

  // No named entry holds 0x7F7FFF, so "Other Colors" is selected and its text is written.
  FillPrintColorCombo(combo, 0x7F7FFF, text);
  EXPECT_EQ(combo.GetItemData(8), 0x7F7FFF);
  EXPECT_EQ(combo.GetCurSel(), 8);
  EXPECT_EQ(text, u"Other Colors");
}

TEST_F(ColorComboTest, WhiteAndBlackAreStoredAsEachOthersColourAndPaintedAsThemselves) {
  for (const bool print : {false, true}) {
    SCOPED_TRACE(print ? "print" : "screen");
    print ? FillPrintColorCombo(combo, 0, text) : FillScreenColorCombo(combo, 0, text);
    // White's item data is 0 and Black's is 0xFFFFFF, yet each swatch is painted in its own
    // colour, with the 0x02 high byte.
    EXPECT_EQ(combo.GetItemData(0), 0x000000);
    EXPECT_EQ(combo.GetItemData(7), 0xFFFFFF);
    EXPECT_EQ(Swatch(Draw(0)), 0x02FFFFFF);
    EXPECT_EQ(Swatch(Draw(7)), 0x02000000);
  }
}

TEST_F(ColorComboTest, AnEntryIsItsTextBesideAFramedSwatch) {
  FillPrintColorCombo(combo, 0x0000FF, text);
  // A brush left selected or not deleted would raise the count after drawing.
  const std::size_t objects = LiveGdiObjectCount();
  const std::vector<DrawOp> ops = Draw(1, ODS_FOCUS);
  EXPECT_EQ(LiveGdiObjectCount(), objects);  // the fill brush is gone again
  // The order is: text colour, background colour, label, swatch fill, swatch frame and, with
  // ODS_FOCUS, the focus rectangle.
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ(ops[0].kind, DrawKind::kTextColor);
  EXPECT_EQ(ops[0].color, GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(ops[1].color, GetSysColor(COLOR_WINDOW));
  const DrawOp& label = ops[2];
  EXPECT_EQ(label.kind, DrawKind::kText);
  EXPECT_EQ(label.text, u"Red");
  EXPECT_EQ(label.at.x, 12 + 5);                  // height 16 - 4, plus 5
  EXPECT_EQ(label.at.y, (16 - kFontHeight) / 2);  // centred, truncated
  EXPECT_EQ(label.options, ETO_OPAQUE | ETO_CLIPPED);
  EXPECT_EQ(label.rect.right, 100);
  // The swatch is inset 2 pixels in the 16-pixel item, so its side is 16 - 4 = 12.
  const RECT square{2, 2, 14, 14};
  EXPECT_EQ(ops[3].kind, DrawKind::kFillRect);
  EXPECT_EQ(ops[3].color, 0x020000FF);  // marked palette-relative
  EXPECT_EQ(ops[3].rect.left, square.left);
  EXPECT_EQ(ops[3].rect.right, square.right);
  EXPECT_EQ(ops[3].rect.bottom, square.bottom);
  EXPECT_EQ(ops[4].kind, DrawKind::kFrameRect);
  EXPECT_EQ(ops[4].color, 0x000000);
  EXPECT_EQ(ops[4].rect.right, square.right);
  EXPECT_EQ(ops[5].kind, DrawKind::kFocusRect);
  EXPECT_EQ(ops[5].rect.bottom, 16);

  EXPECT_EQ(Draw(1).size(), 5u);  // without the focus, no focus rectangle
}

TEST_F(ColorComboTest, OtherColorsShowsTheCombosColourWhiteWhenItHasNone) {
  FillPrintColorCombo(combo, 0x7F7FFF, text);
  // The "Other Colors" swatch shows the combo's own colour rather than the stored value; with
  // kNoColor that is white, and it becomes 0x7F7FFF after SetColor.
  EXPECT_EQ(Swatch(Draw(8)), 0x02FFFFFF);
  combo.SetColor(0x7F7FFF);
  EXPECT_EQ(Swatch(Draw(8)), 0x027F7FFF);
}

TEST_F(ColorComboTest, TheDialogPaletteIsSelectedAroundThePainting) {
  FillScreenColorCombo(combo, 0, text);
  CPalette palette;
  // A one-entry logical palette, version 0x300.
  LOGPALETTE logical{0x300, 1, {{1, 2, 3, PC_NOCOLLAPSE}}};
  ASSERT_TRUE(palette.CreatePalette(&logical));
  g_dialog_palette = &palette;
  const std::vector<DrawOp> ops = Draw(2);
  // Eight operations: select the palette in the foreground, realize it, the five drawing steps of
  // an unfocused entry, then select the default palette back.
  ASSERT_EQ(ops.size(), 8u);
  EXPECT_EQ(ops[0].kind, DrawKind::kSelectPalette);
  EXPECT_EQ(ops[0].palette, palette.m_hObject);
  EXPECT_FALSE(ops[0].background);
  EXPECT_EQ(ops[1].kind, DrawKind::kRealizePalette);
  EXPECT_EQ(ops[7].kind, DrawKind::kSelectPalette);
  EXPECT_EQ(ops[7].palette, GetStockObject(DEFAULT_PALETTE));
}

TEST_F(ColorComboTest, TheWindowPaintsItsSelectionGreyWhenDisabledAndNothingWhenEmpty) {
  FillScreenColorCombo(combo, 0x00FF00, text);
  // UpdateWindow makes the combo paint its selection through the same drawing, recorded as five
  // operations with the text at [2].
  UpdateWindow(combo.m_hWnd);
  std::vector<DrawOp> painted = RecordedPaint(combo.m_hWnd);
  ASSERT_EQ(painted.size(), 5u);
  EXPECT_EQ(painted[2].text, u"Green");
  EXPECT_EQ(painted[2].color, GetSysColor(COLOR_WINDOWTEXT));

  // When the combo is disabled, the same five operations use grey text on the button face.
  combo.EnableWindow(FALSE);
  UpdateWindow(combo.m_hWnd);
  painted = RecordedPaint(combo.m_hWnd);
  ASSERT_EQ(painted.size(), 5u);
  EXPECT_EQ(painted[2].color, GetSysColor(COLOR_GRAYTEXT));
  EXPECT_EQ(painted[2].background_color, GetSysColor(COLOR_BTNFACE));

  combo.ResetContent();
  UpdateWindow(combo.m_hWnd);
  EXPECT_TRUE(RecordedPaint(combo.m_hWnd).empty());
  // With no entries nothing is painted, and drawing item -1 records nothing.
  EXPECT_TRUE(Draw(-1).empty());
}

TEST_F(ColorComboTest, NamesAreRecognisedExactlyAndSelectionFollowsNamedColoursOnly) {
  EXPECT_EQ(CColorComboBox::ColorIndexFromName(u"White"), 0);
  EXPECT_EQ(CColorComboBox::ColorIndexFromName(u"Black"), 7);
  // The name lookup is case-sensitive, and "Other Colors" is not one of the named colours.
  EXPECT_EQ(CColorComboBox::ColorIndexFromName(u"black"), -1);
  EXPECT_EQ(CColorComboBox::ColorIndexFromName(u"Other Colors"), -1);

  FillPrintColorCombo(combo, 0x7F7FFF, text);
  // 0x00FFFF is the named entry at index 2. 0x7F7FFF matches no named entry, so the selection
  // stays at 2 instead of moving to "Other Colors".
  SelectColorEntry(combo, 0x00FFFF);
  EXPECT_EQ(combo.GetCurSel(), 2);
  SelectColorEntry(combo, 0x7F7FFF);
  EXPECT_EQ(combo.GetCurSel(), 2);
}

TEST(ColorIndexTable, ColoursFindTheirIndexes) {
  struct Case {
    COLORREF value;
    int index;
  };
  // A value absent from the table, 0x123456, gives index 0.
  const Case cases[] = {{0x000000, 0},  {0xFFFFFF, 7},  {0x0000FF, 1},   {0xFF00FF, 6},
                        {0x0101FF, 10}, {0x7F7FFF, 11}, {0xFCFCFC, 255}, {0x123456, 0}};
  for (const Case& c : cases) EXPECT_EQ(ColorIndexFromRgb(c.value), c.index) << std::hex << c.value;
  EXPECT_EQ(kColorIndexTable[7], 0x000000u);  // the value of "White"
  EXPECT_EQ(kColorIndexTable[0], 0xFFFFFFu);  // the value of "Black"
}

TEST(ColorIndexTable, EveryIndexGivesThePickersColour) {
  // Sixteen entries a row, 0x00BBGGRR in hexadecimal.
  const char* const rows[16] = {
      "FFFFFF 0000FF 00FFFF 00FF00 FFFF00 FF0000 FF00FF 000000 "  // 0-15
      "FEFEFE FDFDFD 0101FF 7F7FFF 0000A5 5252A5 00007F 3F3F7F",
      "00004C 26264C 000026 131326 003FFF 7F9FFF 0029A5 5267A5 "  // 16-31
      "001F7F 3F4F7F 00134C 262F4C 000926 131726 007FFF 7FBFFF",
      "0052A5 527CA5 003F7F 3F5F7F 00264C 26394C 001326 131C26 "  // 32-47
      "00BFFF 7FDFFF 007CA5 5291A5 005F7F 3F6F7F 00394C 26424C",
      "001C26 132126 01FFFF 7FFFFF 00A5A5 52A5A5 007F7F 3F7F7F "  // 48-63
      "004C4C 264C4C 002626 132626 00FFBF 7FFFDF 00A57C 52A591",
      "007F5F 3F7F6F 004C39 264C42 00261C 132621 00FF7F 7FFFBF "  // 64-79
      "00A552 52A57C 007F3F 3F7F5F 004C26 264C39 002613 13261C",
      "00FF3F 7FFF9F 00A529 52A567 007F1F 3F7F4F 004C13 264C2F "  // 80-95
      "002609 132617 01FF01 7FFF7F 00A500 52A552 007F00 3F7F3F",
      "004C00 264C26 002600 132613 3FFF00 9FFF7F 29A500 67A552 "  // 96-111
      "1F7F00 4F7F3F 134C00 2F4C26 092600 172613 7FFF00 BFFF7F",
      "52A500 7CA552 3F7F00 5F7F3F 264C00 394C26 132600 1C2613 "  // 112-127
      "BFFF00 DFFF7F 7CA500 91A552 5F7F00 6F7F3F 394C00 424C26",
      "1C2600 212613 FFFF01 FFFF7F A5A500 A5A552 7F7F00 7F7F3F "  // 128-143
      "4C4C00 4C4C26 262600 262613 FFBF00 FFDF7F A57C00 A59152",
      "7F5F00 7F6F3F 4C3900 4C4226 261C00 262113 FF7F00 FFBF7F "  // 144-159
      "A55200 A57C52 7F3F00 7F5F3F 4C2600 4C3926 261300 261C13",
      "FF3F00 FF9F7F A52900 A56752 7F1F00 7F4F3F 4C1300 4C2F26 "  // 160-175
      "260900 261713 FF0101 FF7F7F A50000 A55252 7F0000 7F3F3F",
      "4C0000 4C2626 260000 261313 FF003F FF7F9F A50029 A55267 "  // 176-191
      "7F001F 7F3F4F 4C0013 4C262F 260009 261317 FF007F FF7FBF",
      "A50052 A5527C 7F003F 7F3F5F 4C0026 4C2639 260013 26131C "  // 192-207
      "FF00BF FF7FDF A5007C A55291 7F005F 7F3F6F 4C0039 4C2642",
      "26001C 261321 FF01FF FF7FFF A500A5 A552A5 7F007F 7F3F7F "  // 208-223
      "4C004C 4C264C 260026 261326 BF00FF DF7FFF 7C00A5 9152A5",
      "5F007F 6F3F7F 39004C 42264C 1C0026 211326 7F00FF BF7FFF "  // 224-239
      "5200A5 7C52A5 3F007F 5F3F7F 26004C 39264C 130026 1C1326",
      "3F00FF 9F7FFF 2900A5 6752A5 1F007F 4F3F7F 13004C 2F264C "  // 240-255
      "090026 171326 545454 767676 989898 BABABA DCDCDC FCFCFC",
  };
  // Each row string holds 16 hex values for the entries 16 * row to 16 * row + 15; for example,
  // row 2, column 3 checks index 35.
  for (int row = 0; row < 16; ++row) {
    std::istringstream values(rows[row]);
    for (int column = 0; column < 16; ++column) {
      COLORREF value = 0;
      // std::hex makes the extraction read the tokens as hex; a missing or malformed token leaves
      // 0, which fails the comparison.
      values >> std::hex >> value;
      const int index = 16 * row + column;
      EXPECT_EQ(kColorIndexTable[static_cast<std::size_t>(index)], value) << index;
    }
  }
}

}  // namespace
