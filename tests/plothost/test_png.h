// Writes PNG files for tests with libpng: 8-bit RGBA or RGB, plain or
// interlaced.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

struct TestPng {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel

  const std::uint8_t* pixel(int column, int row_from_top) const {
    return rgba.data() + 4 * (static_cast<std::size_t>(row_from_top) * width + column);
  }
};

// False when the file cannot be written.
inline bool WritePng(const std::string& path, const TestPng& image, bool alpha = true,
                     bool interlaced = false) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  png_set_IHDR(png, info, image.width, image.height, 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  if (!alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < image.height; ++y) {
      png_write_row(png, const_cast<png_bytep>(image.pixel(0, y)));
    }
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

// Writes a file whose header claims `width` x `height` pixels: a 1 x 1 image
// with its header's size and checksum rewritten. False when it cannot be
// written.
inline bool WritePngClaiming(const std::string& path, std::uint32_t width, std::uint32_t height) {
  if (!WritePng(path, TestPng{1, 1, {0, 0, 0, 255}})) return false;
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) return false;
  // The header chunk: its type at byte 12, width and height at 16, checksum
  // (over type and data) at 29.
  std::uint8_t chunk[17] = {};
  bool done = std::fseek(file, 12, SEEK_SET) == 0 && std::fread(chunk, 1, 17, file) == 17;
  for (int i = 0; i < 4; ++i) {
    chunk[4 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    chunk[8 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  std::uint32_t crc = 0xFFFFFFFF;
  for (const std::uint8_t byte : chunk) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  crc = ~crc;
  const std::uint8_t tail[4] = {
      static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
      static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)};
  done = done && std::fseek(file, 12, SEEK_SET) == 0 && std::fwrite(chunk, 1, 17, file) == 17 &&
         std::fwrite(tail, 1, 4, file) == 4;
  return std::fclose(file) == 0 && done;
}

}  // namespace testing_support
