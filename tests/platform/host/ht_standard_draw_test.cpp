// The host's standard drawing: polygon and triangle fills reach a device as
// spans through its rectangle actions; clip regions; the plot's abort object.
#include "platform/host/graphics/ht_standard_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <vector>

#include "platform/host/plotcfg/ht_plot_abort.h"

namespace {

// Columns first and last are inclusive and y is the row. Equality compares only position, not row
// bytes or layout, so lists built by Spans with empty rows compare against recorded ones.
struct Span {
  int first;
  int last;
  int y;
  std::vector<std::uint8_t> row;
  int layout = -1;
  friend bool operator==(const Span& a, const Span& b) {
    return a.first == b.first && a.last == b.last && a.y == b.y;
  }
};

// A device that records the rectangles its actions receive.
class SpanDevice : public HT_Renderer_Data {
 public:
  // The device sets its colour system, window and bitonal layout. It routes index8 and RGB32 image
  // actions to Record and bitonal ones to RecordBitonal, cast to the common action type because
  // the signatures differ.
  SpanDevice(HT_Color_System system, int width, int height) {
    configured_renderer_options().set_color_system(system);
    configured_renderer_options().set_window_size(HT_Int_XY{width, height});
    configured_renderer_options().set_bitonal_format(HT_Bitonal_Format{HT_BITONAL_SET_IS_COLOR, 0});
    install_action(HT_ACTION_DRAW_INDEX8_IMAGE, this,
                   reinterpret_cast<HT_Action_Function>(&Record));
    install_action(HT_ACTION_DRAW_RGB32_IMAGE, this, reinterpret_cast<HT_Action_Function>(&Record));
    install_action(HT_ACTION_DRAW_BITONAL_IMAGE, this,
                   reinterpret_cast<HT_Action_Function>(&RecordBitonal));
  }

  // Each rectangle the device receives becomes one span holding row_bytes bytes of its first row.
  // The check requires every rectangle to be a single row.
  static void Record(SpanDevice* device, HT_Rendition*, const HT_DCI_Point* c1,
                     const HT_DCI_Point* c2, int row_bytes, const void* rows) {
    const auto* bytes = static_cast<const std::uint8_t*>(rows);
    device->spans.push_back(
        Span{c1->x, c2->x, c1->y, std::vector<std::uint8_t>(bytes, bytes + row_bytes)});
    EXPECT_EQ(c1->y, c2->y);
  }

  // Also keeps the layout the action received, so tests can compare it with the configured format.
  static void RecordBitonal(SpanDevice* device, HT_Rendition* rendition, const HT_DCI_Point* c1,
                            const HT_DCI_Point* c2, int row_bytes, const void* rows,
                            const HT_Bitonal_Format* format) {
    Record(device, rendition, c1, c2, row_bytes, rows);
    device->spans.back().layout = format->layout;
  }

  std::vector<Span> spans;
};

std::vector<Span> Spans(std::initializer_list<std::array<int, 3>> spans) {
  std::vector<Span> list;
  for (const auto& [first, last, y] : spans) list.push_back(Span{first, last, y, {}});
  return list;
}

// For the triangle (0,0),(6,0),(0,6), row y covers columns 0..6-y with both edge pixels included.
// Row 0 is therefore 7 pixels, each holding index 42.
TEST(HtStandardDraw, PolygonsFillTheirPixelsRowByRowEdgesIncluded) {
  SpanDevice device(HT_COLOR_SYSTEM_INDEX8, 20, 20);
  HT_Rendition rendition;
  rendition.set_color(0xFF000000, 42);
  const HT_DCI_Point triangle[] = {{0, 0, 0}, {6, 0, 0}, {0, 6, 0}};
  HD_Fill_2DI_Polygon(&device, &rendition, 3, triangle, 1, 36, true, false);
  EXPECT_EQ(device.spans,
            Spans({{0, 6, 0}, {0, 5, 1}, {0, 4, 2}, {0, 3, 3}, {0, 2, 4}, {0, 1, 5}, {0, 0, 6}}));
  EXPECT_EQ(device.spans[0].row, std::vector<std::uint8_t>(7, 42));

  // A U: two spans on the rows of its arms (even-odd).
  device.spans.clear();
  // Rows 0..2 span the full width 0..8, since the inner edge at y 2 is included. Rows 3 and 4
  // cross only the arms, 0..2 and 6..8.
  const HT_DCI_Point u[] = {{0, 0, 0}, {8, 0, 0}, {8, 4, 0}, {6, 4, 0},
                            {6, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}};
  HD_Fill_2DI_Polygon(&device, &rendition, 8, u, 1, 36, true, false);
  EXPECT_EQ(device.spans,
            Spans({{0, 8, 0}, {0, 8, 1}, {0, 8, 2}, {0, 2, 3}, {6, 8, 3}, {0, 2, 4}, {6, 8, 4}}));

  // Beyond the window: cut to columns 0..20 and rows 0..20.
  device.spans.clear();
  const HT_DCI_Point wide[] = {{-100, -3, 0}, {100, -3, 0}, {100, 1, 0}, {-100, 1, 0}};
  HD_Fill_2DI_Polygon(&device, &rendition, 4, wide, 1, 36, true, false);
  EXPECT_EQ(device.spans, Spans({{0, 20, 0}, {0, 20, 1}}));

  // A sliver between two pixel rows covers no pixel point.
  device.spans.clear();
  // Only pixels on its edges appear: the whole bottom edge on row 0, and the vertex (10, 1) on row
  // 1.
  const HT_DCI_Point sliver[] = {{0, 0, 0}, {10, 1, 0}, {10, 0, 0}};
  HD_Fill_2DI_Polygon(&device, &rendition, 3, sliver, 1, 36, true, false);
  EXPECT_EQ(device.spans, Spans({{0, 10, 0}, {10, 10, 1}}));
}

TEST(HtStandardDraw, RowsComeInTheDevicesPixelFormat) {
  HT_Rendition rendition;
  // A degenerate triangle drawing one row, columns 1..10, which is 10 pixels.
  const HT_DCI_Point bar[] = {{1, 0, 0}, {10, 0, 0}, {10, 0, 0}};
  {
    SpanDevice rgb(HT_COLOR_SYSTEM_RGB32, 20, 20);
    rendition.set_color(0x80102030, 0);
    HD_Fill_2DI_Polygon(&rgb, &rendition, 3, bar, 1, 1, true, false);
    ASSERT_EQ(rgb.spans.size(), 1u);
    // RGB32 uses 4 bytes per pixel, so 40 bytes. Colour 0x80102030 lands with its low byte 0x30
    // first and 0x80 in byte 3.
    ASSERT_EQ(rgb.spans[0].row.size(), 40u);
    EXPECT_EQ(rgb.spans[0].row[0], 0x30);
    EXPECT_EQ(rgb.spans[0].row[3], 0x80);
  }
  // Ten bitonal pixels pack into 2 bytes. With SET_IS_COLOR, black clears the bits and the other
  // colour sets them. With SET_IS_BLACK, black sets them and white clears them.
  const struct {
    int layout;
    std::uint32_t color;
    std::uint8_t byte;
  } bits[] = {{HT_BITONAL_SET_IS_COLOR, 0xFF000000, 0x00},
              {HT_BITONAL_SET_IS_COLOR, 0xFF0000FF, 0xFF},
              {HT_BITONAL_SET_IS_BLACK, 0xFF000000, 0xFF},
              {HT_BITONAL_SET_IS_BLACK, 0xFFFFFFFF, 0x00}};
  for (const auto& c : bits) {
    SpanDevice bitonal(HT_COLOR_SYSTEM_BITONAL, 20, 20);
    bitonal.configured_renderer_options().set_bitonal_format(HT_Bitonal_Format{c.layout, 0});
    rendition.set_color(c.color, 0);
    HD_Fill_2DI_Polygon(&bitonal, &rendition, 3, bar, 1, 1, true, false);
    ASSERT_EQ(bitonal.spans.size(), 1u);
    EXPECT_EQ(bitonal.spans[0].row, std::vector<std::uint8_t>(2, c.byte));
    EXPECT_EQ(bitonal.spans[0].layout, c.layout);
  }
  // A device without the action draws nothing.
  HT_Renderer_Data bare;
  bare.configured_renderer_options().set_window_size(HT_Int_XY{20, 20});
  HD_Fill_2DI_Polygon(&bare, &rendition, 3, bar, 1, 1, true, false);
}

TEST(HtStandardDraw, TriangleStripsAreCutToTheClipRegion) {
  SpanDevice device(HT_COLOR_SYSTEM_INDEX8, 20, 20);
  HT_Rendition rendition;
  HT_Smart_Pointer<HT_Contour_Set_Data> clip(new HT_Contour_Set_Data());
  // Two squares: 0..2 and 5..7 in x, 0..1 in y.
  const HT_Float_XY first[] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
  const HT_Float_XY second[] = {{5, 0}, {7, 0}, {7, 1}, {5, 1}};
  clip->add_contour(first, 4);
  clip->add_contour(second, 4);
  rendition.set_clip_region(clip);
  // Consecutive triples of the strip form its triangles, so a count of 2 forms none and 3 forms
  // only the first.
  const HT_DCI_Point strip[] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}};
  HD_Standard_Draw_DCI_Polytriangle(&device, &rendition, 2, strip);
  EXPECT_TRUE(device.spans.empty());
  HD_Standard_Draw_DCI_Polytriangle(&device, &rendition, 3, strip);
  // The first triangle covers rows 0..1 from x 0 to at least 7, so each square is cut out whole on
  // both rows.
  EXPECT_EQ(device.spans, Spans({{0, 2, 0}, {5, 7, 0}, {0, 2, 1}, {5, 7, 1}}));
  device.spans.clear();
  HD_Standard_Draw_DCI_Polytriangle(&device, &rendition, 4, strip);
  EXPECT_EQ(device.spans.size(), 4u);  // the second triangle has no pixel in the squares
}

// An image source of opaque white pixels that counts what it is asked for.
class CountingSource {
 public:
  // record.user holds this object's address, so the source must not be moved or copied while it is
  // in use.
  CountingSource(int width, int height) {
    record.right = width - 1;
    record.last_row = height - 1;
    record.fetch = &Fetch;
    record.user = this;
  }

  // Each request is recorded and answered with opaque white RGBA covering exactly the requested
  // columns and rows. For example, 10 columns by 7 rows gives 280 bytes with row_bytes 40. Each
  // fetch refills the same buffer.
  static HT_Image_Strip* Fetch(HT_Strip_Request* request, void* user, void**) {
    auto* self = static_cast<CountingSource*>(user);
    self->requests.push_back(*request);
    const long long columns = request->right - request->left + 1;
    const long long rows = request->last_row - request->first_row + 1;
    self->pixels.assign(static_cast<std::size_t>(columns * rows * 4), 0xFF);
    self->strip.rows = self->pixels.data();
    self->strip.row_bytes = static_cast<std::int32_t>(columns * 4);
    return &self->strip;
  }

  HT_Image_Source record{};
  std::vector<HT_Strip_Request> requests;

 private:
  std::vector<std::uint8_t> pixels;
  HT_Image_Strip strip{};
};

// The page a list of spans paints: each pixel the first byte of the last
// span over it.
std::vector<std::uint8_t> Painted(const std::vector<Span>& spans, int width, int height) {
  // The page is sized one larger each way because spans may reach column width and row height
  // inclusive. Later spans overwrite earlier ones, so drawing order matters.
  std::vector<std::uint8_t> page(static_cast<std::size_t>((width + 1) * (height + 1)), 0);
  for (const Span& span : spans) {
    for (int x = span.first; x <= span.last; ++x) {
      page[static_cast<std::size_t>(span.y * (width + 1) + x)] = span.row.at(0);
    }
  }
  return page;
}

TEST(HtStandardDraw, QueuedFillsPaintWhatImmediateFillsPaintBandByBand) {
  const int width = 40;
  const int height = 300;  // five bands, the last one short
  struct Fill {
    std::uint8_t index;
    std::vector<HT_DCI_Point> points;
  };
  // Band boundaries fall at multiples of HT_Fill_Queue::kBandRows. The cases cross or touch them
  // on purpose.
  const std::vector<Fill> fills = {
      {1, {{0, 0, 0}, {40, 0, 0}, {20, 300, 0}}},                // every band
      {2, {{5, 63, 0}, {30, 63, 0}, {5, 64, 0}}},                // across a band boundary
      {3, {{10, 64, 0}, {35, 64, 0}, {10, 127, 0}}},             // one band, edge to edge
      {4, {{-20, -50, 0}, {60, 100, 0}, {-10, 400, 0}}},         // beyond the window
      {5, {{0, 301, 0}, {40, 301, 0}, {20, 500, 0}}},            // above the window
      {6, {{0, -5, 0}, {40, -5, 0}, {20, -1, 0}}},               // below it
      {7, {{50, 10, 0}, {60, 10, 0}, {55, 20, 0}}},              // right of it
      {8, {{3, 120, 0}, {37, 130, 0}, {3, 250, 0}}},             // over earlier fills
      {9, {{0, 0, 0}, {20, 150, 0}, {40, 0, 0}, {20, 299, 0}}},  // four points, even-odd
      {1, {{12, 200, 0}, {12, 200, 0}, {12, 200, 0}}},           // a single pixel
      {10, {{0, 128, 0}, {40, 128, 0}, {40, 128, 0}}},           // one row, a band's first
  };
  const auto draw_all = [&](SpanDevice& device) {
    HT_Rendition rendition;
    for (const Fill& fill : fills) {
      rendition.set_color(0xFF000000, fill.index);
      HD_Fill_2DI_Polygon(&device, &rendition, static_cast<int>(fill.points.size()),
                          fill.points.data(), 1, 36, true, false);
    }
  };
  SpanDevice immediate(HT_COLOR_SYSTEM_INDEX8, width, height);
  draw_all(immediate);

  SpanDevice queued(HT_COLOR_SYSTEM_INDEX8, width, height);
  // Setting limits turns queuing on. The immediate device, left without limits, draws each fill as
  // it is called.
  queued.fill_queue().set_limits(HT_Fill_Queue::kFillLimit, HT_Fill_Queue::kPointLimit);
  draw_all(queued);
  EXPECT_TRUE(queued.spans.empty());
  // Of the 11 fills, only 5 (above) and 6 (below) have no row in the window. Fill 7, right of the
  // window, still has rows inside and is queued.
  EXPECT_EQ(queued.fill_queue().size(), 9u);  // those with no row in the window are left out
  HD_Flush_Fills(&queued);
  EXPECT_TRUE(queued.fill_queue().empty());
  // Comparing painted pages checks that overlapping fills still end in the same order, not just
  // that the same spans appear.
  EXPECT_EQ(Painted(queued.spans, width, height), Painted(immediate.spans, width, height));
  // The same spans, band after band.
  const auto by_place = [](const Span& a, const Span& b) {
    return std::tie(a.y, a.first, a.row) < std::tie(b.y, b.first, b.row);
  };
  std::vector<Span> sorted_immediate = immediate.spans;
  std::vector<Span> sorted_queued = queued.spans;
  std::stable_sort(sorted_immediate.begin(), sorted_immediate.end(), by_place);
  std::stable_sort(sorted_queued.begin(), sorted_queued.end(), by_place);
  EXPECT_EQ(sorted_queued, sorted_immediate);
  // The queue draws every fill's spans in one band before any span of the next band.
  for (std::size_t i = 1; i < queued.spans.size(); ++i) {
    ASSERT_LE(queued.spans[i - 1].y / HT_Fill_Queue::kBandRows,
              queued.spans[i].y / HT_Fill_Queue::kBandRows)
        << i;
  }
}

// A queued fill is recorded when it is called, keeps the rendition it was
// called with, and is drawn before any other drawing of the host's.
TEST(HtStandardDraw, QueuedFillsAreDrawnBeforeTheHostsOtherDrawing) {
  const HT_DCI_Point triangle[] = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
  CountingSource source(2, 2);
  const HT_Shared_Image image{2, HT_IMAGE_FORMAT_RGBA_ROWS, &source.record};
  const std::uint8_t bits[] = {0xFF};
  const struct {
    const char* name;
    HT_Color_System system;
    void (*draw)(SpanDevice& device, HT_Rendition& rendition, const void* context);
    const void* context;
  } others[] = {
      // Clipped triangles queue behind the fill and keep their clip.
      {"clipped triangles", HT_COLOR_SYSTEM_INDEX8,
       [](SpanDevice& device, HT_Rendition& rendition, const void* points) {
         HT_Smart_Pointer<HT_Contour_Set_Data> clip(new HT_Contour_Set_Data());
         const HT_Float_XY box[] = {{0, 0}, {2, 0}, {2, 4}, {0, 4}};
         clip->add_contour(box, 4);
         rendition.set_clip_region(clip);
         // With the queue holding a fill, the clipped triangles are queued too, so nothing reaches
         // the device until the flush.
         HD_Standard_Draw_DCI_Polytriangle(&device, &rendition, 3,
                                           static_cast<const HT_DCI_Point*>(points));
         EXPECT_TRUE(device.spans.empty());
         HD_Flush_Fills(&device);
         // The queued fill gives rows 0..4 (5 spans), then the clipped triangle gives its own rows
         // 0..4. Its row 0, normally 0..4, ends at column 2.
         ASSERT_EQ(device.spans.size(), 10u);
         EXPECT_EQ(device.spans[5].last, 2);  // row 0 cut by the clip
       },
       triangle},
      {"image", HT_COLOR_SYSTEM_INDEX8,
       [](SpanDevice& device, HT_Rendition& rendition, const void* shared) {
         const HT_DCI_Point corner{10, 10, 0};
         HD_Standard_Draw_DCI_Image(&device, &rendition, &corner,
                                    static_cast<const HT_Shared_Image*>(shared));
       },
       &image},
      {"bitonal image", HT_COLOR_SYSTEM_BITONAL,
       [](SpanDevice& device, HT_Rendition& rendition, const void* rows) {
         const HT_DCI_Point corner{10, 10, 0};
         const HT_Bitonal_Format format{HT_BITONAL_SET_IS_BLACK, 0};
         HD_Standard_Draw_DCI_Bitonal_Image(&device, &rendition, &corner, &corner, 1, rows,
                                            &format);
       },
       bits},
      {"end of the picture", HT_COLOR_SYSTEM_INDEX8,
       [](SpanDevice& device, HT_Rendition&, const void*) { device.end_picture_all(); }, nullptr},
  };
  for (const auto& other : others) {
    SCOPED_TRACE(other.name);
    SpanDevice device(other.system, 20, 20);
    device.fill_queue().set_limits(HT_Fill_Queue::kFillLimit, HT_Fill_Queue::kPointLimit);
    std::vector<HT_Fill_Call> calls;
    // Calls are recorded only while a list is set. Clearing it before the other drawing makes the
    // one recorded call the fill's.
    HT_Record_Fills(&calls);
    HT_Rendition rendition;
    rendition.set_color(0xFF0000FF, 7);
    HD_Fill_2DI_Polygon(&device, &rendition, 3, triangle, 1, 36, true, false);
    HT_Record_Fills(nullptr);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(device.spans.empty());
    // Changing to index 9 before the other drawing shows that the queued spans keep the fill's
    // index 7.
    rendition.set_color(0xFF000000, 9);
    other.draw(device, rendition, other.context);
    // The queued triangle produces rows 0..4 first, one span each.
    ASSERT_GE(device.spans.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(device.spans[i].y, static_cast<int>(i));
      // The colour the fill was called with: index 7, or set bits.
      EXPECT_EQ(device.spans[i].row.at(0), other.system == HT_COLOR_SYSTEM_INDEX8 ? 7 : 0xFF);
    }
    EXPECT_TRUE(device.fill_queue().empty());
  }
}

TEST(HtStandardDraw, AFullQueueIsDrawn) {
  const HT_DCI_Point triangle[] = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
  HT_Rendition rendition;
  const struct {
    std::size_t fills;
    std::size_t points;
    std::size_t queued;  // fills queued when the queue is drawn
  } limits[] = {{1, 100, 1}, {3, 100, 3}, {100, 7, 3}, {100, 6, 2}};
  for (const auto& c : limits) {
    SCOPED_TRACE(c.queued);
    SpanDevice device(HT_COLOR_SYSTEM_INDEX8, 20, 20);
    device.fill_queue().set_limits(c.fills, c.points);
    for (std::size_t k = 1; k < c.queued; ++k) {
      HD_Fill_2DI_Polygon(&device, &rendition, 3, triangle, 1, 36, true, false);
    }
    EXPECT_TRUE(device.spans.empty());
    HD_Fill_2DI_Polygon(&device, &rendition, 3, triangle, 1, 36, true, false);
    // Each triangle gives 5 spans, rows 0..4.
    EXPECT_EQ(device.spans.size(), 5 * c.queued);
    EXPECT_TRUE(device.fill_queue().empty());
  }
}

// Once the plot is cancelled nothing more is queued and nothing queued is
// drawn: the fill is handed to the device at once, for it to see the cancel.
TEST(HtStandardDraw, ACancelledPlotQueuesNoMoreFills) {
  SpanDevice device(HT_COLOR_SYSTEM_INDEX8, 20, 200);
  HT_Plot_Abort abort;
  device.set_plot_abort(&abort);
  device.fill_queue().set_limits(HT_Fill_Queue::kFillLimit, HT_Fill_Queue::kPointLimit);
  HT_Rendition rendition;
  const HT_DCI_Point tall[] = {{0, 0, 0}, {2, 0, 0}, {0, 99, 0}};
  const HT_DCI_Point low[] = {{5, 0, 0}, {6, 0, 0}, {5, 1, 0}};
  rendition.set_color(0xFF000000, 1);
  HD_Fill_2DI_Polygon(&device, &rendition, 3, tall, 1, 36, true, false);
  // Queuing the tall fill polls the abort object once.
  EXPECT_EQ(abort.polls(), 1);
  abort.request_cancel();
  rendition.set_color(0xFF000000, 2);
  HD_Fill_2DI_Polygon(&device, &rendition, 3, low, 1, 36, true, false);
  ASSERT_EQ(device.spans.size(), 2u);
  // After the cancel, the low fill is handed straight to the device (rows 0..1, index 2), and the
  // queued tall fill is dropped without drawing.
  EXPECT_EQ(device.spans[0].row.at(0), 2);
  EXPECT_TRUE(device.fill_queue().empty());
  HD_Fill_2DI_Polygon(&device, &rendition, 3, low, 1, 36, true, false);
  EXPECT_EQ(device.spans.size(), 4u);
  EXPECT_TRUE(device.fill_queue().empty());
}

// Mend: an image off the window or the clip region was fetched whole.
TEST(HtStandardDraw, ImagesFetchOnlyWhatCanReachTheWindowAndTheClip) {
  const struct {
    const char* name;
    HT_DCI_Point top_left;
    bool clipped;   // to x 2..6, y 3..9
    int fetches;    // strips of 13,107 rows of 10 pixels
    int first_row;  // of the first request, source rows from the bottom
    int last_row;
    // Image rows run down from top_left.y, so the bottom row lies at top_left.y - 99999. For
    // example, a top of 100000 puts the bottom row at y 1, making rows 1..20 visible, which are
    // source rows 0..19.
    int spans;
  } cases[] = {
      {"above the window", {0, 100050, 0}, false, 0, 0, 0, 0},
      {"below the window", {0, -1, 0}, false, 0, 0, 0, 0},
      {"right of the window", {21, 30, 0}, false, 0, 0, 0, 0},
      {"its bottom rows in the window", {0, 100000, 0}, false, 1, 0, 19, 20},
      {"its top rows in the window", {-5, 10, 0}, false, 1, 99989, 99999, 11},
      {"beside the clip region", {8, 100000, 0}, true, 0, 0, 0, 0},
      {"over the clip region", {0, 100002, 0}, true, 1, 0, 6, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SpanDevice device(HT_COLOR_SYSTEM_RGB32, 20, 20);
    HT_Rendition rendition;
    if (c.clipped) {
      HT_Smart_Pointer<HT_Contour_Set_Data> clip(new HT_Contour_Set_Data());
      const HT_Float_XY square[] = {{2, 3}, {6, 3}, {6, 9}, {2, 9}};
      clip->add_contour(square, 4);
      rendition.set_clip_region(clip);
    }
    CountingSource source(10, 100000);
    const HT_Shared_Image image{100000, HT_IMAGE_FORMAT_RGBA_ROWS, &source.record};
    HD_Standard_Draw_DCI_Image(&device, &rendition, &c.top_left, &image);
    ASSERT_EQ(source.requests.size(), static_cast<std::size_t>(c.fetches));
    EXPECT_EQ(device.spans.size(), static_cast<std::size_t>(c.spans));
    if (c.fetches == 0) continue;
    EXPECT_EQ(source.requests[0].first_row, c.first_row);
    EXPECT_EQ(source.requests[0].last_row, c.last_row);
    // Only the columns that reach the window and the clip.
    const int left = std::max({c.top_left.x, 0, c.clipped ? 2 : 0});
    EXPECT_EQ(source.requests[0].left, left - c.top_left.x);
    EXPECT_EQ(device.spans.front().first, left);
    EXPECT_EQ(device.spans.front().last, std::min(c.top_left.x + 9, c.clipped ? 6 : 20));
  }
}

// Each span cut to the runs of its pixels that the clip's point test holds.
std::vector<Span> CutByPoints(const std::vector<Span>& spans, const HT_Contour_Set_Data& clip) {
  std::vector<Span> cut;
  for (const Span& span : spans) {
    int run = span.first;
    for (int x = span.first; x <= span.last + 1; ++x) {
      const bool inside =
          x <= span.last && clip.point_inside(HT_DCI_Float_Point{static_cast<float>(x),
                                                                 static_cast<float>(span.y), 0});
      if (!inside) {
        if (run < x) cut.push_back(Span{run, x - 1, span.y, {}});
        run = x + 1;
      }
    }
  }
  return cut;
}

TEST(HtStandardDraw, ClippedFillsAndImagesDrawWhatThePointTestHolds) {
  HT_Smart_Pointer<HT_Contour_Set_Data> clip(new HT_Contour_Set_Data());
  std::vector<HT_Float_XY> star;
  // A 40-point star alternating radii 27.5 and 12.25 around (30.5, 29.75), plus a rectangular
  // contour that makes a hole, all at non-integer coordinates.
  for (int i = 0; i < 40; ++i) {
    const double angle = 2 * 3.14159265358979 * i / 40;
    const double r = i % 2 == 0 ? 27.5 : 12.25;
    star.push_back({static_cast<float>(30.5 + r * std::cos(angle)),
                    static_cast<float>(29.75 + r * std::sin(angle))});
  }
  clip->add_contour(star.data(), static_cast<int>(star.size()));
  const HT_Float_XY hole[] = {{26, 25}, {35.5f, 25}, {35.5f, 33}, {26, 33}};
  clip->add_contour(hole, 4);
  HT_Rendition clipped;
  clipped.set_clip_region(clip);

  const HT_DCI_Point strip[] = {{-5, -5, 0}, {70, -5, 0}, {-5, 70, 0}, {70, 70, 0}};
  SpanDevice whole(HT_COLOR_SYSTEM_INDEX8, 60, 60);
  // A count of 0 draws nothing, so whole holds only the unclipped spans drawn next.
  HD_Standard_Draw_DCI_Polytriangle(&whole, &clipped, 0, strip);
  HT_Rendition plain;
  HD_Standard_Draw_DCI_Polytriangle(&whole, &plain, 4, strip);
  SpanDevice device(HT_COLOR_SYSTEM_INDEX8, 60, 60);
  HD_Standard_Draw_DCI_Polytriangle(&device, &clipped, 4, strip);
  // Clipped drawing must match the unclipped spans cut pixel by pixel by the clip's own point
  // test, hole included.
  EXPECT_EQ(device.spans, CutByPoints(whole.spans, *clip));

  // An opaque image of 50 x 40 pixels, its top-left pixel at (5, 50).
  CountingSource source(50, 40);
  const HT_Shared_Image image{40, HT_IMAGE_FORMAT_RGBA_ROWS, &source.record};
  const HT_DCI_Point top_left{5, 50, 0};
  std::vector<Span> rows;
  // The 40 image rows fall at y 50 down to 11, columns 5..54.
  for (int y = 50; y > 10; --y) rows.push_back(Span{5, 54, y, {}});
  device.spans.clear();
  HD_Standard_Draw_DCI_Image(&device, &clipped, &top_left, &image);
  EXPECT_EQ(device.spans, CutByPoints(rows, *clip));
}

// Mend: the host's image drawing did not ask the abort object.
TEST(HtStandardDraw, ACancelledPlotFetchesNoMoreStrips) {
  SpanDevice device(HT_COLOR_SYSTEM_INDEX8, 20, 20000);
  HT_Plot_Abort abort;
  device.set_plot_abort(&abort);
  HT_Rendition rendition;
  CountingSource source(20, 20000);  // strips of 6,553 rows
  const HT_Shared_Image image{20000, HT_IMAGE_FORMAT_RGBA_ROWS, &source.record};
  const HT_DCI_Point top_left{0, 19999, 0};
  HD_Standard_Draw_DCI_Image(&device, &rendition, &top_left, &image);
  // 20000 rows in strips of 6,553 need 4 fetches, and the abort object is polled once per strip.
  EXPECT_EQ(source.requests.size(), 4u);
  EXPECT_EQ(abort.polls(), 4);

  // The second poll reports the cancel, so only the first strip is fetched.
  abort.cancel_after(2);  // cancelled after the first strip
  source.requests.clear();
  HD_Standard_Draw_DCI_Image(&device, &rendition, &top_left, &image);
  EXPECT_EQ(source.requests.size(), 1u);
}

// Mend: the queued fills were drawn to the last however long after a cancel.
TEST(HtStandardDraw, ACancelledPlotDrawsNoMoreQueuedFills) {
  SpanDevice device(HT_COLOR_SYSTEM_INDEX8, 20, 300);
  device.fill_queue().set_limits(HT_Fill_Queue::kFillLimit, HT_Fill_Queue::kPointLimit);
  HT_Plot_Abort abort;
  device.set_plot_abort(&abort);
  HT_Rendition rendition;
  // The tall triangle has one span on each of rows 0..300. The low one lies wholly in the first
  // band.
  const HT_DCI_Point tall[] = {{0, 0, 0}, {0, 300, 0}, {20, 300, 0}};
  const HT_DCI_Point low[] = {{0, 0, 0}, {0, 10, 0}, {20, 10, 0}};
  HD_Fill_2DI_Polygon(&device, &rendition, 3, tall, 1, 1, true, false);
  HD_Fill_2DI_Polygon(&device, &rendition, 3, low, 1, 1, true, false);
  abort.cancel_after(2);  // once the tall fill's first band is drawn
  HD_Flush_Fills(&device);
  // Only the tall fill's first band is drawn. The low fill, though in that same band, is not, and
  // the rest of the queue is dropped.
  ASSERT_EQ(device.spans.size(), static_cast<std::size_t>(HT_Fill_Queue::kBandRows));
  EXPECT_EQ(device.spans.back().y, HT_Fill_Queue::kBandRows - 1);
  EXPECT_TRUE(device.fill_queue().empty());
}

TEST(HtContourSet, PointsOnEdgesAreInsideAndHolesAreOut) {
  HT_Contour_Set_Data set;
  const HT_Float_XY outer[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const HT_Float_XY hole[] = {{3, 3}, {6, 3}, {6, 6}, {3, 6}};
  set.add_contour(outer, 4);
  set.add_contour(hole, 4);
  EXPECT_EQ(set.contour_count(), 2);
  // Each open contour is closed by repeating its first point, giving 5 + 5 points. An already
  // closed contour adds only its own 4, bringing the total to 14.
  EXPECT_EQ(set.point_count(), 10);  // each closed by its first point again
  const HT_Float_XY closed[] = {{20, 20}, {30, 20}, {20, 30}, {20, 20}};
  set.add_contour(closed, 4);
  EXPECT_EQ(set.point_count(), 14);
  EXPECT_EQ(set.contour_sizes().back(), 4);
  EXPECT_TRUE(set.point_inside(HT_DCI_Float_Point{22, 22, 0}));
  const struct {
    float x;
    float y;
    bool inside;
  } cases[] = {{1, 1, true}, {0, 0, true},   {10, 5, true},     {5, 10, true}, {4.5f, 4.5f, false},
               {3, 4, true}, {11, 5, false}, {-0.5f, 2, false}, {5, -1, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(set.point_inside(HT_DCI_Float_Point{c.x, c.y, 0}), c.inside) << c.x << ", " << c.y;
  }
  // A set with no contours contains no point.
  EXPECT_FALSE(HT_Contour_Set_Data().point_inside(HT_DCI_Float_Point{}));
}

TEST(HtPlotAbort, CancelsOnRequestOrAfterTheArmedNumberOfPolls) {
  HT_Plot_Abort abort;
  EXPECT_EQ(abort.check(HT_ABORT_QUERY), 0);
  // Armed with 2, the second query reports the cancel and every later one does too. All four
  // queries count as polls.
  abort.cancel_after(2);
  EXPECT_EQ(abort.check(HT_ABORT_QUERY), 0);
  EXPECT_EQ(abort.check(HT_ABORT_QUERY), 1);
  EXPECT_EQ(abort.check(HT_ABORT_QUERY), 1);
  EXPECT_EQ(abort.polls(), 4);

  HT_Plot_Abort by_device;
  // A device's cancel returns 0 and marks the plot cancelled without counting as a poll.
  EXPECT_EQ(by_device.check(HT_ABORT_CANCEL), 0);
  EXPECT_TRUE(by_device.cancelled());
  EXPECT_EQ(by_device.polls(), 0);
  HT_Plot_Abort by_person;
  by_person.request_cancel();
  EXPECT_EQ(by_person.check(HT_ABORT_QUERY), 1);
}

}  // namespace
