// The page raster: making, writing and releasing its image, and the device's
// y flip.
#include "driver/drawing/raster_buffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/host/imaging/img_test_hooks.h"
#include "tests/driver/device_fixture.h"

namespace {

using Img::testing::Failure;
using testing_support::DeviceTest;

// Copies row y out through the const image so that the test compares bytes by value and never
// reaches the raster's writable path.
std::vector<std::uint8_t> RowBytes(const Raster_Buffer& raster, int y) {
  const auto row = std::as_const(*raster.image()).row(y);
  return {row.begin(), row.end()};
}

// A zero-filled palette. The tests check only that the image takes all 256 entries, never their
// colours.
Img::PaletteEntry kGreys[256];

TEST(RasterBuffer, MakesAZeroImageOfEachKindAndWritesItsPixels) {
  Raster_Buffer raster;
  raster.create_palette_image(5, 3, kGreys);
  ASSERT_TRUE(raster.image_context());
  EXPECT_EQ(raster.size(), (Img::Size{5, 3}));
  EXPECT_EQ(raster.image()->bitsPerPixel(), 8);
  EXPECT_EQ(raster.image()->dataModel().paletteSize(), 256);
  EXPECT_EQ(RowBytes(raster, 2), (std::vector<std::uint8_t>(5, 0)));
  const std::uint8_t run[4] = {1, 2, 3, 4};
  // The run starts one column left of the image, so its first byte is cut and 2, 3, 4 land in
  // columns 0..2.
  raster.put8_row(-1, 0, 4, run);
  // Only two of the four bytes fit in columns 3 and 4 of a 5-wide row; the rest are dropped.
  raster.put8_row(3, 1, 4, run);
  // A zero count writes nothing, and row 2 keeps its zeros.
  raster.put8_row(0, 2, 0, run);
  raster.put8(4, 2, 9);
  // The 32-bit writer leaves an 8-bit image untouched, so its null pixel pointer is never read.
  raster.put32_row(0, 2, 1, nullptr);  // not an 8-bit writer: nothing
  EXPECT_EQ(RowBytes(raster, 0), (std::vector<std::uint8_t>{2, 3, 4, 0, 0}));
  EXPECT_EQ(RowBytes(raster, 1), (std::vector<std::uint8_t>{0, 0, 0, 1, 2}));
  EXPECT_EQ(RowBytes(raster, 2), (std::vector<std::uint8_t>{0, 0, 0, 0, 9}));

  // Making an image over the held palette image replaces it, and the new 2x2 32-bit image starts
  // at 8 zero bytes per row.
  raster.create_image(2, 2, kImageKind32Bit, Img::kUnsignedData);
  EXPECT_EQ(RowBytes(raster, 0), (std::vector<std::uint8_t>(8, 0)));
  const std::uint32_t pixels[2] = {0x04030201, 0x08070605};
  raster.put32_row(0, 1, 2, pixels);
  // Each 32-bit pixel is stored low byte first, so 0xAABBCCDD in column 1 becomes bytes 4..7 as DD
  // CC BB AA.
  raster.put32(1, 0, 0xAABBCCDD);
  EXPECT_EQ(RowBytes(raster, 0), (std::vector<std::uint8_t>{0, 0, 0, 0, 0xDD, 0xCC, 0xBB, 0xAA}));
  EXPECT_EQ(RowBytes(raster, 1), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));

  // Ten 1-bit pixels take 2 bytes a row, filled most significant bit first.
  raster.create_image(10, 1, kImageKind1Bit, Img::kUnsignedData);
  raster.put1(0, 0, 1);
  raster.put1(9, 0, 1);
  // Column 10 is past the last column, so this write is dropped.
  raster.put1(10, 0, 1);
  const std::uint8_t bits[1] = {0xA0};
  raster.put_row(3, 0, 3, bits);  // 1, 0, 1 at columns 3..5
  // Byte 0 is 0x80 from column 0, plus 0x10 and 0x04 from columns 3 and 5, which gives 0x94. Byte
  // 1 is 0x40 from column 9.
  EXPECT_EQ(RowBytes(raster, 0), (std::vector<std::uint8_t>{0x94, 0x40}));
}

TEST(RasterBuffer, MakingOverAHeldImageReleasesItAndReleasingTwiceIsHarmless) {
  const int before = Img::testing::LiveImages();
  Raster_Buffer raster;
  raster.release_image();
  EXPECT_FALSE(raster.holds_image());
  raster.create_image(4, 4, kImageKind32Bit, Img::kUnsignedData);
  raster.put32(0, 0, 7);
  // A second create over a held image releases the first, so only one extra image is alive.
  raster.create_image(4, 4, kImageKind32Bit, Img::kUnsignedData);
  EXPECT_EQ(Img::testing::LiveImages(), before + 1);
  // The same size again: the memory comes back, zeroed.
  EXPECT_EQ(RowBytes(raster, 0), (std::vector<std::uint8_t>(16, 0)));
  raster.release_image();
  // A second release finds nothing held and changes no count.
  raster.release_image();
  EXPECT_EQ(Img::testing::LiveImages(), before);
  EXPECT_FALSE(raster.image_context());
  // Writers without an image do nothing.
  const std::uint8_t run[2] = {1, 2};
  raster.put8(0, 0, 1);
  raster.put8_row(0, 0, 2, run);
  raster.put_row(0, 0, 2, run);
  // Without an image, a row reads back empty, which shows the writes above stored nothing.
  EXPECT_TRUE(raster.row(0).empty());
}

TEST(RasterBuffer, WhatCannotBeMadeLeavesTheRasterWithoutIt) {
  const struct {
    Failure failure;
    bool image;
  } cases[] = {
      {Failure::kAllocation, false},  // the data model
      {Failure::kInvalid, true},
      {Failure::kContext, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.failure));
    Raster_Buffer raster;
    // Makes the next imaging step fail in the given way. An allocation failure leaves no image at
    // all, while an invalid image or a failed context leaves the image held with no context.
    Img::testing::FailNext(c.failure);
    raster.create_image(4, 4, kImageKind1Bit, Img::kUnsignedData);
    EXPECT_EQ(raster.holds_image(), c.image);
    EXPECT_FALSE(raster.image_context());
    // Writing to a raster with no context must do nothing.
    raster.put1(0, 0, 1);
  }
  Raster_Buffer raster;
  raster.create_image(4, 4, 1, Img::kUnsignedData);  // not a kind create_image makes
  EXPECT_FALSE(raster.holds_image());
}

TEST_F(DeviceTest, DevicePointsFlipOntoRasterRows) {
  // Device y maps to raster row m_height - y with x unchanged. For example, y 3 gives row 7, and y
  // 11 gives row -1. Subtracting INT_MIN would overflow, and the expected row saturates at
  // INT_MAX.
  device->m_height = 10;
  const struct {
    int y;
    int row;
  } cases[] = {{0, 10}, {10, 0}, {3, 7}, {11, -1}, {INT_MIN, INT_MAX}, {INT_MAX, 10 - INT_MAX}};
  for (const auto& c : cases) {
    int x = 4;
    int y = c.y;
    device->to_buffer_coords(x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, c.row) << c.y;
  }
}

TEST_F(DeviceTest, DeviceReleasesItsPageRaster) {
  const int before = Img::testing::LiveImages();
  device->m_raster.create_image(8, 8, kImageKind32Bit, Img::kUnsignedData);
  EXPECT_EQ(Img::testing::LiveImages(), before + 1);
  // Destroying the device releases its page raster. Afterwards no spare memory is held.
  device.reset();
  EXPECT_EQ(Img::testing::LiveImages(), before);
  EXPECT_FALSE(Img::testing::HasSpareMemory());
}

}  // namespace
