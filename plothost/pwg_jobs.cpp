#include "plothost/pwg_jobs.h"

#include <cups/raster.h>

#include <cstddef>
#include <cstdint>

namespace plothost {
namespace {

constexpr std::string_view kSync = "RaS2";
constexpr std::size_t kHeaderBytes = sizeof(cups_page_header2_t);
// A run byte of 128 ends the row: the rest is white.
constexpr unsigned char kRowEnd = 128;

// PWG Raster headers are big-endian; their layout is libcups' header.
std::uint32_t Field(std::string_view header, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = value << 8 | static_cast<unsigned char>(header[offset + i]);
  }
  return value;
}

// Moves `at` past one page's compressed rows: each row a repeat count, then
// runs of one repeated pixel or of literal pixels until the row is full.
bool SkipRows(std::string_view stream, std::size_t& at, std::uint32_t height,
              std::uint32_t bytes_per_line, std::uint32_t pixel_bytes, std::string& error) {
  const std::uint64_t row_pixels = bytes_per_line / pixel_bytes;
  for (std::uint64_t rows = 0; rows < height;) {
    if (at >= stream.size()) {
      error = "the page ends early, at row " + std::to_string(rows);
      return false;
    }
    rows += static_cast<unsigned char>(stream[at++]) + 1u;
    for (std::uint64_t filled = 0; filled < row_pixels;) {
      if (at >= stream.size()) {
        error = "a row ends early";
        return false;
      }
      const auto run = static_cast<unsigned char>(stream[at++]);
      std::uint64_t pixels = 0;
      std::uint64_t bytes = 0;
      if (run == kRowEnd) {
        pixels = row_pixels - filled;
      } else if (run < kRowEnd) {
        pixels = run + 1u;
        bytes = pixel_bytes;
      } else {
        pixels = 257u - run;
        bytes = pixels * pixel_bytes;
      }
      filled += pixels;
      if (filled > row_pixels || bytes > stream.size() - at) {
        error = "a row does not fit the page";
        return false;
      }
      at += bytes;
    }
  }
  return true;
}

}  // namespace

bool SplitPwgJobs(std::string_view stream, std::vector<std::string_view>& jobs,
                  std::string& error) {
  jobs.clear();
  std::size_t at = 0;
  while (at < stream.size()) {
    if (stream.substr(at, kSync.size()) != kSync) {
      error = "no PWG Raster job at byte " + std::to_string(at);
      return false;
    }
    const std::size_t start = at;
    at += kSync.size();
    while (at < stream.size() && stream.substr(at, kSync.size()) != kSync) {
      if (stream.size() - at < kHeaderBytes) {
        error = "a page header ends early";
        return false;
      }
      const std::string_view header = stream.substr(at, kHeaderBytes);
      at += kHeaderBytes;
      const std::uint32_t height = Field(header, offsetof(cups_page_header2_t, cupsHeight));
      const std::uint32_t bits = Field(header, offsetof(cups_page_header2_t, cupsBitsPerPixel));
      const std::uint32_t bytes_per_line =
          Field(header, offsetof(cups_page_header2_t, cupsBytesPerLine));
      const std::uint32_t pixel_bytes = bits < 8 ? 1 : bits / 8;
      if (bits == 0 || bytes_per_line == 0 || bytes_per_line % pixel_bytes != 0) {
        error = "a page header with no row size";
        return false;
      }
      if (!SkipRows(stream, at, height, bytes_per_line, pixel_bytes, error)) return false;
    }
    jobs.push_back(stream.substr(start, at - start));
  }
  if (jobs.empty()) error = "no PWG Raster job";
  return !jobs.empty();
}

}  // namespace plothost
