// PNG files as image sources: strips in each requested format, decoded as
// they are asked for, and the faults of a file.
#include "plothost/png_image_source.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/host/graphics/ht_nearest_color.h"
#include "platform/host/graphics/ht_rendition.h"
#include "tests/plothost/test_png.h"
#include "tests/support/memory_limited_run.h"
#include "tests/support/read_file_text.h"
#include "tests/support/scratch_folder.h"

namespace {

using plothost::PngError;
using plothost::PngImageSource;
using testing_support::TestPng;

// 5 x 4 pixels: red, white, black, see-through, a grey step.
TestPng Sample() {
  TestPng png{5, 4, {}};
  for (int y = 0; y < 4; ++y) {
    const std::uint8_t row[] = {255,
                                0,
                                0,
                                255,
                                255,
                                255,
                                255,
                                255,
                                0,
                                0,
                                0,
                                255,
                                9,
                                9,
                                9,
                                0,
                                static_cast<std::uint8_t>(60 * y),
                                static_cast<std::uint8_t>(60 * y),
                                static_cast<std::uint8_t>(60 * y),
                                255};
    png.rgba.insert(png.rgba.end(), std::begin(row), std::end(row));
  }
  return png;
}

// Fetches source rows first .. last in the request's format.
HT_Image_Strip* Fetch(HT_Image_Source& source, HT_Strip_Request request, int first, int last) {
  request.left = source.left;
  request.right = source.right;
  request.first_row = first;
  request.last_row = last;
  return source.fetch(&request, source.user, &source.user2);
}

// CTest runs each test in a process of its own, side by side: each writes
// its files in a folder of its own.
class PngSourceTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(testing_support::WritePng(path, Sample())); }
  // A file of the test's folder.
  std::string File(const std::string& name) const { return (folder / name).string(); }

  const testing_support::ScratchFolder folder{TALVO_BUILD_DIR "/tests"};
  const std::string path = File("sample.png");
};

TEST_F(PngSourceTest, ServesRowsFromTheTopInThe32BitFormat) {
  PngImageSource png(path);
  EXPECT_EQ(png.width(), 5);
  EXPECT_EQ(png.height(), 4);
  EXPECT_TRUE(png.has_alpha());
  HT_Image_Source& source = png.source(10, 20);
  EXPECT_EQ(source.last_row, 3);
  EXPECT_EQ(source.transparent, 1);
  EXPECT_EQ(source.transform[2], 10.0);
  EXPECT_EQ(source.transform[5], 17.0);  // row 0 (the bottom) lands on y 17
  HT_Strip_Request request{};
  request.bits_per_pixel = 32;
  request.pixel_type = HT_STRIP_PIXEL_32;
  request.key[0] = 42;
  request.key[1] = 78;
  request.key[2] = 87;
  const HT_Image_Strip* strip = Fetch(source, request, 1, 3);  // file rows 0 .. 2
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->row_bytes, 20);
  const std::uint8_t* top = strip->rows;
  EXPECT_EQ(top[0], 255);  // red
  EXPECT_EQ(top[1], 0);
  EXPECT_EQ(top[4 * 3 + 0], 42);  // see-through: the key, no alpha
  EXPECT_EQ(top[4 * 3 + 3], 0);
  EXPECT_EQ(strip->rows[2 * 20 + 4 * 4], 120);  // file row 2's grey
  EXPECT_EQ(png.decodes(), 1);
  // Rows already passed: decoded again from the top.
  strip = Fetch(source, request, 3, 3);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(png.decodes(), 2);
  EXPECT_TRUE(png.error().empty());
}

// The file is decoded again from the top for rows already passed: one
// that has gone or changed meanwhile fails that fetch and every later one.
TEST_F(PngSourceTest, AFileGoneOrChangedBetweenDecodesServesNoMore) {
  HT_Strip_Request request{};
  request.bits_per_pixel = 32;
  request.pixel_type = HT_STRIP_PIXEL_32;
  const struct {
    const char* name;
    bool removed;
    TestPng replacement;
  } cases[] = {
      {"removed", true, {}},
      {"wider", false, TestPng{9, 4, std::vector<std::uint8_t>(9 * 4 * 4, 7)}},
      {"shorter", false, TestPng{5, 2, std::vector<std::uint8_t>(5 * 2 * 4, 7)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testing_support::WritePng(path, Sample()));
    PngImageSource png(path);
    HT_Image_Source& source = png.source(0, 3);
    ASSERT_NE(Fetch(source, request, 0, 3), nullptr);
    if (c.removed) {
      std::filesystem::remove(path);
    } else {
      ASSERT_TRUE(testing_support::WritePng(path, c.replacement));
    }
    EXPECT_EQ(Fetch(source, request, 3, 3), nullptr);
    EXPECT_FALSE(png.error().empty());
    EXPECT_EQ(Fetch(source, request, 0, 0), nullptr);
  }
}

TEST_F(PngSourceTest, ServesPaletteIndicesAndBitsByTheRequest) {
  PngImageSource png(path);
  HT_Image_Source& source = png.source(0, 3);
  std::uint8_t palette[256][3] = {};
  palette[1][0] = 255;  // red
  palette[7][0] = palette[7][1] = palette[7][2] = 255;
  palette[254][0] = palette[254][1] = palette[254][2] = 255;  // the key: also white
  HT_Strip_Request request{};
  request.bits_per_pixel = 8;
  request.pixel_type = HT_STRIP_PIXEL_8;
  request.key[0] = 254;
  request.palette = palette;
  const HT_Image_Strip* strip = Fetch(source, request, 3, 3);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->rows[0], 1);
  EXPECT_EQ(strip->rows[1], 7);    // white, never the key
  EXPECT_EQ(strip->rows[2], 0);    // black: entry 0
  EXPECT_EQ(strip->rows[3], 254);  // see-through: the key

  // 2 bits a byte: dark pixels the foreground index, light the background.
  request.bits_per_pixel = 2;
  request.key[0] = 0;
  request.foreground[0] = 2;
  request.background[0] = 1;
  strip = Fetch(source, request, 0, 0);  // file row 3: grey 180 is light
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->rows[0], 2);  // red is dark
  EXPECT_EQ(strip->rows[1], 1);
  EXPECT_EQ(strip->rows[2], 2);
  EXPECT_EQ(strip->rows[3], 0);
  EXPECT_EQ(strip->rows[4], 1);

  // 1 bit: foreground 1 sets the bit; under a clip only what it holds.
  request.bits_per_pixel = 1;
  request.pixel_type = HT_STRIP_PIXEL_1;
  request.foreground[0] = 1;
  request.background[0] = 0;
  const std::int32_t clip[] = {0, 0, 2, 0, 2, 5, 0, 5, 0, 0};  // device x 0 .. 2
  request.clip_points = clip;
  request.clip_point_count = 5;
  request.clip_contour_count = 1;
  strip = Fetch(source, request, 0, 0);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->rows[0], 0xA0);  // red and black dark; white light; the rest clipped
}

// Under a clip the skipped pixels are those the clip's point test leaves
// out, whether the transform lets whole rows be clipped by spans or not.
TEST_F(PngSourceTest, ClippedPixelsAreThoseThePointTestLeavesOut) {
  TestPng image{40, 30, std::vector<std::uint8_t>(40 * 30 * 4, 200)};
  for (int i = 3; i < 40 * 30 * 4; i += 4 * 7) image.rgba[i] = 0;  // some see-through
  const std::string file = File("clipped.png");
  ASSERT_TRUE(testing_support::WritePng(file, image));
  PngImageSource png(file);
  // A concave star of 24 whole points around (20, 15), and the hole of a
  // triangle.
  std::vector<std::int32_t> clip;
  for (int i = 0; i <= 24; ++i) {
    const double angle = 2 * 3.14159265358979 * (i % 24) / 24;
    const double r = i % 2 == 0 ? 19 : 8;
    clip.push_back(static_cast<std::int32_t>(std::lround(20 + r * std::cos(angle))));
    clip.push_back(static_cast<std::int32_t>(std::lround(15 + r * std::sin(angle))));
  }
  const std::int32_t hole[] = {18, 12, 24, 12, 20, 18, 18, 12};
  clip.insert(clip.end(), std::begin(hole), std::end(hole));
  HT_Contour_Set_Data region;
  std::vector<HT_Float_XY> points;
  for (std::size_t i = 0; i < clip.size(); i += 2) {
    points.push_back({static_cast<float>(clip[i]), static_cast<float>(clip[i + 1])});
  }
  region.add_contour(points.data(), 25);
  region.add_contour(points.data() + 25, 4);

  const struct {
    const char* name;
    double t[6];
  } transforms[] = {
      {"as the plot runner sends", {1, 0, 3, 0, 1, -4}},
      {"mirrored", {-1, 0, 42, 0, 1, 0}},
      {"half a pixel across", {1, 0, 0.5, 0, 1, 0}},
      {"half rows", {1, 0, 0, 0, 0.5, 6}},
      {"turned", {0, 1, 5, 1, 0, -3}},
  };
  for (const auto& c : transforms) {
    SCOPED_TRACE(c.name);
    HT_Strip_Request request{};
    request.bits_per_pixel = 32;
    std::copy(std::begin(c.t), std::end(c.t), request.transform);
    request.clip_points = clip.data();
    request.clip_point_count = static_cast<std::int32_t>(clip.size() / 2);
    const HT_Image_Strip* strip = Fetch(png.source(0, 0), request, 0, 29);
    ASSERT_NE(strip, nullptr) << png.error();
    for (int row = 0; row < 30; ++row) {
      const double source_row = 29 - row;
      for (int column = 0; column < 40; ++column) {
        const HT_DCI_Float_Point at{
            static_cast<float>(c.t[0] * column + c.t[1] * source_row + c.t[2]),
            static_cast<float>(c.t[3] * column + c.t[4] * source_row + c.t[5]), 0};
        const bool drawn = image.pixel(column, row)[3] != 0 && region.point_inside(at);
        ASSERT_EQ(strip->rows[row * strip->row_bytes + 4 * column + 3] != 0, drawn)
            << column << ", " << row;
      }
    }
  }
}

// Mend: images wider than libpng's own limit of 1,000,000 pixels open.
TEST_F(PngSourceTest, ServesImagesWiderThanAMillionPixels) {
  TestPng wide{1000001, 1, std::vector<std::uint8_t>(1000001 * 4, 255)};
  wide.rgba[1000000 * 4] = 7;
  ASSERT_TRUE(testing_support::WritePng(File("million.png"), wide));
  PngImageSource png(File("million.png"));
  EXPECT_EQ(png.width(), 1000001);
  HT_Image_Source& source = png.source(0, 0);
  HT_Strip_Request request{};
  request.bits_per_pixel = 32;
  const HT_Image_Strip* strip = Fetch(source, request, 0, 0);
  ASSERT_NE(strip, nullptr) << png.error();
  EXPECT_EQ(strip->rows[1000000 * 4], 7);
}

TEST_F(PngSourceTest, FilesThatCannotServeSayWhy) {
  std::ofstream(File("text.png")) << "not an image at all\n";
  ASSERT_EQ(::mkfifo(File("fifo.png").c_str(), 0600), 0);
  std::filesystem::create_directory(File("folder.png"));
  TestPng small{2, 2, std::vector<std::uint8_t>(16, 200)};
  ASSERT_TRUE(testing_support::WritePng(File("interlaced.png"), small, true, true));
  ASSERT_TRUE(testing_support::WritePngClaiming(File("wide.png"), 0x8000000, 1));
  ASSERT_TRUE(testing_support::WritePngClaiming(File("tall.png"), 1, 0x8000000));
  // Sparse: a small image and a hole up to 1 GiB, and one byte more.
  ASSERT_TRUE(testing_support::WritePng(File("1-gib.png"), small));
  ASSERT_TRUE(testing_support::WritePng(File("over-1-gib.png"), small));
  std::filesystem::resize_file(File("1-gib.png"), std::uintmax_t{1} << 30);
  std::filesystem::resize_file(File("over-1-gib.png"), (std::uintmax_t{1} << 30) + 1);
  const struct {
    std::string file;
    const char* fault;
  } cases[] = {
      {File("missing.png"), "missing.png: No such file or directory"},
      // Mend: a FIFO held the plot until someone wrote to it.
      {File("fifo.png"), "fifo.png: not a regular file"},
      {File("folder.png"), "folder.png: not a regular file"},
      {File("text.png"), "text.png: not a PNG file"},
      {File("interlaced.png"), "interlaced.png: interlaced PNG files are not supported"},
      // Mend: libpng's own limit spoke first ("Invalid IHDR data").
      {File("wide.png"), "wide.png: the image is too large"},
      {File("tall.png"), "tall.png: the image is too large"},
      {File("over-1-gib.png"), "over-1-gib.png: larger than 1024 MiB"},
  };
  ::alarm(30);  // a wait on the FIFO ends the test program
  for (const auto& c : cases) {
    try {
      PngImageSource png(c.file);
      ADD_FAILURE() << c.file << " opened";
    } catch (const PngError& error) {
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
    }
  }
  ::alarm(0);
  // A file of the bound itself is read.
  EXPECT_EQ(PngImageSource(File("1-gib.png")).width(), 2);
  std::filesystem::remove(File("1-gib.png"));
  std::filesystem::remove(File("over-1-gib.png"));

  // A file cut short: the header reads, the rows fail as they are fetched.
  TestPng big{300, 300, std::vector<std::uint8_t>(300 * 300 * 4)};
  for (std::size_t i = 0; i < big.rgba.size(); ++i) big.rgba[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(testing_support::WritePng(File("cut.png"), big));
  const auto size = std::filesystem::file_size(File("cut.png"));
  std::filesystem::resize_file(File("cut.png"), size / 2);
  PngImageSource png(File("cut.png"));
  HT_Image_Source& source = png.source(0, 0);
  HT_Strip_Request request{};
  request.bits_per_pixel = 32;
  EXPECT_EQ(Fetch(source, request, 0, 299), nullptr);
  EXPECT_NE(png.error().find("cut.png: truncated or damaged PNG file"), std::string::npos)
      << png.error();
}

// Mends: an image whose rows did not fit in memory was "truncated or
// damaged PNG file (Out of memory)", a strip that did not fit was refused
// with no reason, and a chunk the source does not use was read whole. Under
// a limit of 64 MiB beside what the test holds: libpng's row buffers of
// 400 MB, a strip of all 20,000 rows of 80 KB, and a cut file whose chunk
// before the pixels claims 1.5 GiB (damaged, not too large).
TEST_F(PngSourceTest, ImagesTooLargeForTheMemorySaySoWithTheirSize) {
  if (!testing_support::MemoryLimitWorks()) {
    GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
  }
  ASSERT_TRUE(testing_support::WritePngClaiming(File("long-rows.png"), 100000000, 1));
  ASSERT_TRUE(testing_support::WritePngClaiming(File("many-rows.png"), 20000, 20000));
  const std::string header = testing_support::ReadFileText(path).substr(0, 33);
  // After the header, a chunk of 0x60000000 bytes by its length, cut short.
  folder.Write("large-chunk.png", header + std::string("\x60\x00\x00\x00"
                                                       "sPLT"
                                                       "palette",
                                                       15));
  const struct {
    const char* file;
    const char* fault;
  } cases[] = {
      {"long-rows.png", "out of memory for an image of 100000000 x 1 pixels"},
      {"many-rows.png", "out of memory for an image of 20000 x 20000 pixels"},
      {"large-chunk.png", "truncated or damaged PNG file (Read Error)"},
  };
  for (const auto& c : cases) {
    const std::string result =
        testing_support::RunWithMemoryHeadroom(64 << 20, [&]() -> std::string {
          try {
            PngImageSource png(File(c.file));
            HT_Strip_Request request{};
            request.bits_per_pixel = 32;
            if (Fetch(png.source(0, 0), request, 0, png.height() - 1) != nullptr) return "served";
            return png.error();
          } catch (const PngError& error) {
            return error.what();
          }
        });
    EXPECT_EQ(result, File(c.file) + ": " + c.fault);
  }
}

}  // namespace
