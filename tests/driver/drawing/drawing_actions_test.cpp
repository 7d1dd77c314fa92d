// The dot, clear and triangle actions on small pages of each colour system.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

#include "common/custom_item_names.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "driver/drawing/rasterdraw.h"
#include "platform/host/graphics/ht_rendition.h"
#include "platform/host/graphics/ht_standard_draw.h"
#include "tests/driver/device_fixture.h"

namespace {

using testing_support::PageTest;
using testing_support::RecordingAbort;
using Pixels = std::set<std::pair<int, int>>;  // raster (column, row)

// Each test starts a page, draws through the raster plotter calls and reads the page raster back
// through `Drawn` and `Pixel`; `rendition` carries the colour, weight, clip and mode those calls
// use.
class DrawingTest : public PageTest {
 protected:
  // The raster pixels that are not zero.
  Pixels Drawn() const {
    // An empty set is returned when the raster holds no image, as after a cancelled page, so tests
    // can compare against `{}` instead of crashing.
    Pixels drawn;
    const Img::ImageContext* context = device->m_raster.image_context();
    if (context == nullptr) return drawn;
    // `W()` and `H()` are the last column and row, so both loops include them: at 360 dpi, 23 and
    // 14 give 24 x 15 pixels.
    for (int y = 0; y <= H(); ++y) {
      for (int x = 0; x <= W(); ++x) {
        if (Pixel(x, y) != 0) drawn.insert({x, y});
      }
    }
    return drawn;
  }

  // The raster must hold an image. Colour system 0 reads 8-bit indices, 1 reads 32-bit pixels, and
  // any other value reads single bits.
  std::uint32_t Pixel(int x, int y) const {
    const Img::ImageContext& context = *device->m_raster.image_context();
    switch (device->m_color_system) {
      case 0:
        return context.get8(x, y);
      case 1:
        return context.get32(x, y);
      default:
        return context.get1(x, y);
    }
  }

  // Pixels of a block of raster columns and rows.
  static Pixels Block(int x0, int x1, int y0, int y1) {
    Pixels block;
    for (int x = x0; x <= x1; ++x) {
      for (int y = y0; y <= y1; ++y) block.insert({x, y});
    }
    return block;
  }

  // With no colour given, the dot takes the rendition's colour; see the index 9 read back after
  // `set_color(0, 9)`.
  void Dot(int x, int y, const std::uint32_t* color = nullptr) {
    const HT_DCI_Point point{x, y, 0};
    raster_plotter_draw_dci_dot(device.get(), &rendition, &point, color);
  }

  void DotAbove400(int x, int y) {
    const HT_DCI_Point point{x, y, 0};
    const std::uint32_t color = 0xFF0000FF;  // blue: index 1 of colour 0 dots
    raster_plotter_draw_over400dpi_dci_dot(device.get(), &rendition, &point, &color);
  }

  // A clip region of one rectangle of device coordinates.
  static HT_Smart_Pointer<HT_Contour_Set_Data> ClipRectangle(float x0, float y0, float x1,
                                                             float y1) {
    // One four-cornered contour; the smart pointer lets the rendition share it with the test.
    HT_Smart_Pointer<HT_Contour_Set_Data> clip(new HT_Contour_Set_Data());
    const HT_Float_XY corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    clip->add_contour(corners, 4);
    return clip;
  }

  HT_Rendition rendition;
};

// Device y is flipped: raster row is `H() - y`, so (3, 4) lands on row 14 - 4 = 10. Coordinates
// one past either bound draw nothing, yet the page still counts as drawn.
TEST_F(DrawingTest, DotsAt360DpiLandOnTheFlippedPixelWithinInclusiveBounds) {
  StartPage(u"360 dpi, 256 Colors");
  ASSERT_EQ(W(), 23);
  ASSERT_EQ(H(), 14);
  rendition.set_color(0, 9);
  const struct {
    int x;
    int y;
    Pixels drawn;
  } cases[] = {
      {0, 0, {{0, 14}}}, {23, 14, {{23, 0}}}, {3, 4, {{3, 10}}}, {-1, 0, {}},
      {0, -1, {}},       {24, 0, {}},         {0, 15, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    // Clearing before each case makes `Drawn()` show only this dot.
    device->m_raster.image()->clear();
    // Resetting the marker shows that this very call set it, even when nothing was drawn.
    g_page_drawn_device = nullptr;
    Dot(c.x, c.y);
    EXPECT_EQ(Drawn(), c.drawn);
    EXPECT_EQ(g_page_drawn_device, device.get());
  }
  // The last case, (0, 15), drew nothing after the clear.
  EXPECT_EQ(Pixel(3, 10), 0u);  // cleared before the last case
  Dot(3, 4);
  EXPECT_EQ(Pixel(3, 10), 9u);
  const std::uint32_t given = 0x12345678;
  Dot(3, 4, &given);
  EXPECT_EQ(Pixel(3, 10), 0x78u);  // the low byte of a given colour
}

// At 720 dpi the dot (10, 10) has raster row 28 - 10 = 18 and paints columns 9..12 and rows
// 16..19; a block crossing the right or bottom edge is shifted back inside whole.
TEST_F(DrawingTest, DotsAbove400DpiPaintBlocksPushedInsideThePage) {
  // Adds a 500 dpi entry to the capabilities so `StartPage` can select it by name.
  const HT_ResColorMem five(u"500 dpi", HT_Resolution{500, 500}, 0, 256);
  host->get_plotter_capabilities()->get_res_color_mem_capabilities()->add(&five);
  struct Case {
    int x;
    int y;
    int x0;
    int x1;
    int y0;
    int y1;
  };
  // 720 dpi: 4 x 4 blocks (W 37, H 28).
  StartPage(u"720 dpi, 256 Colors");
  ASSERT_EQ(W(), 37);
  ASSERT_EQ(H(), 28);
  const Case at_720[] = {
      {0, 0, 0, 3, 25, 28},
      {37, 28, 34, 37, 0, 3},
      {10, 10, 9, 12, 16, 19},
      {45, -9, 34, 37, 25, 28},  // far off the page: pushed in
  };
  for (const Case& c : at_720) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    device->m_raster.image()->clear();
    DotAbove400(c.x, c.y);
    EXPECT_EQ(Drawn(), Block(c.x0, c.x1, c.y0, c.y1));
  }
  // Mend: left of the page the block is not moved in; its pixels outside
  // the raster are skipped.
  device->m_raster.image()->clear();
  // Rows follow the same rule as inside the page: 28 - 5 = 23 gives rows 21..24.
  DotAbove400(-2, 5);
  EXPECT_EQ(Drawn(), Block(0, 1, 21, 24));

  // 500 dpi: 2 x 2 blocks of the dot's rows (W 29, H 20).
  StartPage(u"500 dpi");
  ASSERT_EQ(W(), 29);
  ASSERT_EQ(H(), 20);
  // Here the block is the dot's column and the next one, and the dot's row and the one above. (5,
  // 5) has row 20 - 5 = 15 and paints rows 14..15. Case (3, 25) lies wholly above the page, yet it
  // is pushed onto rows 0..1.
  const Case at_500[] = {
      {5, 5, 5, 6, 14, 15},
      {29, 0, 28, 29, 19, 20},
      {0, 20, 0, 1, 0, 1},
      {3, 25, 3, 4, 0, 1},
  };
  for (const Case& c : at_500) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    device->m_raster.image()->clear();
    DotAbove400(c.x, c.y);
    EXPECT_EQ(Drawn(), Block(c.x0, c.x1, c.y0, c.y1));
  }
  // 600 dpi still paints 2 x 2 blocks.
  const HT_ResColorMem six(u"600 dpi", HT_Resolution{600, 600}, 0, 256);
  host->get_plotter_capabilities()->get_res_color_mem_capabilities()->add(&six);
  StartPage(u"600 dpi");
  DotAbove400(5, 5);
  // Same 2 x 2 rule: row `H() - 5` and the one above it.
  EXPECT_EQ(Drawn(), Block(5, 6, H() - 6, H() - 5));

  // Under a clip region only the pixels inside it.
  StartPage(u"720 dpi, 256 Colors");
  // The clip keeps columns 9..10 and rows 28 - 11 = 17 to 28 - 9 = 19 of the block 9..12 x 16..19.
  rendition.set_clip_region(ClipRectangle(9, 9, 10, 11));
  DotAbove400(10, 10);
  EXPECT_EQ(Drawn(), Block(9, 10, 17, 19));
}

TEST_F(DrawingTest, DotColoursFollowTheColourSystem) {
  StartPage(u"360 dpi, True Color");
  const struct {
    std::uint32_t host;    // blue, green, red, alpha from the lowest byte
    std::uint32_t raster;  // red, green, blue, alpha
  } rgb[] = {
      {0xFF000000, 0xFFFFFFFF},  // black is stored as white
      {0x80FFFFFF, 0x80000000},  // white as black
      {0x281E140A, 0x280A141E},  // bytes 10, 20, 30, 40 as 30, 20, 10, 40
      {0x00010101, 0x00010101},
  };
  for (const auto& c : rgb) {
    Dot(1, 1, &c.host);
    EXPECT_EQ(Pixel(1, H() - 1), c.raster) << std::hex << c.host;
  }
  // Without a given colour the rendition's true colour is swapped the same way: host blue
  // 0xFF0000FF is stored as 0xFFFF0000.
  rendition.set_color(0xFF0000FF, 0);
  Dot(2, 2);
  EXPECT_EQ(Pixel(2, H() - 2), 0xFFFF0000u);

  // 1 bit: with a back colour a set bit is black, else any other colour.
  const struct {
    long back_color;  // -1: no item
    std::uint32_t color;
    unsigned bit;
  } bits[] = {
      {-1, 0xFF000000, 0},       {-1, 0xFF0000FF, 1},       {0xFFFFFF, 0xFF000000, 1},
      {0xFFFFFF, 0x00FFFFFF, 0}, {0x000010, 0x00000001, 0},
  };
  for (const auto& c : bits) {
    SCOPED_TRACE(testing::Message() << c.back_color << " " << std::hex << c.color);
    // A new host and device per case, so the back colour item stays unset unless this case sets
    // it.
    NewHostAndDevice();
    if (c.back_color >= 0) SetLong(kItemBackColor, c.back_color);
    StartPage(u"360 dpi, Monochrome");
    Dot(4, 4, &c.color);
    // Without a back colour, black clears the bit and blue sets it. With white paper, black sets
    // it and white clears it.
    EXPECT_EQ(Pixel(4, H() - 4), c.bit);
  }
}

// The colour change and draw-to-black items leave dots alone: host red 0xFFFF0000 is only swapped
// to 0xFF0000FF.
TEST_F(DrawingTest, DotsFollowNoColourChange) {
  SetBoolean(kItemChangeColor, 1);
  SetBoolean(kItemDrawToBlack, 1);
  StartPage(u"360 dpi, True Color");
  const std::uint32_t red = 0xFFFF0000;
  Dot(1, 1, &red);
  EXPECT_EQ(Pixel(1, H() - 1), 0xFF0000FFu);
}

TEST_F(DrawingTest, ACancelledPageReleasesItsRasterAndStillCountsAsDrawn) {
  StartPage(u"360 dpi, 256 Colors");
  RecordingAbort abort;
  // A set flag makes the next drawing call find the plot cancelled.
  abort.cancelled = 1;
  device->m_abort_object = &abort;
  const HT_DCI_Point triangle[] = {{0, 0, 0}, {5, 0, 0}, {0, 5, 0}};
  const std::function<void()> actions[] = {
      [&] { Dot(1, 1); },
      [&] { DotAbove400(1, 1); },
      [&] { raster_plotter_fill_polytriangle(device.get(), &rendition, 3, triangle); },
  };
  for (const auto& action : actions) {
    // Each action needs a fresh page, because the previous one released its raster.
    StartPage(u"360 dpi, 256 Colors");
    device->m_abort_object = &abort;
    g_page_drawn_device = nullptr;
    action();
    EXPECT_FALSE(device->m_raster.holds_image());
    EXPECT_EQ(g_page_drawn_device, device.get());
    // Mend: a clear on the released raster does nothing.
    raster_plotter_clear_drawing_buffer(device.get());
    // Drawing on the released raster must neither fail nor bring an image back.
    Dot(1, 1);
  }
  // `abort` is a local, so the device must stop pointing at it before the test returns.
  device->m_abort_object = nullptr;
}

TEST_F(DrawingTest, ClearSetsEveryPixelToZero) {
  StartPage(u"360 dpi, Monochrome");
  rendition.set_color(0xFF0000FF, 0);
  Dot(1, 1);
  // Guards that the blue dot set a bit, so the clear has something to remove.
  ASSERT_FALSE(Drawn().empty());
  raster_plotter_clear_drawing_buffer(device.get());
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(DrawingTest, AnUnknownColourSystemIsASevereError) {
  StartPage(u"720 dpi, 256 Colors");
  // Forced after `StartPage`, so the page is built with a valid system and only drawing meets the
  // bad value.
  device->m_color_system = 9;
  const struct {
    const char16_t* where;
    std::function<void()> action;
  } cases[] = {
      {u"raster_plotter_draw_dci_dot", [&] { Dot(1, 1); }},
      {u"raster_plotter_draw_over400dpi_dci_dot", [&] { DotAbove400(-100, -100); }},
      {u"raster_plotter_clear_drawing_buffer",
       [&] { raster_plotter_clear_drawing_buffer(device.get()); }},
  };
  for (const auto& c : cases) {
    try {
      c.action();
      ADD_FAILURE() << "no failure";
    } catch (const HT_Severe_Error& error) {
      EXPECT_EQ(error.message_id(), 102);
      EXPECT_EQ(error.where().str(), c.where);
      EXPECT_EQ(error.what().str(), u"Invalid color system or palette depth");
      EXPECT_EQ(error.revision().str(), u"$Workfile: rasterdraw $ $Revision: 33 $");
    }
  }
  Dot(-1, 1);  // outside the page: no colour is needed
  rendition.set_clip_region(ClipRectangle(5, 5, 6, 6));
  Dot(1, 1);  // clipped away
}

// The clip edges are inclusive: (2, 5) lies on the corner and is drawn at row `H() - 5`, while (1,
// 1) and (6, 4) fall outside.
TEST_F(DrawingTest, ClippedDotsOutsideTheRegionAreNotDrawn) {
  StartPage(u"360 dpi, 256 Colors");
  rendition.set_color(0, 3);
  const HT_Smart_Pointer<HT_Contour_Set_Data> clip = ClipRectangle(2, 2, 5, 5);
  rendition.set_clip_region(clip);
  Dot(1, 1);
  Dot(2, 5);
  Dot(6, 4);
  EXPECT_EQ(Drawn(), (Pixels{{2, H() - 5}}));
  // Two references, the test's and the rendition's, show that the dots kept none.
  EXPECT_EQ(HT_Smart_Pointer<HT_Contour_Set_Data>::count(clip.get()), 2);  // references given back
}

// A strip of n points gives n - 2 triangles, each from points k, k + 1 and k + 2. The weight in
// the host's fill is derived from the rendition's weight and the resolution. Zero and negative
// weights give 36 at 360 dpi, and a huge one stops at `INT_MAX` instead of overflowing.
TEST_F(DrawingTest, TrianglesAreFilledByTheHostWithAWeightOfTheResolution) {
  std::vector<HT_Fill_Call> fills;
  HT_Record_Fills(&fills);
  const HT_DCI_Point strip[] = {{0, 0, 0}, {10, 0, 0}, {0, 4, 0}, {10, 4, 0}, {2, 20, 0}};
  const struct {
    const char16_t* entry;
    float weight;
    int expected;
  } weights[] = {
      {u"360 dpi, 256 Colors", 0.01f, 1},       {u"360 dpi, 256 Colors", 0.0f, 36},
      {u"360 dpi, 256 Colors", -2.0f, 36},      {u"720 dpi, 256 Colors", 0.7f, 50},
      {u"360 dpi, 256 Colors", 1e30f, INT_MAX}, {u"360 dpi, 256 Colors", 0.07f, 2},
  };
  for (const auto& c : weights) {
    SCOPED_TRACE(c.weight);
    StartPage(c.entry);
    rendition.set_weight(c.weight);
    fills.clear();
    raster_plotter_fill_polytriangle(device.get(), &rendition, 5, strip);
    ASSERT_EQ(fills.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(fills[k].points.size(), 3u);
      EXPECT_EQ(fills[k].points[0].x, strip[k].x);
      EXPECT_EQ(fills[k].points[2].y, strip[k + 2].y);
      EXPECT_EQ(fills[k].weight, c.expected);
      EXPECT_EQ(fills[k].flags, 1);
      EXPECT_FALSE(fills[k].last);
    }
    EXPECT_TRUE(fills[0].wide);  // 10 wide, 4 high
    EXPECT_TRUE(fills[1].wide);
    EXPECT_FALSE(fills[2].wide);  // 10 wide, 16 high
  }
  // Mend: a weight too small for an int saturates too.
  device->m_dpi = -360;
  rendition.set_weight(1e30f);
  fills.clear();
  raster_plotter_fill_polytriangle(device.get(), &rendition, 3, strip);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].weight, 1);

  fills.clear();
  // Two points make no triangle, yet the page still counts as drawn.
  raster_plotter_fill_polytriangle(device.get(), &rendition, 2, strip);
  EXPECT_TRUE(fills.empty());
  EXPECT_EQ(g_page_drawn_device, device.get());
  // As high as wide: not wide.
  const HT_DCI_Point square[] = {{0, 0, 0}, {8, 0, 0}, {0, 8, 0}};
  raster_plotter_fill_polytriangle(device.get(), &rendition, 3, square);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_FALSE(fills[0].wide);
  fills.clear();

  // Under a clip region, or in mode 64, the host's standard drawing fills them.
  rendition.set_clip_region(ClipRectangle(0, 0, 3, 3));
  raster_plotter_fill_polytriangle(device.get(), &rendition, 5, strip);
  rendition.set_clip_region(nullptr);
  rendition.set_mode(HT_MODE_STANDARD_DRAWING);
  raster_plotter_fill_polytriangle(device.get(), &rendition, 3, strip);
  // Neither the clipped nor the mode 64 call reached the recorded host fill.
  EXPECT_TRUE(fills.empty());
  // `fills` is local, so recording must stop before it goes away.
  HT_Record_Fills(nullptr);
}

TEST_F(DrawingTest, TrianglesReachTheRasterInEachColourSystem) {
  const struct {
    const char16_t* entry;
    std::uint32_t pixel;
  } systems[] = {
      {u"360 dpi, 256 Colors", 181},         // the rendition's index
      {u"360 dpi, True Color", 0xFF0000FF},  // red, green, blue, alpha
      {u"360 dpi, Monochrome", 1},
  };
  // Pixels of the triangle (0,0) (6,0) (0,6): x + y <= 6, edges included.
  Pixels triangle;
  for (int x = 0; x <= 6; ++x) {
    for (int y = 0; x + y <= 6; ++y) triangle.insert({x, 14 - y});
  }
  const HT_DCI_Point points[] = {{0, 0, 0}, {6, 0, 0}, {0, 6, 0}};
  for (const auto& c : systems) {
    StartPage(c.entry);
    // Host red 0xFFFF0000 is used on true colour pages, and index 181 on 256-colour pages.
    rendition.set_color(0xFFFF0000, 181);
    raster_plotter_fill_polytriangle(device.get(), &rendition, 3, points);
    EXPECT_EQ(Drawn(), triangle);
    EXPECT_EQ(Pixel(0, 14), c.pixel);
    // Clipped by the standard drawing to the square 0..3 x 0..3.
    device->m_raster.image()->clear();
    rendition.set_clip_region(ClipRectangle(0, 0, 3, 3));
    raster_plotter_fill_polytriangle(device.get(), &rendition, 3, points);
    rendition.set_clip_region(nullptr);
    Pixels clipped;
    for (const auto& pixel : triangle) {
      // `14 - pixel.second` turns the raster row back into device y for the clip test.
      if (pixel.first <= 3 && 14 - pixel.second <= 3) clipped.insert(pixel);
    }
    EXPECT_EQ(Drawn(), clipped);
    // In mode 64 the standard drawing fills them whole.
    device->m_raster.image()->clear();
    rendition.set_mode(HT_MODE_STANDARD_DRAWING);
    raster_plotter_fill_polytriangle(device.get(), &rendition, 3, points);
    // Mode 0 is restored so the next colour system starts on the plain fill route.
    rendition.set_mode(0);
    EXPECT_EQ(Drawn(), triangle);
  }
}

}  // namespace
