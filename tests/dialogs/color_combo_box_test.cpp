#include "dialogs/color_combo_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogs/dialog_palette.h"
#include "tests/dialogs/plugin_resources_fixture.h"

namespace {

// A parent that passes WM_DRAWITEM back to the combo box, as a dialog does.
class Parent : public CWnd {};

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
    g_dialog_palette = nullptr;
    parent.DestroyWindow();
  }

  std::vector<std::u16string> Entries() {
    std::vector<std::u16string> entries;
    for (int i = 0; i < combo.GetCount(); ++i) {
      CString text;
      combo.GetLBText(i, text);
      entries.push_back(text.str());
    }
    return entries;
  }

  // What DrawItem paints for entry `index` with `state` into a 100 x 16 item.
  std::vector<DrawOp> Draw(int index, UINT state = 0) {
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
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

  static COLORREF Swatch(const std::vector<DrawOp>& ops) {
    for (const DrawOp& op : ops) {
      if (op.kind == DrawKind::kFillRect) return op.color;
    }
    ADD_FAILURE() << "no swatch";
    return 0;
  }

  Parent parent;
  CColorComboBox combo{kNoColor};
  CString text = u"kept";
};

TEST_F(ColorComboTest, AScreenComboOffersTheEightNamedColours) {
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
  EXPECT_EQ(combo.GetCount(), 9);
  EXPECT_EQ(Entries().back(), u"Other Colors");
  EXPECT_EQ(combo.GetItemData(8), 0xFFFFFF);
  EXPECT_EQ(combo.GetCurSel(), 7);
  EXPECT_EQ(text, u"Black");

  FillPrintColorCombo(combo, 0x7F7FFF, text);
  EXPECT_EQ(combo.GetItemData(8), 0x7F7FFF);
  EXPECT_EQ(combo.GetCurSel(), 8);
  EXPECT_EQ(text, u"Other Colors");
}

TEST_F(ColorComboTest, WhiteAndBlackAreStoredAsEachOthersColourAndPaintedAsThemselves) {
  for (const bool print : {false, true}) {
    SCOPED_TRACE(print ? "print" : "screen");
    print ? FillPrintColorCombo(combo, 0, text) : FillScreenColorCombo(combo, 0, text);
    EXPECT_EQ(combo.GetItemData(0), 0x000000);
    EXPECT_EQ(combo.GetItemData(7), 0xFFFFFF);
    EXPECT_EQ(Swatch(Draw(0)), 0x02FFFFFF);
    EXPECT_EQ(Swatch(Draw(7)), 0x02000000);
  }
}

TEST_F(ColorComboTest, AnEntryIsItsTextBesideAFramedSwatch) {
  FillPrintColorCombo(combo, 0x0000FF, text);
  const std::size_t objects = LiveGdiObjectCount();
  const std::vector<DrawOp> ops = Draw(1, ODS_FOCUS);
  EXPECT_EQ(LiveGdiObjectCount(), objects);  // the fill brush is gone again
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
  EXPECT_EQ(Swatch(Draw(8)), 0x02FFFFFF);
  combo.SetColor(0x7F7FFF);
  EXPECT_EQ(Swatch(Draw(8)), 0x027F7FFF);
}

TEST_F(ColorComboTest, TheDialogPaletteIsSelectedAroundThePainting) {
  FillScreenColorCombo(combo, 0, text);
  CPalette palette;
  LOGPALETTE logical{0x300, 1, {{1, 2, 3, PC_NOCOLLAPSE}}};
  ASSERT_TRUE(palette.CreatePalette(&logical));
  g_dialog_palette = &palette;
  const std::vector<DrawOp> ops = Draw(2);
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
  UpdateWindow(combo.m_hWnd);
  std::vector<DrawOp> painted = RecordedPaint(combo.m_hWnd);
  ASSERT_EQ(painted.size(), 5u);
  EXPECT_EQ(painted[2].text, u"Green");
  EXPECT_EQ(painted[2].color, GetSysColor(COLOR_WINDOWTEXT));

  combo.EnableWindow(FALSE);
  UpdateWindow(combo.m_hWnd);
  painted = RecordedPaint(combo.m_hWnd);
  ASSERT_EQ(painted.size(), 5u);
  EXPECT_EQ(painted[2].color, GetSysColor(COLOR_GRAYTEXT));
  EXPECT_EQ(painted[2].background_color, GetSysColor(COLOR_BTNFACE));

  combo.ResetContent();
  UpdateWindow(combo.m_hWnd);
  EXPECT_TRUE(RecordedPaint(combo.m_hWnd).empty());
  EXPECT_TRUE(Draw(-1).empty());
}

TEST_F(ColorComboTest, NamesAreRecognisedExactlyAndSelectionFollowsNamedColoursOnly) {
  EXPECT_EQ(CColorComboBox::ColorIndexFromName(u"White"), 0);
  EXPECT_EQ(CColorComboBox::ColorIndexFromName(u"Black"), 7);
  EXPECT_EQ(CColorComboBox::ColorIndexFromName(u"black"), -1);
  EXPECT_EQ(CColorComboBox::ColorIndexFromName(u"Other Colors"), -1);

  FillPrintColorCombo(combo, 0x7F7FFF, text);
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
  const Case cases[] = {{0x000000, 0},  {0xFFFFFF, 7},  {0x0000FF, 1},   {0xFF00FF, 6},
                        {0x0101FF, 10}, {0x7F7FFF, 11}, {0xFCFCFC, 255}, {0x123456, 0}};
  for (const Case& c : cases) EXPECT_EQ(ColorIndexFromRgb(c.value), c.index) << std::hex << c.value;
  EXPECT_EQ(kColorIndexTable[7], 0x000000u);  // the value of "White"
  EXPECT_EQ(kColorIndexTable[0], 0xFFFFFFu);  // the value of "Black"
}

}  // namespace
