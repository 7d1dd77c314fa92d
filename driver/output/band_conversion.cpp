// The page output's hot loop: every raster row of a page passes through
// here. Each colour system has a loop of its own, chosen once per row; the
// loops make no call and take no branch per pixel, so the compiler can
// vectorise them.
#include "driver/output/band_conversion.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>

#include "driver/device/color_system_properties.h"
#include "driver/device/raster_process_state.h"
#include "driver/drawing/raster_pixels.h"

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFFu;

std::uint32_t Load(const std::uint8_t* bytes) {
  std::uint32_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

void Store(std::uint8_t* bytes, std::uint32_t value) {
  std::memcpy(bytes, &value, sizeof value);
}

// (30 red + 59 green + 11 blue) / 100, truncated: at most 25500 / 100, so no
// clamp is needed, and a multiplication by 5243 / 2^19 divides every such
// sum by 100 exactly (in a vector, where there is no integer division).
std::uint32_t GreyOf(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return (red * 30 + green * 59 + blue * 11) * 5243u >> 19;
}

// The raster keeps pure black and pure white exchanged; the band has no
// alpha byte.
void ConvertRgb(const std::uint8_t* in, std::size_t count, std::uint8_t* out) {
  for (std::size_t i = 0; i < count; ++i) {
    Store(out + 4 * i, SwapBlackWhite(Load(in + 4 * i) & kWhite));
  }
}

// Turns the band pixels grey where their three values differ, in place: a
// second pass over a row the first left in the cache is faster than one
// pass that computes while it waits for the raster's memory. Where the
// processor has AVX2, eight pixels a step.
__attribute__((target_clones("avx2", "default"))) void MakeGrey(std::uint8_t* pixels,
                                                                std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t color = Load(pixels + 4 * i);
    const std::uint32_t red = color & 0xFFu;
    const std::uint32_t green = color >> 8 & 0xFFu;
    const std::uint32_t blue = color >> 16;
    const std::uint32_t keep = 0u - static_cast<std::uint32_t>((red == green) & (green == blue));
    Store(pixels + 4 * i, (color & keep) | (GreyOf(red, green, blue) * 0x010101u & ~keep));
  }
}

void ConvertIndexed(const std::uint8_t* in, std::size_t count, std::uint8_t* out) {
  std::array<std::uint32_t, 256> colors;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    colors[i] = static_cast<std::uint32_t>(g_color_table[i][0] & 0xFF) |
                static_cast<std::uint32_t>(g_color_table[i][1] & 0xFF) << 8 |
                static_cast<std::uint32_t>(g_color_table[i][2] & 0xFF) << 16;
  }
  for (std::size_t i = 0; i < count; ++i) Store(out + 4 * i, colors[in[i]]);
}

// The eight band pixels of each byte of a 1-bit row.
using Eight_Pixels = std::array<std::uint32_t, 8>;
constexpr std::array<Eight_Pixels, 256> kBitonalPixels = [] {
  std::array<Eight_Pixels, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    for (std::size_t k = 0; k < 8; ++k) table[byte][k] = (byte >> (7 - k) & 1) != 0 ? 0u : kWhite;
  }
  return table;
}();

void ConvertBitonal(const std::uint8_t* in, std::size_t count, std::uint8_t* out) {
  const std::size_t whole = count / 8;
  for (std::size_t i = 0; i < whole; ++i) {
    std::memcpy(out + 32 * i, kBitonalPixels[in[i]].data(), 32);
  }
  if (const std::size_t rest = count % 8; rest != 0) {
    std::memcpy(out + 32 * whole, kBitonalPixels[in[whole]].data(), rest * 4);
  }
}

}  // namespace

int BandBitsPerPixel(int color_system) {
  return PropertiesOf(color_system).band_bits;
}

bool convert_band_row(Img::RowReader& reader, int bits_per_pixel, int grey_output, int pixel_count,
                      std::uint8_t* destination) {
  if (reader.rowsLeft() <= 0) return false;
  const std::span<const std::uint8_t> row = reader.nextRow();
  const std::size_t wanted = pixel_count > 0 ? static_cast<std::size_t>(pixel_count) : 0;
  std::size_t available = 0;
  switch (bits_per_pixel) {
    case 24:
      available = std::min(wanted, row.size() / 4);
      ConvertRgb(row.data(), available, destination);
      if (grey_output != 0) MakeGrey(destination, available);
      break;
    case 8:
      available = std::min(wanted, row.size());
      ConvertIndexed(row.data(), available, destination);
      break;
    case 1:
      available = std::min(wanted, row.size() * 8);
      ConvertBitonal(row.data(), available, destination);
      break;
    default:
      return true;
  }
  std::fill_n(reinterpret_cast<std::uint32_t*>(destination) + available, wanted - available,
              kWhite);
  return true;
}

void swap_black_white(std::uint8_t* red, std::uint8_t* green, std::uint8_t* blue) {
  const std::uint32_t color =
      SwapBlackWhite(static_cast<std::uint32_t>(*red) | static_cast<std::uint32_t>(*green) << 8 |
                     static_cast<std::uint32_t>(*blue) << 16);
  *red = static_cast<std::uint8_t>(color);
  *green = static_cast<std::uint8_t>(color >> 8);
  *blue = static_cast<std::uint8_t>(color >> 16);
}
