// Recording device contexts, brushes and palettes.
#include "platform/windows/win_gdi.h"

#include <gtest/gtest.h>

namespace {

class GdiTest : public ::testing::Test {
 protected:
  // Resets to a true-colour display after each test, so a test that turns the palette display on
  // does not carry it into the next test.
  ~GdiTest() override { SetPaletteDisplay(false); }
};

TEST_F(GdiTest, AContextRecordsWhatIsDrawnWithTheColoursInForce) {
  // The count rises by one after both the context and the brush are made, so the context itself is
  // not counted here.
  const std::size_t objects = LiveGdiObjectCount();
  HDC dc = CreateCompatibleDC(nullptr);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  EXPECT_EQ(LiveGdiObjectCount(), objects + 1);
  SetTextColor(dc, RGB(1, 2, 3));
  SetBkColor(dc, RGB(4, 5, 6));
  const RECT rect{1, 2, 30, 18};
  SIZE size;
  ASSERT_TRUE(GetTextExtentPoint32W(dc, u"Blue", 4, &size));
  EXPECT_EQ(size.cx, 4 * kFontCharWidth);
  EXPECT_EQ(size.cy, kFontHeight);
  ExtTextOutW(dc, 7, 3, ETO_OPAQUE | ETO_CLIPPED, &rect, u"Blue", 4, nullptr);
  FillRect(dc, &rect, red);
  FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  DrawFocusRect(dc, &rect);

  const std::vector<DrawOp> ops = RecordedDrawing(dc);
  // Four drawing calls produce six recorded operations, with the text at index 2, so indices below
  // are fixed by this order.
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ(ops[2].kind, DrawKind::kText);
  EXPECT_EQ(ops[2].text, u"Blue");
  EXPECT_EQ(ops[2].at.x, 7);
  EXPECT_EQ(ops[2].color, RGB(1, 2, 3));
  EXPECT_EQ(ops[2].background_color, RGB(4, 5, 6));
  EXPECT_EQ(ops[2].options, ETO_OPAQUE | ETO_CLIPPED);
  EXPECT_EQ(ops[3].kind, DrawKind::kFillRect);
  EXPECT_EQ(ops[3].color, RGB(255, 0, 0));
  EXPECT_EQ(ops[4].kind, DrawKind::kFrameRect);
  // The black stock brush records colour 0.
  EXPECT_EQ(ops[4].color, 0u);
  EXPECT_EQ(ops[5].kind, DrawKind::kFocusRect);
  EXPECT_EQ(ops[5].rect.right, 30);

  EXPECT_TRUE(DeleteObject(red));
  EXPECT_FALSE(DeleteObject(red));                         // a stale handle is known as such
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH)));  // stock objects stay
  // Filling with the deleted brush fails and returns 0.
  EXPECT_EQ(FillRect(dc, &rect, red), 0);
  // Only the red brush was deleted, so the count returns to its baseline.
  EXPECT_EQ(LiveGdiObjectCount(), objects);
  EXPECT_TRUE(DeleteDC(dc));
  // Deleting the context also discards its recording.
  EXPECT_TRUE(RecordedDrawing(dc).empty());
}

TEST_F(GdiTest, PalettesAreSelectedInTurnAndRealisedOnlyOnAPaletteDisplay) {
  // LOGPALETTE holds one entry itself, so two more are allocated to make room for three.
  LOGPALETTE* logical =
      static_cast<LOGPALETTE*>(::operator new(sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY)));
  logical->palVersion = 0x300;
  logical->palNumEntries = 3;
  for (int i = 0; i < 3; ++i) {
    logical->palPalEntry[i] = {static_cast<BYTE>(i), 0, 0, PC_NOCOLLAPSE};
  }
  HPALETTE palette = CreatePalette(logical);
  ::operator delete(logical);
  ASSERT_NE(palette, nullptr);
  // A null buffer with count 0 returns the number of entries.
  EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 3u);

  HDC dc = GetDC(nullptr);
  // The first selection on a fresh context returns the stock default palette, kept to restore at
  // the end.
  const HPALETTE first = SelectPalette(dc, palette, FALSE);
  EXPECT_EQ(first, GetStockObject(DEFAULT_PALETTE));
  EXPECT_EQ(RealizePalette(dc), 0u);  // a true-colour display maps nothing
  SetPaletteDisplay(true);
  // Once the palette display is on, all three entries are mapped.
  EXPECT_EQ(RealizePalette(dc), 3u);
  EXPECT_EQ(SelectPalette(dc, first, TRUE), palette);
  const std::vector<DrawOp> ops = RecordedDrawing(dc);
  // The first and last operations are the two selections; only the last was made with the
  // background flag TRUE.
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].kind, DrawKind::kSelectPalette);
  EXPECT_EQ(ops[0].palette, palette);
  EXPECT_FALSE(ops[0].background);
  EXPECT_TRUE(ops[3].background);
  ReleaseDC(nullptr, dc);
  DeleteObject(palette);
}

TEST_F(GdiTest, TheSystemPaletteExistsOnlyOnAPaletteDisplay) {
  PALETTEENTRY entries[256];
  EXPECT_EQ(GetSystemPaletteEntries(nullptr, 0, 256, entries), 0u);
  EXPECT_EQ(GetDeviceCaps(nullptr, RASTERCAPS) & RC_PALETTE, 0);
  SetPaletteDisplay(true);
  EXPECT_EQ(GetDeviceCaps(nullptr, RASTERCAPS) & RC_PALETTE, RC_PALETTE);
  ASSERT_EQ(GetSystemPaletteEntries(nullptr, 0, 256, entries), 256u);
  EXPECT_EQ(entries[0].peRed + entries[0].peGreen + entries[0].peBlue, 0);  // black
  EXPECT_EQ(entries[7].peRed, 192);                                         // light grey
  EXPECT_EQ(entries[255].peBlue, 255);                                      // white
  EXPECT_EQ(entries[249].peRed, 255);                                       // red
  // Starting at 250 leaves only entries 250 to 255, so a request for 10 yields 6.
  EXPECT_EQ(GetSystemPaletteEntries(nullptr, 250, 10, entries), 6u);
}

}  // namespace
