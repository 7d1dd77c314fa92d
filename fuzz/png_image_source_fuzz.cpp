// The PNG image source on any file: the header reads or is refused with a
// message, and the strips of every depth a device asks for (32, 8, 2 and 1
// bits, with and without a clip polygon) come whole or not at all.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "plothost/png_image_source.h"

namespace {

// Strips of the whole image are fetched while it has at most this many
// pixels; of a larger one only its top row, so that a short file claiming a
// huge image costs no more than the source's own limits.
constexpr long long kPixelsFetchedWhole = 1 << 18;
// Of an image wider than any page only the header is read: its huge rows
// would slow the fuzzer to a crawl (the tests cover the widest images).
constexpr long long kWidestFetched = 1 << 16;
constexpr long long kStripBytes = 0x80000;

// The CRC-32 of PNG chunks (the zlib polynomial).
std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t size) {
  static const auto table = [] {
    std::vector<std::uint32_t> entries(256);
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// The input with the checksum of every whole chunk made right: a mutated
// byte would otherwise fail the chunk's CRC, and the decoder would refuse
// nearly every input before it reaches the source's own checks.
std::vector<std::uint8_t> WithChunkCrcs(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::size_t length = std::size_t{bytes[at]} << 24 | std::size_t{bytes[at + 1]} << 16 |
                               std::size_t{bytes[at + 2]} << 8 | bytes[at + 3];
    if (length > bytes.size() - at - 12) break;
    const std::uint32_t crc = Crc32(&bytes[at + 4], 4 + length);
    for (int k = 0; k < 4; ++k) {
      bytes[at + 8 + length + static_cast<std::size_t>(k)] =
          static_cast<std::uint8_t>(crc >> (24 - 8 * k));
    }
    at += 12 + length;
  }
  return bytes;
}

// The input as an anonymous in-memory file, which the source opens by its
// path like any file; nothing is left behind however the fuzzer ends.
const std::string& InputPath(const std::uint8_t* data, std::size_t size) {
  static const int fd = memfd_create("png-fuzz-input", 0);
  static const std::string path = "/proc/self/fd/" + std::to_string(fd);
  bool written = fd >= 0 && ftruncate(fd, 0) == 0;
  for (std::size_t done = 0; written && done < size;) {
    const ssize_t count = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
    written = count > 0;
    if (written) done += static_cast<std::size_t>(count);
  }
  if (!written) {
    std::perror("png-fuzz-input");
    std::abort();
  }
  return path;
}

// Bytes of one strip row at the request's depth, as a device computes them.
long long RowBytes(int bits, long long columns) {
  switch (bits) {
    case 32:
      return columns * 4;
    case 1:
      return ((columns + 31) >> 3) & ~3LL;
    default:
      return ((columns * 8 + 31) >> 3) & ~3LL;
  }
}

// Reads every byte of each strip, so that a short strip is found.
void FetchStrips(HT_Image_Source& source, HT_Strip_Request request, long long rows) {
  const long long columns = static_cast<long long>(source.right) - source.left + 1;
  const long long row_bytes = RowBytes(request.bits_per_pixel, columns);
  const long long strip_rows = std::max(1LL, kStripBytes / std::max(row_bytes, 1LL));
  volatile std::uint8_t sink = 0;
  for (long long remaining = rows; remaining > 0;) {
    const long long height = std::min(strip_rows, remaining);
    request.last_row = static_cast<std::int32_t>(source.last_row - (rows - remaining));
    request.first_row = static_cast<std::int32_t>(request.last_row - height + 1);
    source.fetching = 1;
    HT_Image_Strip* strip = source.fetch(&request, source.user, &source.user2);
    source.fetching = 0;
    if (strip == nullptr) return;
    if (strip->row_bytes < row_bytes) __builtin_trap();
    for (long long i = 0; i < height * strip->row_bytes; ++i) sink = sink + strip->rows[i];
    source.release(strip, source.user, source.user2);
    remaining -= height;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> input = WithChunkCrcs(data, size);
  const std::string& path = InputPath(input.data(), input.size());
  try {
    plothost::PngImageSource png(path);
    if (png.width() <= 0 || png.height() <= 0) __builtin_trap();
    if (png.width() > kWidestFetched) return 0;
    // Device coordinates are the source's columns and rows.
    HT_Image_Source& source = png.source(0, png.height() - 1);
    const long long pixels = static_cast<long long>(png.width()) * png.height();
    const long long rows = pixels <= kPixelsFetchedWhole ? png.height() : 1;

    static std::uint8_t palette[256][3];
    for (int i = 0; i < 256; ++i) {
      palette[i][0] = static_cast<std::uint8_t>(i / 36 * 51);
      palette[i][1] = static_cast<std::uint8_t>(i / 6 % 6 * 51);
      palette[i][2] = static_cast<std::uint8_t>(i % 6 * 51);
    }
    const std::int32_t triangle[] = {0, 0, png.width(), 0, 0, png.height(), 0, 0};
    for (const bool clipped : {false, true}) {
      for (const int bits : {32, 8, 2, 1}) {
        HT_Strip_Request request{};
        request.left = source.left;
        request.right = source.right;
        request.bits_per_pixel = static_cast<std::uint16_t>(bits);
        request.pixel_type = bits == 32  ? HT_STRIP_PIXEL_32
                             : bits == 1 ? HT_STRIP_PIXEL_1
                                         : HT_STRIP_PIXEL_8;
        if (bits == 32) {
          request.key[0] = 42;
          request.key[1] = 78;
          request.key[2] = 87;
        } else if (bits == 8) {
          request.key[0] = 254;
          request.palette = palette;
        } else {
          request.foreground[0] = 1;
          request.background[0] = 2;
        }
        if (clipped) {
          request.clip_points = triangle;
          request.clip_point_count = 4;
          request.clip_contour_count = 1;
        }
        FetchStrips(source, request, rows);
      }
    }
  } catch (const plothost::PngError&) {
  }
  return 0;
}
