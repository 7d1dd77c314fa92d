/*
 * Reads the fields of a PWG Raster page header that the host uses and checks that the page is one
 * its readers handle. ReadPwgPageHeader takes each 32-bit field big-endian at the offset libcups'
 * cups_page_header2_t gives it, and the static_assert ties that layout's size to
 * kPwgPageHeaderBytes. CheckPwgPageHeader tests size, resolution, colour order, bit depths and row
 * length in that order and returns the first fault as text, empty when there is none;
 * PwgRunUnitBytes gives the unit a compression run repeats.
 */
#include "plothost/pwg_page_header.h"

#include <cups/raster.h>

namespace plothost {
namespace {

static_assert(sizeof(cups_page_header2_t) == kPwgPageHeaderBytes);

// The layout is libcups' header; the stream holds it big-endian.
std::uint32_t Field(std::string_view header, std::size_t offset) {
  // Does no bounds check: the caller must pass at least offset + 4 bytes. The bytes 00 00 02 58
  // give 600.
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = value << 8 | static_cast<unsigned char>(header[offset + i]);
  }
  return value;
}

std::string Size(std::uint32_t width, std::uint32_t height, const char* unit) {
  return std::to_string(width) + " x " + std::to_string(height) + " " + unit;
}

}  // namespace

PwgPageHeader ReadPwgPageHeader(std::string_view bytes) {
  PwgPageHeader header;
  header.resolution_x = Field(bytes, offsetof(cups_page_header2_t, HWResolution));
  header.resolution_y = Field(bytes, offsetof(cups_page_header2_t, HWResolution) + 4);
  header.width = Field(bytes, offsetof(cups_page_header2_t, cupsWidth));
  header.height = Field(bytes, offsetof(cups_page_header2_t, cupsHeight));
  header.bits_per_color = Field(bytes, offsetof(cups_page_header2_t, cupsBitsPerColor));
  header.bits_per_pixel = Field(bytes, offsetof(cups_page_header2_t, cupsBitsPerPixel));
  header.bytes_per_line = Field(bytes, offsetof(cups_page_header2_t, cupsBytesPerLine));
  header.color_order = Field(bytes, offsetof(cups_page_header2_t, cupsColorOrder));
  header.color_space = Field(bytes, offsetof(cups_page_header2_t, cupsColorSpace));
  return header;
}

std::string CheckPwgPageHeader(const PwgPageHeader& header) {
  if (header.width == 0 || header.height == 0) {
    return "a page of " + Size(header.width, header.height, "dots") + " is empty";
  }
  if (header.width > kMaxPwgPageDots || header.height > kMaxPwgPageDots) {
    return "a page of " + Size(header.width, header.height, "dots") +
           " is larger than the largest read, " + Size(kMaxPwgPageDots, kMaxPwgPageDots, "dots");
  }
  if (header.resolution_x == 0 || header.resolution_y == 0 || header.resolution_x > kMaxPwgDpi ||
      header.resolution_y > kMaxPwgDpi) {
    return "a resolution of " + Size(header.resolution_x, header.resolution_y, "dpi") +
           " is not read (1 to " + std::to_string(kMaxPwgDpi) + " dpi)";
  }
  if (header.color_order != kPwgChunkedOrder) {
    return "colour order " + std::to_string(header.color_order) + " is not read";
  }
  const std::uint32_t color = header.bits_per_color;
  const std::uint32_t pixel = header.bits_per_pixel;
  // color_fits is tested first, so pixel % color never divides by zero, and 8 % pixel runs only
  // once pixel > 0.
  const bool color_fits = color == 1 || color == 2 || color == 4 || color == 8 || color == 16;
  // Sub-byte pixels must divide a byte evenly, wider ones be whole bytes: 2 bits a colour at 4
  // bits a pixel fits, 4 bits a colour at 12 bits a pixel does not, since 12 % 8 is 4.
  const bool pixel_fits = color_fits && pixel > 0 && pixel <= kMaxPwgBitsPerPixel &&
                          pixel % color == 0 && (pixel < 8 ? 8 % pixel == 0 : pixel % 8 == 0);
  if (!pixel_fits) {
    return std::to_string(pixel) + " bits a pixel of " + std::to_string(color) +
           " bits a colour are not read";
  }
  // Computed in 64 bits so width times bits cannot wrap, then rounded up to whole bytes: 1001 dots
  // of 1 bit need (1001 + 7) / 8 = 126 bytes.
  const std::uint64_t row_bytes = (std::uint64_t{header.width} * pixel + 7) / 8;
  if (header.bytes_per_line != row_bytes) {
    return std::to_string(header.bytes_per_line) + " bytes a row do not hold " +
           std::to_string(header.width) + " dots of " + std::to_string(pixel) + " bits";
  }
  return {};
}

std::uint32_t PwgRunUnitBytes(const PwgPageHeader& header) {
  // Pixels under a byte are compressed byte by byte; 24-bit pixels repeat as 3-byte units.
  return header.bits_per_pixel < 8 ? 1 : header.bits_per_pixel / 8;
}

}  // namespace plothost
