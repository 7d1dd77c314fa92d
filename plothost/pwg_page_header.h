// One page header of a PWG Raster stream: the fields `plothost show` uses,
// read as the big-endian integers they are stored as, and the limits a page
// must keep before anything is read or allocated for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plothost {

// Bytes of a page header.
inline constexpr std::size_t kPwgPageHeaderBytes = 1796;

// The largest page read, dots a side. The largest page the family prints,
// A2 borderless at 720 dpi, is 12074 x 16894 dots.
inline constexpr std::uint32_t kMaxPwgPageDots = 24000;
// The highest resolution read; the family prints at 360 and 720 dpi.
inline constexpr std::uint32_t kMaxPwgDpi = 9600;
// The most bits a pixel, as libcups' reader takes them.
inline constexpr std::uint32_t kMaxPwgBitsPerPixel = 240;

// PWG's colour order of pixels whose samples follow one another.
inline constexpr std::uint32_t kPwgChunkedOrder = 0;

struct PwgPageHeader {
  std::uint32_t resolution_x = 0;  // dots per inch
  std::uint32_t resolution_y = 0;
  std::uint32_t width = 0;  // dots
  std::uint32_t height = 0;
  std::uint32_t bits_per_color = 0;
  std::uint32_t bits_per_pixel = 0;
  std::uint32_t bytes_per_line = 0;
  std::uint32_t color_order = 0;
  std::uint32_t color_space = 0;  // as PWG numbers them: 1 RGB, 3 black, 18 sGray, 19 sRGB, ...
};

// The header at the start of `bytes`, which holds at least
// kPwgPageHeaderBytes.
PwgPageHeader ReadPwgPageHeader(std::string_view bytes);

// Why a page of this header is not read (its size among the reasons), or
// empty when it is: a page of 1 to kMaxPwgPageDots dots a side at 1 to
// kMaxPwgDpi dpi, chunked pixels of 1, 2, 4 or a whole number of bytes, rows
// as long as its width needs.
std::string CheckPwgPageHeader(const PwgPageHeader& header);

// The bytes of the unit the rows' runs count: one pixel, or one byte of
// pixels smaller than a byte.
std::uint32_t PwgRunUnitBytes(const PwgPageHeader& header);

}  // namespace plothost
