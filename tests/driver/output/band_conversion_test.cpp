// The band conversion: page-raster rows of each colour system as the
// printer-output module's pixels (red, green, blue, 0).
#include "driver/output/band_conversion.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "driver/device/raster_process_state.h"
#include "driver/drawing/raster_buffer.h"

namespace {

using Pixel = std::array<int, 4>;

// Converts the single row of `raster` into `count` pixels, with a guard
// pixel behind them that must stay untouched.
std::vector<Pixel> Convert(Raster_Buffer& raster, int bits, int grey, int count) {
  std::unique_ptr<Img::RowReader> reader(
      raster.image()->createRowReader(raster.size(), Img::Point{0, 0}));
  std::vector<std::uint8_t> band(static_cast<std::size_t>(count + 1) * 4, 0xAB);
  EXPECT_TRUE(convert_band_row(*reader, bits, grey, count, band.data()));
  EXPECT_FALSE(convert_band_row(*reader, bits, grey, count, band.data()));  // no row left
  EXPECT_EQ(band[band.size() - 4], 0xAB) << "written beyond the pixel count";
  std::vector<Pixel> pixels;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* p = &band[static_cast<std::size_t>(i) * 4];
    pixels.push_back({p[0], p[1], p[2], p[3]});
  }
  return pixels;
}

constexpr Pixel kBlack = {0, 0, 0, 0};
constexpr Pixel kWhite = {255, 255, 255, 0};

TEST(BandConversion, RgbPixelsHaveBlackAndWhiteExchangedBackAndTurnGreyOnRequest) {
  const struct {
    std::uint32_t raster;  // red in the lowest byte
    Pixel colour;
    Pixel grey;
  } cases[] = {
      {0x00000000, kWhite, kWhite},
      {0x00FFFFFF, kBlack, kBlack},
      {0xFF000000, kWhite, kWhite},  // the top byte is not looked at
      {0x003264C8, {200, 100, 50, 0}, {124, 124, 124, 0}},
      {0x000A0A0A, {10, 10, 10, 0}, {10, 10, 10, 0}},
      {0x00FFFFFE, {254, 255, 255, 0}, {254, 254, 254, 0}},  // 254.7 truncated
      {0x7F0000FF, {255, 0, 0, 0}, {76, 76, 76, 0}},
  };
  Raster_Buffer raster;
  raster.create_image(static_cast<int>(std::size(cases)), 1, kImageKind32Bit, Img::kUnsignedData);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    raster.put32(static_cast<int>(i), 0, cases[i].raster);
  }
  for (const int grey : {0, 1}) {
    const std::vector<Pixel> pixels = Convert(raster, 24, grey, static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      EXPECT_EQ(pixels[i], grey != 0 ? cases[i].grey : cases[i].colour) << i << " grey " << grey;
    }
  }
}

TEST(BandConversion, EveryGreyIsTheTruncatedWeightedMean) {
  // Every colour whose three values differ, 256 to a row.
  Raster_Buffer raster;
  raster.create_image(256, 1, kImageKind32Bit, Img::kUnsignedData);
  for (int red = 0; red < 256; red += 3) {
    for (int green = 0; green < 256; ++green) {
      for (int blue = 0; blue < 256; ++blue) {
        raster.put32(blue, 0, static_cast<std::uint32_t>(red | green << 8 | blue << 16));
      }
      std::unique_ptr<Img::RowReader> reader(
          raster.image()->createRowReader(raster.size(), Img::Point{0, 0}));
      std::uint8_t band[256 * 4];
      ASSERT_TRUE(convert_band_row(*reader, 24, 1, 256, band));
      for (int blue = 0; blue < 256; ++blue) {
        const bool same = red == green && green == blue;
        const bool extreme = same && (red == 0 || red == 255);
        const int want = extreme ? 255 - red
                         : same  ? red
                                 : (red * 30 + green * 59 + blue * 11) / 100;
        ASSERT_EQ(band[blue * 4], want) << red << "," << green << "," << blue;
      }
    }
  }
}

TEST(BandConversion, IndexedPixelsTakeTheColourTableEntry) {
  g_color_table[0][0] = 1;
  g_color_table[0][1] = 2;
  g_color_table[0][2] = 3;
  g_color_table[200][0] = 0x1FF;  // only the low byte counts
  g_color_table[200][1] = 0;
  g_color_table[200][2] = 128;
  Raster_Buffer raster;
  const Img::PaletteEntry palette[256] = {};
  raster.create_palette_image(3, 1, palette);
  raster.put8(1, 0, 200);
  EXPECT_EQ(Convert(raster, 8, 1, 3),
            (std::vector<Pixel>{{1, 2, 3, 0}, {255, 0, 128, 0}, {1, 2, 3, 0}}));
}

TEST(BandConversion, BitonalPixelsAreBlackForASetBitMostSignificantFirst) {
  // Bytes 0x80, 0x00, 0x00, 0x01 and one more bit: pixels 0, 31 and 32.
  Raster_Buffer raster;
  raster.create_image(33, 1, kImageKind1Bit, Img::kUnsignedData);
  for (const int x : {0, 31, 32}) raster.put1(x, 0, 1);
  for (const int count : {33, 31, 5}) {
    SCOPED_TRACE(count);
    const std::vector<Pixel> pixels = Convert(raster, 1, 0, count);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(count));
    for (int x = 0; x < count; ++x) {
      EXPECT_EQ(pixels[x], x == 0 || x == 31 || x == 32 ? kBlack : kWhite) << x;
    }
  }
}

TEST(BandConversion, PixelsBeyondTheRowAreWhiteAndAnUnknownDepthWritesNothing) {
  Raster_Buffer raster;
  raster.create_image(2, 1, kImageKind32Bit, Img::kUnsignedData);
  raster.put32(0, 0, 0x00FFFFFF);
  raster.put32(1, 0, 0x00010203);
  EXPECT_EQ(Convert(raster, 24, 0, 4), (std::vector<Pixel>{kBlack, {3, 2, 1, 0}, kWhite, kWhite}));

  std::unique_ptr<Img::RowReader> reader(
      raster.image()->createRowReader(raster.size(), Img::Point{0, 0}));
  std::vector<std::uint8_t> band(8, 0xAB);
  EXPECT_TRUE(convert_band_row(*reader, 16, 0, 2, band.data()));
  EXPECT_EQ(band, std::vector<std::uint8_t>(8, 0xAB));
}

TEST(BandConversion, SwapBlackWhiteExchangesOnlyPureBlackAndPureWhite) {
  const struct {
    std::array<std::uint8_t, 3> in, out;
  } cases[] = {
      {{255, 255, 255}, {0, 0, 0}},       {{0, 0, 0}, {255, 255, 255}},
      {{255, 255, 254}, {255, 255, 254}}, {{0, 0, 1}, {0, 0, 1}},
      {{12, 200, 7}, {12, 200, 7}},
  };
  for (const auto& c : cases) {
    std::array<std::uint8_t, 3> rgb = c.in;
    swap_black_white(&rgb[0], &rgb[1], &rgb[2]);
    EXPECT_EQ(rgb, c.out);
  }
}

TEST(BandConversion, BitsPerPixelFollowTheColourSystem) {
  EXPECT_EQ(BandBitsPerPixel(0), 8);
  EXPECT_EQ(BandBitsPerPixel(1), 24);
  EXPECT_EQ(BandBitsPerPixel(2), 1);
  EXPECT_EQ(BandBitsPerPixel(7), 24);
}

}  // namespace
