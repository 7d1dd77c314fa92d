// The rectangle image actions: rows in the device's pixel format written
// into the page raster with the colour change applied.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "driver/drawing/rasterdraw.h"
#include "platform/host/graphics/ht_standard_draw.h"
#include "tests/driver/device_fixture.h"

namespace {

using testing_support::PageTest;
using testing_support::RecordingAbort;

class ImageActionTest : public PageTest {
 protected:
  // Rectangle from device (x, y) (its top-left corner) over `columns` x
  // `rows` pixels.
  void Index8(int x, int y, int columns, int rows, const std::vector<std::uint8_t>& data,
              int row_bytes) {
    const HT_DCI_Point top_left{x, y, 0};
    const HT_DCI_Point bottom_right{x + columns - 1, y - rows + 1, 0};
    raster_plotter_draw_index8_image(device.get(), &rendition, &top_left, &bottom_right, row_bytes,
                                     data.data());
  }

  void Rgb32(const HT_DCI_Point& corner1, const HT_DCI_Point& corner2,
             const std::vector<std::uint32_t>& data, int row_bytes) {
    raster_plotter_draw_rgb32_image(device.get(), &rendition, &corner1, &corner2, row_bytes,
                                    data.data());
  }

  HT_Rendition rendition;
};

TEST_F(ImageActionTest, IndexRowsAreCopiedWithTheColourChange) {
  StartPage(u"360 dpi, 256 Colors");
  const std::vector<std::uint8_t> rows = {0, 5, 9, 200, /*row 1*/ 5, 5, 0, 1};
  Index8(2, 10, 4, 2, rows, 4);
  const int top = H() - 10;
  EXPECT_EQ(Raster().get8(2, top), 0);
  EXPECT_EQ(Raster().get8(3, top), 5);
  EXPECT_EQ(Raster().get8(5, top), 200);
  EXPECT_EQ(Raster().get8(2, top + 1), 5);
  EXPECT_EQ(Raster().get8(5, top + 1), 1);

  // Draw to black: 0 stays, every other index is the black index.
  device->m_change_color = 1;
  device->m_draw_to_black = 1;
  device->m_black_index = 217;
  Index8(2, 10, 4, 2, rows, 4);
  EXPECT_EQ(Raster().get8(2, top), 0);
  EXPECT_EQ(Raster().get8(3, top), 217);
  EXPECT_EQ(Raster().get8(5, top), 217);

  // Rows 1 and 2 replace index 5: row 1 wins.
  device->m_draw_to_black = 0;
  device->m_compare_index[0] = 5;
  device->m_swap_index[0] = 31;
  device->m_compare_index[1] = 5;
  device->m_swap_index[1] = 40;
  device->m_compare_index[2] = 200;
  device->m_swap_index[2] = 7;
  Index8(2, 10, 4, 2, rows, 4);
  EXPECT_EQ(Raster().get8(3, top), 31);
  EXPECT_EQ(Raster().get8(4, top), 9);
  EXPECT_EQ(Raster().get8(5, top), 7);
  EXPECT_EQ(Raster().get8(3, top + 1), 31);
}

TEST_F(ImageActionTest, RgbPixelsAreSwappedAndChanged) {
  StartPage(u"360 dpi, True Color");
  // Host pixels: blue, green, red, alpha from the lowest byte.
  const std::uint32_t kWhite = 0xFFFFFFFF;
  const std::uint32_t kBlack = 0xFF000000;
  const std::uint32_t kOdd = 0x281E140A;  // bytes 10, 20, 30, 40
  const std::vector<std::uint32_t> row = {kWhite, kBlack, kOdd};
  const HT_DCI_Point c1{1, 3, 0};
  const HT_DCI_Point c2{3, 3, 0};
  const int r = H() - 3;
  const struct {
    const char* name;
    int draw_to_black;
    int convert;
    RGB_Triple compare;
    RGB_Triple swap;
    std::uint32_t expected[3];  // raster red, green, blue, alpha
    int convert2 = 0;           // substitution row 2
    RGB_Triple compare2{};
    RGB_Triple swap2{};
  } cases[] = {
      {"no change", 0, 0, {}, {}, {0xFF000000, 0xFFFFFFFF, 0x280A141E}},
      {"draw to black", 1, 0, {}, {}, {0xFFFFFFFF, 0xFFFFFFFF, 0x28FFFFFF}},
      {"white to red", 0, 1, {255, 255, 255}, {255, 0, 0}, {0xFF0000FF, 0xFFFFFFFF, 0x280A141E}},
      {"white to black", 0, 1, {255, 255, 255}, {0, 0, 0}, {0xFFFFFFFF, 0xFFFFFFFF, 0x280A141E}},
      {"odd to green", 0, 1, {30, 20, 10}, {0, 255, 0}, {0xFF000000, 0xFFFFFFFF, 0x2800FF00}},
      {"row 1 wins",
       0,
       1,
       {255, 255, 255},
       {255, 0, 0},
       {0xFF0000FF, 0xFFFFFFFF, 0x280A141E},
       1,
       {255, 0, 0},
       {0, 255, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    device->m_change_color = c.draw_to_black + c.convert;
    device->m_draw_to_black = c.draw_to_black;
    device->m_convert_color[0] = c.convert;
    device->m_compare_rgb[0] = c.compare;
    device->m_swap_rgb[0] = c.swap;
    device->m_convert_color[1] = c.convert2;
    device->m_compare_rgb[1] = c.compare2;
    device->m_swap_rgb[1] = c.swap2;
    Rgb32(c1, c2, row, 12);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Raster().get32(1 + j, r), c.expected[j]) << j;
  }
}

TEST_F(ImageActionTest, RgbRowsWriteTheRectanglesWidthFromTheirStride) {
  StartPage(u"360 dpi, True Color");
  // Rows of 4 pixels (16 bytes), a rectangle 2 wide and 2 high.
  const std::vector<std::uint32_t> rows = {1, 2, 3, 4, /*row 1*/ 5, 6, 7, 8};
  Rgb32({5, 6, 0}, {6, 5, 0}, rows, 16);
  const int top = H() - 6;
  EXPECT_EQ(Raster().get32(5, top) & 0xFFFFFF, 0x010000u);
  EXPECT_EQ(Raster().get32(6, top) & 0xFFFFFF, 0x020000u);
  EXPECT_EQ(Raster().get32(7, top), 0u);  // mend: not the stride's four pixels
  EXPECT_EQ(Raster().get32(5, top + 1) & 0xFFFFFF, 0x050000u);
  // Without row bytes the rows are the rectangle's width apart.
  device->m_raster.image()->clear();
  Rgb32({5, 6, 0}, {6, 5, 0}, rows, 0);
  EXPECT_EQ(Raster().get32(5, top + 1) & 0xFFFFFF, 0x030000u);

  // Rows narrower than the rectangle: only what a row holds is read and
  // written (mend: the rectangle's width read past the caller's rows).
  const struct {
    int row_bytes;
    int written;
  } narrow[] = {{4, 1}, {8, 2}, {3, 0}};
  for (const auto& c : narrow) {
    SCOPED_TRACE(c.row_bytes);
    device->m_raster.image()->clear();
    const std::vector<std::uint32_t> held(static_cast<std::size_t>(c.row_bytes + 3) / 4 * 2,
                                          0x00FF0000);
    Rgb32({5, 6, 0}, {7, 5, 0}, held, c.row_bytes);
    for (int x = 5; x <= 7; ++x) {
      EXPECT_EQ(Raster().get32(x, top), x - 5 < c.written ? 0xFFu : 0u) << x;
      EXPECT_EQ(Raster().get32(x, top + 1), x - 5 < c.written ? 0xFFu : 0u) << x;
    }
  }
}

// Rows narrower than the rectangle: only what a row holds is read and
// written (mend: the rectangle's width was read past the caller's rows).
TEST_F(ImageActionTest, IndexAndBitonalRowsNarrowerThanTheRectangleAreReadNoFurther) {
  StartPage(u"360 dpi, 256 Colors");
  const int top = H() - 6;
  const struct {
    int row_bytes;
    int written;
  } index_rows[] = {{3, 3}, {2, 2}, {1, 1}, {0, 0}, {-4, 0}};
  for (const auto& c : index_rows) {
    SCOPED_TRACE(c.row_bytes);
    device->m_raster.image()->clear();
    // Exactly two rows' bytes (one without rows), so that a read past them
    // is out of bounds.
    const std::vector<std::uint8_t> held(static_cast<std::size_t>(std::max(2 * c.row_bytes, 1)), 7);
    Index8(5, 6, 3, 2, held, c.row_bytes);
    for (int x = 5; x <= 8; ++x) {
      EXPECT_EQ(Raster().get8(x, top), x - 5 < c.written ? 7u : 0u) << x;
      EXPECT_EQ(Raster().get8(x, top + 1), x - 5 < c.written ? 7u : 0u) << x;
    }
  }

  StartPage(u"360 dpi, Monochrome");
  const HT_Bitonal_Format same{HT_BITONAL_SET_IS_COLOR, 0};
  const HT_DCI_Point c1{5, 6, 0};
  const HT_DCI_Point c2{16, 5, 0};  // 12 pixels wide, two rows of one byte
  const std::vector<std::uint8_t> one_byte_rows = {0xFF, 0xFF};
  raster_plotter_draw_bitonal_image(device.get(), &rendition, &c1, &c2, 1, one_byte_rows.data(),
                                    &same);
  for (int x = 5; x <= 17; ++x) {
    EXPECT_EQ(Raster().get1(x, top), x - 5 < 8 ? 1u : 0u) << x;
    EXPECT_EQ(Raster().get1(x, top + 1), x - 5 < 8 ? 1u : 0u) << x;
  }
}

TEST_F(ImageActionTest, OnlyCornerOneIsTestedAndWhatFallsOffThePageIsCut) {
  StartPage(u"360 dpi, 256 Colors");
  const int W = device->m_width;
  const std::vector<std::uint8_t> rows(64, 7);
  // Corner 1 outside: nothing, but the page counts as drawn.
  g_page_drawn_device = nullptr;
  Index8(W + 1, 5, 2, 2, rows, 8);
  Index8(-1, 5, 2, 2, rows, 8);
  Index8(0, H() + 1, 2, 2, rows, 8);
  int drawn = 0;
  for (int y = 0; y <= H(); ++y) {
    for (int x = 0; x <= W; ++x) drawn += Raster().get8(x, y) != 0;
  }
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(g_page_drawn_device, device.get());

  // Corner 2 beyond the right and the bottom edge: cut.
  std::vector<std::uint8_t> numbered(64);
  for (int i = 0; i < 64; ++i) numbered[i] = static_cast<std::uint8_t>(i + 1);
  const HT_DCI_Point corner1{W - 1, 1, 0};
  const HT_DCI_Point corner2{W + 6, -6, 0};
  raster_plotter_draw_index8_image(device.get(), &rendition, &corner1, &corner2, 8,
                                   numbered.data());
  EXPECT_EQ(Raster().get8(W - 1, H() - 1), 1);
  EXPECT_EQ(Raster().get8(W, H() - 1), 2);
  EXPECT_EQ(Raster().get8(W, H()), 10);  // source row 1, pixel 1
  // Corner 2 left of the page: the source's first columns are cut.
  const HT_DCI_Point left{-3, 4, 0};
  const HT_DCI_Point start{1, 4, 0};
  raster_plotter_draw_index8_image(device.get(), &rendition, &start, &left, 8, numbered.data());
  EXPECT_EQ(Raster().get8(0, H() - 4), 4);
  EXPECT_EQ(Raster().get8(1, H() - 4), 5);
}

TEST_F(ImageActionTest, BitonalRowsOfAnotherLayoutGoThroughTheHost) {
  StartPage(u"360 dpi, Monochrome");  // layout 1
  const std::vector<std::uint8_t> rows = {0xA0, 0x00, /*row 1*/ 0x40, 0x00};
  const HT_DCI_Point c1{2, 5, 0};
  const HT_DCI_Point c2{4, 4, 0};
  HT_Bitonal_Format same{HT_BITONAL_SET_IS_COLOR, 0};
  raster_plotter_draw_bitonal_image(device.get(), &rendition, &c1, &c2, 2, rows.data(), &same);
  const int top = H() - 5;
  EXPECT_EQ(Raster().get1(2, top), 1u);
  EXPECT_EQ(Raster().get1(3, top), 0u);
  EXPECT_EQ(Raster().get1(4, top), 1u);
  EXPECT_EQ(Raster().get1(3, top + 1), 1u);
  EXPECT_EQ(Raster().get1(5, top), 0u);

  // Layout 3 rows: the host turns them into layout 1 (every bit inverted).
  device->m_raster.image()->clear();
  HT_Bitonal_Format other{HT_BITONAL_SET_IS_BLACK, 0};
  raster_plotter_draw_bitonal_image(device.get(), &rendition, &c1, &c2, 2, rows.data(), &other);
  EXPECT_EQ(Raster().get1(2, top), 0u);
  EXPECT_EQ(Raster().get1(3, top), 1u);
  EXPECT_EQ(Raster().get1(2, top + 1), 1u);
  EXPECT_EQ(Raster().get1(5, top), 0u);

  // A layout the host does not know draws nothing.
  device->m_raster.image()->clear();
  HT_Bitonal_Format unknown{7, 0};
  raster_plotter_draw_bitonal_image(device.get(), &rendition, &c1, &c2, 2, rows.data(), &unknown);
  EXPECT_EQ(Raster().get1(2, top) + Raster().get1(3, top), 0u);

  // Left of the page: the first bits of each row are skipped; raster column
  // 0 takes source pixel 3.
  const std::vector<std::uint8_t> shifted = {0x14, 0x00};  // pixels 3 and 5
  const HT_DCI_Point left{-3, 5, 0};
  raster_plotter_draw_bitonal_image(device.get(), &rendition, &c1, &left, 2, shifted.data(), &same);
  EXPECT_EQ(Raster().get1(0, top), 1u);
  EXPECT_EQ(Raster().get1(1, top), 0u);
  EXPECT_EQ(Raster().get1(2, top), 1u);
}

TEST_F(ImageActionTest, CancellationAndARowBufferThatCannotBeHad) {
  StartPage(u"360 dpi, 256 Colors");
  device->m_change_color = 1;
  device->m_draw_to_black = 1;
  const std::vector<std::uint8_t> indices = {1, 2};
  HT_Fail_Allocation(1);
  try {
    Index8(0, 1, 2, 1, indices, 2);
    ADD_FAILURE() << "no failure";
  } catch (const HT_Severe_Error& error) {
    EXPECT_EQ(error.message_id(), 102);
    EXPECT_EQ(error.where().str(), u"raster_plotter_draw_index8_image");
    EXPECT_EQ(error.what().str(), u"INTERNAL ERROR - Memory allocation");
  }
  HT_Fail_Allocation(0);

  StartPage(u"360 dpi, True Color");
  const std::vector<std::uint32_t> row = {1, 2};
  RecordingAbort abort;
  abort.cancelled = 1;
  device->m_abort_object = &abort;
  Rgb32({0, 1, 0}, {1, 1, 0}, row, 8);
  EXPECT_FALSE(device->m_raster.holds_image());
  device->m_abort_object = nullptr;

  // So do the index and the 1-bit actions.
  StartPage(u"360 dpi, 256 Colors");
  device->m_abort_object = &abort;
  Index8(0, 1, 2, 1, indices, 2);
  EXPECT_FALSE(device->m_raster.holds_image());
  device->m_abort_object = nullptr;
  StartPage(u"360 dpi, Monochrome");
  device->m_abort_object = &abort;
  const HT_Bitonal_Format format = device->configured_renderer_options().bitonal_format();
  const HT_DCI_Point corner{0, 1, 0};
  raster_plotter_draw_bitonal_image(device.get(), &rendition, &corner, &corner, 1, indices.data(),
                                    &format);
  EXPECT_FALSE(device->m_raster.holds_image());
  device->m_abort_object = nullptr;
}

}  // namespace
