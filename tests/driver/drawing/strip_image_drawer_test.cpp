// The strip drawer and the shared-image entries, with an image source that
// records what it is asked and serves strips of computed pixels.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "common/custom_item_names.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "driver/drawing/rasterdraw.h"
#include "platform/host/graphics/ht_image_source.h"
#include "platform/host/graphics/ht_rendition.h"
#include "platform/host/imaging/img_test_hooks.h"
#include "platform/host/plotcfg/ht_plot_abort.h"
#include "tests/driver/device_fixture.h"

namespace {

using testing_support::PageTest;

// An image source of `width` x `height` pixels whose strips hold
// pixel(column, row) (row 0 at the bottom) in the depth asked for.
class FakeSource {
 public:
  // The record spans columns 0..width-1 and rows 0..height-1. It hands this object back as user,
  // and the address of user2_value as user2, so each callback can check both pointers come back
  // unchanged.
  FakeSource(int width, int height, std::function<std::uint32_t(int, int)> pixel)
      : pixel_(std::move(pixel)) {
    record.left = 0;
    record.first_row = 0;
    record.right = width - 1;
    record.last_row = height - 1;
    record.fetch = &Fetch;
    record.release = &Release;
    record.user = this;
    record.user2 = &user2_value;
  }

  static HT_Image_Strip* Fetch(HT_Strip_Request* request, void* user, void** user2) {
    auto* self = static_cast<FakeSource*>(user);
    // Every request is kept whole. Clip points are stored as x, y pairs, two values for each
    // counted point.
    self->requests.push_back(*request);
    if (request->clip_points != nullptr) {
      self->clip_points.assign(request->clip_points,
                               request->clip_points + 2 * request->clip_point_count);
    }
    // Notes the record's fetching flag as seen inside the fetch. The tests expect it set here and
    // cleared by the time of the release.
    self->markers.push_back(self->record.fetching);
    EXPECT_EQ(*user2, &self->user2_value);
    // Once strips_left reaches 0, the fetch returns null, which ends the image. INT_MAX means
    // there is no limit.
    if (self->strips_left == 0) return nullptr;
    --self->strips_left;
    const int bits = request->bits_per_pixel;
    const long long columns = request->right - request->left + 1;
    const long long row_bytes =
        (bits == 1 ? (columns + 7) / 8 : columns * (bits == 32 ? 4 : 1)) + self->extra_stride;
    self->pixels.assign(
        static_cast<std::size_t>(row_bytes * (request->last_row - request->first_row + 1)), 0xEE);
    // The strip's first row in memory is last_row, the top of the strip, and lower rows follow.
    for (int row = request->last_row, i = 0; row >= request->first_row; --row, ++i) {
      std::uint8_t* out = self->pixels.data() + i * row_bytes;
      // A 1-bit row is cleared first because the bits are ORed over the 0xEE fill.
      if (bits == 1) std::memset(out, 0, static_cast<std::size_t>((columns + 7) / 8));
      for (int j = 0; j < columns; ++j) {
        const std::uint32_t value = self->pixel_(request->left + j, row);
        if (bits == 32) {
          std::memcpy(out + 4 * j, &value, 4);
        } else if (bits == 1) {
          // Column j sets bit 0x80 >> (j % 8) of byte j / 8, so the leftmost pixel is the most
          // significant bit.
          if (value & 1) out[j / 8] |= static_cast<std::uint8_t>(0x80 >> (j % 8));
        } else {
          out[j] = static_cast<std::uint8_t>(value);
        }
      }
    }
    // The strip points at pixels with a stride of row_bytes and carries this source's status, so
    // one status applies to every strip.
    self->strip = HT_Image_Strip{
        self->pixels.data(), static_cast<std::int32_t>(row_bytes), 0, {self->status, 0}};
    return &self->strip;
  }

  static void Release(HT_Image_Strip* strip, void* user, void* user2) {
    auto* self = static_cast<FakeSource*>(user);
    // Release must get back the very strip that the last fetch served.
    EXPECT_EQ(strip, &self->strip);
    EXPECT_EQ(user2, &self->user2_value);
    self->release_markers.push_back(self->record.fetching);
  }

  HT_Image_Source record{};
  std::vector<HT_Strip_Request> requests;
  std::vector<std::int32_t> clip_points;  // of the last request that clips
  std::vector<int> markers;
  std::vector<int> release_markers;
  int strips_left = INT_MAX;
  std::uint16_t status = 0;
  long long extra_stride = 0;
  std::vector<std::uint8_t> pixels;
  HT_Image_Strip strip{};
  int user2_value = 0;

 private:
  std::function<std::uint32_t(int, int)> pixel_;
};

// The rendition is a fixture member kept across loop cases, so a clip left set by one case carries
// into the next unless it is cleared.
class StripDrawerTest : public PageTest {
 protected:
  // Draws the source with its bottom-left corner at device (x, y).
  void Draw(FakeSource& source, int x, int y) {
    const HT_DCI_Point corner{x, y, 0};
    raster_plotter_draw_dci_ism_image(device.get(), &rendition, &corner, &source.record);
  }

  // Sets the rendition's clip to one rectangular contour of four corners.
  void ClipTo(float x0, float y0, float x1, float y1) {
    HT_Smart_Pointer<HT_Contour_Set_Data> clip(new HT_Contour_Set_Data());
    const HT_Float_XY corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    clip->add_contour(corners, 4);
    rendition.set_clip_region(clip);
  }

  HT_Rendition rendition;
};

TEST_F(StripDrawerTest, StripsAreAtMostHalfAMegabyteAndComeFromTheTop) {
  const struct {
    const char* name;
    const char16_t* entry;
    long back_color;  // -1: no item
    bool clip;
    int width;
    int height;
    int bits;
    int pixel_type;
    int strip_rows;
    int strips;
    int serial_raises;
  } cases[] = {
      {"8 bits", u"360 dpi, 256 Colors", -1, false, 1000, 1000, 8, 1, 524, 2, 2},
      {"32 bits", u"360 dpi, True Color", -1, false, 1000, 1000, 32, 3, 131, 8, 1},
      {"clipped 1 bit", u"360 dpi, Monochrome", 0xFFFFFF, true, 1000, 5000, 1, 0, 4096, 2, 1},
      {"plain 1 bit", u"360 dpi, Monochrome", -1, false, 1000, 600, 2, 1, 524, 2, 2},
      // Mend: rows longer than a strip still go one a strip.
      {"wide rows", u"360 dpi, True Color", -1, false, 0x30000, 3, 32, 3, 1, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewHostAndDevice();
    if (c.back_color >= 0) SetLong(kItemBackColor, c.back_color);
    StartPage(c.entry);
    if (c.clip) ClipTo(-1, -1, 10, 10);
    // The source rows start at 100 rather than 0, so the test can check that requests keep the
    // source's own row numbers.
    FakeSource source(c.width, c.height, [](int, int) { return 0u; });
    source.record.first_row = 100;  // rows 100 .. 100 + height - 1
    source.record.last_row = 100 + c.height - 1;
    // Counts how many times drawing raises the device serial: twice for 8-bit and plain 1-bit
    // pages, once otherwise. Each request carries the final value.
    const int serial = device->m_image_serial;
    Draw(source, 0, 0);
    EXPECT_EQ(device->m_image_serial, serial + c.serial_raises);
    ASSERT_EQ(source.requests.size(), static_cast<std::size_t>(c.strips));
    int remaining = c.height;
    for (int n = 0; n < c.strips; ++n) {
      const HT_Strip_Request& request = source.requests[n];
      const int rows = std::min(c.strip_rows, remaining);
      // Strips come from the top down, so the first request ends at the source's last row and each
      // later one ends just below the one before. Strip numbers start at 1.
      EXPECT_EQ(request.last_row, 100 + remaining - 1) << n;
      EXPECT_EQ(request.first_row, 100 + remaining - rows) << n;
      EXPECT_EQ(request.strip_number, n + 1);
      EXPECT_EQ(request.strip_count, c.strips);
      EXPECT_EQ(request.bits_per_pixel, c.bits);
      EXPECT_EQ(request.pixel_type, c.pixel_type);
      EXPECT_EQ(request.serial, device->m_image_serial);
      EXPECT_EQ(request.source_rectangle[1], 100);
      EXPECT_EQ(request.scale, 1.0);
      remaining -= rows;
    }
    EXPECT_EQ(source.markers, std::vector<int>(c.strips, 1));
    EXPECT_EQ(source.release_markers, std::vector<int>(c.strips, 0));
  }
}

TEST_F(StripDrawerTest, RequestsCarryTheColoursOfTheColourSystem) {
  // Back colour 0x332211 reaches the request low byte first, so background[0] is 0x11 and
  // background[2] is 0x33.
  SetLong(kItemBackColor, 0x332211);
  StartPage(u"360 dpi, True Color");
  FakeSource source(2, 2, [](int, int) { return 0u; });
  // Only the low byte of each foreground value is passed on, so 0x107 becomes 7.
  source.record.foreground[0] = 0x107;
  source.record.foreground[1] = 8;
  source.record.foreground[2] = 9;
  source.record.request_value = 77;
  // The request word is cut to its low 16 bits, so 0x12345 becomes 0x2345.
  source.record.request_word = 0x12345;
  source.record.transform[2] = 5.5;
  Draw(source, 0, 0);
  ASSERT_EQ(source.requests.size(), 1u);
  const HT_Strip_Request& rgb = source.requests[0];
  EXPECT_EQ(rgb.background[0], 0x11);
  EXPECT_EQ(rgb.background[2], 0x33);
  EXPECT_EQ(rgb.key[0], 42);
  EXPECT_EQ(rgb.key[1], 78);
  EXPECT_EQ(rgb.key[2], 87);
  EXPECT_EQ(rgb.foreground[0], 7);
  EXPECT_EQ(rgb.foreground[2], 9);
  EXPECT_EQ(rgb.source_value, 77);
  EXPECT_EQ(rgb.source_word, 0x2345);
  EXPECT_EQ(rgb.transform[2], 5.5);
  EXPECT_EQ(rgb.palette, nullptr);
  EXPECT_EQ(rgb.clip_points, nullptr);

  // 8 bits: indices, the device palette; the foreground is the rendition's.
  NewHostAndDevice();
  StartPage(u"360 dpi, 256 Colors");
  rendition.set_color(0, 181);
  FakeSource palette_source(2, 2, [](int, int) { return 0u; });
  // A captureless lambda, so it converts to the fetch pointer. On an 8-bit page, background, key
  // and foreground are two-byte indices read low byte first: background 0, key 254, and the
  // rendition's colour 181 as foreground. Returning null stops after a single fetch, which the
  // user2 counter confirms.
  palette_source.record.fetch = [](HT_Strip_Request* request, void* fake, void**) {
    const HT_Strip_Request& r = *request;
    EXPECT_EQ(r.background[0] | r.background[1] << 8, 0);
    EXPECT_EQ(r.key[0] | r.key[1] << 8, 254);
    EXPECT_EQ(r.foreground[0] | r.foreground[1] << 8, 181);
    EXPECT_EQ(r.palette[181][0], 255);  // red
    EXPECT_EQ(r.palette[181][1], 0);
    EXPECT_EQ(r.palette[216][2], 255);
    ++*static_cast<int*>(static_cast<FakeSource*>(fake)->record.user2);
    return static_cast<HT_Image_Strip*>(nullptr);
  };
  Draw(palette_source, 0, 0);
  EXPECT_EQ(palette_source.user2_value, 1);

  // 1 bit, plain: white, black, white, white; indices by back colour.
  for (const long back : {-1L, 0x000001L}) {
    NewHostAndDevice();
    if (back >= 0) SetLong(kItemBackColor, back);
    StartPage(u"360 dpi, Monochrome");
    FakeSource bits(2, 2, [](int, int) { return 0u; });
    Draw(bits, 0, 0);
    const HT_Strip_Request& r = bits.requests.at(0);
    // On a plain monochrome page the background index is 1 and the foreground 2 when no
    // back-colour item is set. With the item set, the two indices swap.
    EXPECT_EQ(r.background[0], back >= 0 ? 2 : 1);
    EXPECT_EQ(r.foreground[0], back >= 0 ? 1 : 2);
    EXPECT_EQ(r.key[0], 0);
    EXPECT_EQ(r.palette[0][0], 255);
    EXPECT_EQ(r.palette[1][0], 0);
    EXPECT_EQ(r.palette[3][2], 255);
  }

  // 1 bit, clipped: black (index 1) on white (index 0).
  NewHostAndDevice();
  SetLong(kItemBackColor, 0xFFFFFF);
  StartPage(u"360 dpi, Monochrome");
  ClipTo(0, 0, 5, 5);
  FakeSource clipped(2, 2, [](int, int) { return 0u; });
  Draw(clipped, 0, 0);
  const HT_Strip_Request& r = clipped.requests.at(0);
  EXPECT_EQ(r.bits_per_pixel, 1);
  EXPECT_EQ(r.background[0] | r.background[1] << 8, 0);
  EXPECT_EQ(r.key[0] | r.key[1] << 8, 0);
  EXPECT_EQ(r.foreground[0] | r.foreground[1] << 8, 1);
  EXPECT_EQ(r.palette[0][0], 255);
  EXPECT_EQ(r.palette[1][0], 0);
}

TEST_F(StripDrawerTest, StripsLandFromTheTopOfTheImage) {
  StartPage(u"360 dpi, 256 Colors", {0, 100, 0, 100});  // H 1416
  FakeSource source(1000, 1000, [](int column, int row) {
    return static_cast<std::uint32_t>(column == 0 ? 1 + row % 200 : 0);
  });
  const int yb = 300;
  Draw(source, 5, yb);
  // Source row r lands on raster row H - (yb + r).
  for (const int row : {0, 475, 476, 999}) {
    // Column 0 holds 1 + row % 200, so each row within 200 has its own mark. Rows 475 and 476 lie
    // on either side of the first strip's lower edge, since the top strip holds rows 476..999.
    EXPECT_EQ(Raster().get8(5, H() - (yb + row)), 1 + row % 200) << row;
  }
  // Row 1000 lies just above the image, and column 4 lies just left of its corner, so both stay
  // unwritten.
  EXPECT_EQ(Raster().get8(5, H() - (yb + 1000)), 0);
  EXPECT_EQ(Raster().get8(4, H() - yb), 0);
}

TEST_F(StripDrawerTest, KeyPixelsAreSkippedUnderTransparencyOrAClip) {
  const struct {
    const char* name;
    const char16_t* entry;
    bool transparent;
    bool clip;
    std::uint32_t pixel;     // as the source serves it
    std::uint32_t expected;  // in the raster; 0 when skipped
  } cases[] = {
      {"index 254 drawn", u"360 dpi, 256 Colors", false, false, 254, 254},
      {"index 254 transparent", u"360 dpi, 256 Colors", true, false, 254, 0},
      {"index 254 clipped", u"360 dpi, 256 Colors", false, true, 254, 0},
      {"index 9 clipped", u"360 dpi, 256 Colors", false, true, 9, 9},
      {"key colour drawn", u"360 dpi, True Color", false, false, 0xFF574E2A, 0xFF574E2A},
      {"key colour clipped", u"360 dpi, True Color", false, true, 0xFF574E2A, 0},
      {"key colour transparent", u"360 dpi, True Color", true, false, 0x80574E2A, 0},
      {"alpha 0 transparent", u"360 dpi, True Color", true, false, 0x00102030, 0},
      {"alpha 0 opaque image", u"360 dpi, True Color", false, false, 0x00102030, 0x00102030},
      {"black", u"360 dpi, True Color", true, false, 0x05000000, 0x05FFFFFF},
      {"white", u"360 dpi, True Color", false, false, 0xFFFFFFFF, 0xFF000000},
      {"byte 1", u"360 dpi, Monochrome", false, false, 1, 1},
      {"byte 2", u"360 dpi, Monochrome", false, false, 2, 0},
      {"byte 4", u"360 dpi, Monochrome", false, false, 4, 1},  // nothing written
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewHostAndDevice();
    StartPage(c.entry);
    // Clears any clip left on the shared rendition by the previous case.
    rendition.set_clip_region(nullptr);
    if (c.clip) ClipTo(0, 0, 20, 20);
    // The raster holds 1 where "nothing written" must show.
    if (device->m_color_system == 2) device->m_raster.put1(3, H() - 3, 1);
    FakeSource source(1, 1, [&](int, int) { return c.pixel; });
    source.record.transparent = c.transparent ? 1 : 0;
    Draw(source, 3, 3);
    const Img::ImageContext& raster = Raster();
    // Colour system 0 reads 8-bit pixels, 1 reads 32-bit pixels, and any other value reads 1-bit
    // ones.
    const std::uint32_t drawn = device->m_color_system == 0   ? raster.get8(3, H() - 3)
                                : device->m_color_system == 1 ? raster.get32(3, H() - 3)
                                                              : raster.get1(3, H() - 3);
    // On true colour pages the stored pixel has its RGB bytes inverted and its alpha kept, so
    // 0xFFFFFFFF becomes 0xFF000000. Alpha 0 is skipped only under transparency.
    EXPECT_EQ(drawn, c.expected);
  }
}

TEST_F(StripDrawerTest, RowsOfOneBitAreWrittenWholeAndClippedToTheRaster) {
  SetLong(kItemBackColor, 0xFFFFFF);
  StartPage(u"360 dpi, Monochrome");
  ClipTo(-100, -100, 100, 100);  // clipped 1-bit case
  FakeSource source(12, 2, [](int column, int) { return column % 3 == 0 ? 1u : 0u; });
  // This bit would read 1 if rows were ORed in. Source column 4 is 0, so the row must overwrite it
  // whole.
  device->m_raster.put1(1, H(), 1);  // written over by the whole row
  // Drawn three columns left of the raster, so source columns 0..2 are cut and the 12-column image
  // ends at raster column 8.
  Draw(source, -3, 0);
  // Columns -3 .. 8: raster column c shows source column c + 3.
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(Raster().get1(c, H()), (c + 3) % 3 == 0 ? 1u : 0u) << c;
  }
  EXPECT_EQ(Raster().get1(9, H()), 0u);
  // The rectangle's 4 corners come with the first point repeated to close it, which makes 5 points
  // in one contour.
  EXPECT_EQ(source.requests.at(0).clip_point_count, 5);
  EXPECT_EQ(source.requests.at(0).clip_contour_count, 1);
}

TEST_F(StripDrawerTest, QuietEndingsKeepWhatWasDrawn) {
  StartPage(u"360 dpi, 256 Colors", {0, 100, 0, 100});
  const auto all_ones = [](int, int) { return 1u; };
  // A cancellation between strips: the first strip stays, no more fetches.
  HT_Plot_Abort abort;
  device->m_abort_object = &abort;
  // The cancel fires after the first strip, so only the top strip, rows 476..999, is drawn, and
  // row 0 at raster row H stays blank.
  abort.cancel_after(2);
  FakeSource cancelled(1000, 1000, all_ones);
  Draw(cancelled, 0, 0);
  EXPECT_EQ(cancelled.requests.size(), 1u);
  EXPECT_EQ(Raster().get8(0, H() - 999), 1);  // the top strip
  EXPECT_EQ(Raster().get8(0, H()), 0);
  EXPECT_TRUE(device->m_raster.holds_image());
  device->m_abort_object = nullptr;

  // No fetch function: nothing drawn, the page still marked.
  g_page_drawn_device = nullptr;
  FakeSource without_fetch(10, 10, all_ones);
  without_fetch.record.fetch = nullptr;
  Draw(without_fetch, 0, 0);
  // With no fetch function nothing is fetched or released, yet the page still counts as drawn.
  EXPECT_EQ(g_page_drawn_device, device.get());
  EXPECT_TRUE(without_fetch.release_markers.empty());

  // A null strip ends the image; a strip with a bad status too, released.
  FakeSource one_strip(1000, 1000, all_ones);
  one_strip.strips_left = 1;
  // The second fetch returns null, which ends the image. Only the strip actually served is
  // released.
  Draw(one_strip, 100, 0);
  EXPECT_EQ(one_strip.requests.size(), 2u);
  EXPECT_EQ(one_strip.release_markers.size(), 1u);
  FakeSource bad(10, 10, all_ones);
  // A strip with a non-zero status is released without being drawn, so its bottom row at raster
  // row H stays 0.
  bad.status = 3;
  Draw(bad, 200, 0);
  EXPECT_EQ(bad.release_markers.size(), 1u);
  EXPECT_EQ(Raster().get8(200, H()), 0);

  // A strip raster that is not valid ends the image before any fetch.
  FakeSource invalid(10, 10, all_ones);
  Img::testing::FailNext(Img::testing::Failure::kInvalid);
  Draw(invalid, 300, 0);
  EXPECT_TRUE(invalid.requests.empty());

  // Mend: an empty source rectangle fetches nothing.
  FakeSource empty(10, 10, all_ones);
  // A right edge of -1 with a left edge of 0 leaves no columns, so nothing is requested.
  empty.record.right = -1;
  Draw(empty, 0, 0);
  EXPECT_TRUE(empty.requests.empty());
}

TEST_F(StripDrawerTest, RgbStripsAreCopiedByTheirWidthWhateverTheirStride) {
  StartPage(u"360 dpi, True Color");
  FakeSource source(3, 2, [](int column, int row) {
    return 0xFF000000u | static_cast<std::uint32_t>(10 * row + column + 1);
  });
  // Forty padding bytes a row. Only 3 pixels a row should be copied, so the 0xEE padding never
  // reaches the raster.
  source.extra_stride = 40;
  Draw(source, 1, 1);
  // Pixel value 10 * row + column + 1. Source row 1, column 0 is 11 (0x0B), and with the corner at
  // y 1 it lands on raster row H - 2.
  EXPECT_EQ(Raster().get32(1, H() - 2), 0xFF00000Bu);  // row 1 (top), column 0
  EXPECT_EQ(Raster().get32(3, H() - 1), 0xFF000003u);  // row 0, column 2
  EXPECT_EQ(Raster().get32(4, H() - 1), 0u);
}

TEST_F(StripDrawerTest, BuffersThatCannotBeHadAreError100) {
  StartPage(u"360 dpi, True Color");
  FakeSource source(3, 2, [](int, int) { return 1u; });
  for (const bool clip : {true, false}) {
    if (clip) ClipTo(0, 0, 5, 5);
    // Makes the next allocation fail. Both the clipped and unclipped paths must turn that failure
    // into message 100 from this entry.
    HT_Fail_Allocation(1);
    try {
      Draw(source, 1, 1);
      ADD_FAILURE() << "no failure";
    } catch (const HT_Error& error) {
      EXPECT_EQ(error.message_id(), 100);
      EXPECT_EQ(error.where().str(), u"raster_plotter_draw_dci_ism_image");
      EXPECT_EQ(error.what().str(), u"INTERNAL ERROR - Memory allocation");
    }
    HT_Fail_Allocation(0);
    rendition.set_clip_region(nullptr);
  }
  // A colour-system value outside those the drawer handles ends in HT_Severe_Error.
  device->m_color_system = 5;
  EXPECT_THROW(Draw(source, 1, 1), HT_Severe_Error);
}

TEST_F(StripDrawerTest, SharedImagesGoByTheirFormat) {
  StartPage(u"360 dpi, True Color");
  FakeSource source(2, 3, [](int, int) { return 0xFF0000FFu; });
  HT_Shared_Image image{3, HT_IMAGE_FORMAT_SOURCE, &source.record};
  // Format 8: the strip drawer, the bottom-left corner at (x, y - height + 1).
  g_page_drawn_device = nullptr;
  // Shared images are placed by their top-left point. For a 3-row image at y 10, the bottom row is
  // at y 8, and y 7 stays blank.
  const HT_DCI_Point top_left{4, 10, 0};
  raster_plotter_draw_dci_image(device.get(), &rendition, &top_left, &image);
  EXPECT_EQ(g_page_drawn_device, device.get());
  EXPECT_EQ(Raster().get32(4, H() - 10), 0xFF0000FFu);
  EXPECT_EQ(Raster().get32(5, H() - 8), 0xFF0000FFu);
  EXPECT_EQ(Raster().get32(4, H() - 7), 0u);
  EXPECT_EQ(source.requests.size(), 1u);

  // Float points are cut towards zero; a NaN is 0 and a huge one the edge.
  const struct {
    HT_DCI_Float_Point point;
    int x;
    int y;
  } floats[] = {{{7.9f, 12.7f, 0}, 7, 12},
                {{-0.9f, 2.5f, 0}, 0, 2},
                {{std::numeric_limits<float>::quiet_NaN(), 3, 0}, 0, 3},
                {{1e20f, 3, 0}, INT_MAX, 3}};
  for (const auto& f : floats) {
    source.requests.clear();
    raster_plotter_draw_dci_image_float(device.get(), &rendition, &f.point, &image);
    ASSERT_EQ(source.requests.size(), 1u);
    // The request keeps the source's own transform, not one derived from the point.
    EXPECT_EQ(source.requests[0].transform[0], 0.0);  // the source's own
    // A point cut to INT_MAX lies past the raster, so there are no pixels to check.
    if (f.x >= W()) continue;
    // The image's top row: columns x and x + 1 of raster row H - y.
    EXPECT_EQ(Raster().get32(f.x, H() - f.y), 0xFF0000FFu) << f.x << ", " << f.y;
    EXPECT_EQ(Raster().get32(f.x + 1, H() - f.y), 0xFF0000FFu) << f.x << ", " << f.y;
  }
  EXPECT_EQ(Raster().get32(7, H() - 12), 0xFF0000FFu);

  // Under a clip region the source gets the clip's points, rounded.
  ClipTo(4.5f, -0.5f, 9.4f, 9.5f);
  raster_plotter_draw_dci_image(device.get(), &rendition, &top_left, &image);
  EXPECT_EQ(source.clip_points, (std::vector<std::int32_t>{5, 0, 9, 0, 9, 10, 5, 10, 5, 0}));
  rendition.set_clip_region(nullptr);

  // Format 4: the host's standard drawing fetches 32-bit strips and hands
  // rows to the device's rectangle action (host colours: blue first).
  device->m_raster.image()->clear();
  source.requests.clear();
  image.format = HT_IMAGE_FORMAT_RGBA_ROWS;
  raster_plotter_draw_dci_image(device.get(), &rendition, &top_left, &image);
  ASSERT_EQ(source.requests.size(), 1u);
  EXPECT_EQ(source.requests[0].bits_per_pixel, 32);
  EXPECT_EQ(Raster().get32(4, H() - 10), 0xFF0000FFu);
  EXPECT_EQ(Raster().get32(5, H() - 8), 0xFF0000FFu);
  // Under a clip region only the pixels inside it.
  device->m_raster.image()->clear();
  // With the clip's columns 5..9 and rows 0..9, column 4 is outside it and so is row 10, the
  // image's top row.
  ClipTo(5, 0, 9, 9);
  raster_plotter_draw_dci_image(device.get(), &rendition, &top_left, &image);
  EXPECT_EQ(Raster().get32(4, H() - 9), 0u);
  EXPECT_EQ(Raster().get32(5, H() - 9), 0xFF0000FFu);
  EXPECT_EQ(Raster().get32(5, H() - 10), 0u);  // row 10 is above the region
  rendition.set_clip_region(nullptr);
  // Other formats are not drawn.
  image.format = 1;
  source.requests.clear();
  raster_plotter_draw_dci_image(device.get(), &rendition, &top_left, &image);
  EXPECT_TRUE(source.requests.empty());
}

}  // namespace
