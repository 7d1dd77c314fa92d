// Reading an image's rows one after another from the top, into a buffer or
// as spans of the image's own memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/host/imaging/img_data_model.h"

#pragma GCC visibility push(default)

namespace Img {

class Image;

// Bytes that a reader fills.
class DataBuffer {
 public:
  // False, keeping the buffer as it was, when the memory cannot be had.
  bool setSize(std::size_t bytes);
  std::size_t size() const { return bytes_.size(); }
  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

class RowReader {
 public:
  RowReader(const RowReader&) = delete;
  RowReader& operator=(const RowReader&) = delete;

  int rowWidth() const { return width_; }
  int rowsLeft() const { return rows_left_; }
  std::size_t rowBytes() const { return row_bytes_; }
  // Copies the next row (rowBytes() bytes, in the image's row format, from
  // the region's first column) into `buffer`; false when no row is left or
  // the buffer is too small.
  bool readRow(DataBuffer& buffer);
  // The next row without a copy; empty when no row is left (or a row has no
  // bytes). For a region
  // that begins on a byte of the row (always, but for 1-bit images from a
  // column that is not a multiple of 8) the span lies in the image's memory.
  std::span<const std::uint8_t> nextRow();

  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* memory) noexcept;

 private:
  friend class Image;
  RowReader(const Image& image, int x, int y, int width, int height);

  const Image& image_;
  int x_;
  int next_y_;
  int width_;
  int rows_left_;
  std::size_t row_bytes_;
  std::vector<std::uint8_t> shifted_;  // a 1-bit row that begins inside a byte
};

}  // namespace Img

#pragma GCC visibility pop
