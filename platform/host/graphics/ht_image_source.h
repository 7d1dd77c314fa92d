// Images whose pixels an image source serves strip by strip: the source
// record, the strip it answers with, and the request a device fills for each
// strip. The records are laid out for the host's 32-bit world (32-bit ints
// and pointers, doubles 4-byte aligned); a 64-bit build keeps the fields in
// the same order with native pointers. This header depends on nothing else,
// so that the layouts can be checked with a 32-bit compile.
#pragma once

#include <cstdint>

#pragma GCC visibility push(default)

struct HT_Strip_Request;
struct HT_Image_Strip;

// Fetches the strip the request asks for; null when there is none. The
// second user value is passed by address: the source may keep state in it.
using HT_Strip_Fetch = HT_Image_Strip* (*)(HT_Strip_Request* request, void* user, void** user2);
// Takes back a strip that fetch answered.
using HT_Strip_Release = void (*)(HT_Image_Strip* strip, void* user, void* user2);

struct HT_Image_Source {
  std::int32_t reserved_00[3];
  // The source rectangle: columns left .. right, rows first (the bottom row)
  // .. last (the top row).
  std::int32_t left;
  std::int32_t first_row;
  std::int32_t right;
  std::int32_t last_row;
  HT_Strip_Fetch fetch;  // null: the source serves nothing
  HT_Strip_Release release;
  std::int32_t request_value;  // copied into every request
  std::int32_t request_word;   // its low 16 bits are copied into every request
  std::int32_t reserved_2c;
  // How source pixels map to device coordinates, row-major: device x =
  // [0] column + [1] row + [2], device y = [3] column + [4] row + [5].
  double transform[9];
  // The low bytes of these three are the foreground colour bytes of 32-bit
  // requests.
  std::int32_t foreground[3];
  std::int32_t reserved_84[2];
  std::uint8_t transparent;  // 1: the device skips key pixels
  std::uint8_t reserved_8d[7];
  void* user;
  void* user2;
  std::int32_t reserved_9c;
  std::uint8_t fetching;  // 1 while a fetch runs, 0 while a release runs
  std::uint8_t reserved_a1[3];
};

struct HT_Image_Strip {
  const std::uint8_t* rows;  // the first row of pixels
  std::int32_t row_bytes;    // from one row to the next
  std::int32_t reserved_08;
  std::uint16_t status[2];  // both 0 for a usable strip
};

// Pixel types of a request.
inline constexpr std::int32_t HT_STRIP_PIXEL_1 = 0;
inline constexpr std::int32_t HT_STRIP_PIXEL_8 = 1;
inline constexpr std::int32_t HT_STRIP_PIXEL_32 = 3;

// What a device asks an image source for: rows first .. last of the source
// rectangle's columns, top row first in the strip, in a pixel type and
// depth, with the colours and the clip polygon of the drawing.
struct HT_Strip_Request {
  std::int32_t left;
  std::int32_t first_row;
  std::int32_t right;
  std::int32_t last_row;
  std::int32_t source_rectangle[4];  // left, first, right, last of the source
  std::int32_t source_value;
  std::int32_t pixel_type;  // HT_STRIP_PIXEL_*
  std::int32_t reserved_28;
  std::uint16_t source_word;
  std::uint16_t bits_per_pixel;  // 1, 2, 8 or 32
  // Colour bytes (red, green, blue) of 32-bit requests, else a 16-bit
  // palette index in the first two bytes.
  std::uint8_t background[4];
  std::uint8_t key[4];  // marks pixels the device skips
  std::uint8_t foreground[4];
  std::int32_t serial;
  const std::uint8_t (*palette)[3];  // {red, green, blue}; null for 32 bits
  std::uint16_t reserved_44[2];
  double scale;  // 1.0
  double transform[9];
  std::uint8_t reserved_98[4];
  std::int32_t reserved_9c[3];
  // The clip polygon: {x, y} pairs of device coordinates, contour after
  // contour, each closed by its first point again; null when not clipped.
  const std::int32_t* clip_points;
  std::int32_t clip_point_count;
  std::int32_t clip_contour_count;
  std::int32_t reserved_b4[3];
  std::uint16_t strip_count;
  std::uint16_t strip_number;  // 1 for the first
};

// An image the renderer hands a device. Images whose pixels an image source
// serves strip by strip carry format value 8 (the device fetches the strips
// itself); images of format 4 are drawn by the host's standard image
// drawing, which fetches their pixels as 32-bit strips from the same source.
inline constexpr int HT_IMAGE_FORMAT_RGBA_ROWS = 4;
inline constexpr int HT_IMAGE_FORMAT_SOURCE = 8;

struct HT_Shared_Image {
  std::int32_t height;  // rows
  std::int32_t format;
  HT_Image_Source* source;
};

#pragma GCC visibility pop
