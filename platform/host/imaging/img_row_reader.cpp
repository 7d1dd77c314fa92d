/*
 * Walks a rectangular region of an image one row at a time from its top. Each row comes back
 * either as a span into the image's own memory or, for a 1-bit row that starts inside a byte, as a
 * realigned copy held in shifted_. readRow copies that same span into a DataBuffer. Readers are
 * allocated through the library's object memory, so new can give null.
 */
#include "platform/host/imaging/img_row_reader.h"

#include <cstring>
#include <new>

#include "platform/host/imaging/img_bits.h"
#include "platform/host/imaging/img_image.h"
#include "platform/host/imaging/img_memory.h"

namespace Img {

// Catching the two exceptions that vector::resize can throw keeps setSize from throwing; resize
// leaves the old bytes in place when it fails.
bool DataBuffer::setSize(std::size_t bytes) {
  try {
    bytes_.resize(bytes);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}

RowReader::RowReader(const Image& image, int x, int y, int width, int height)
    : image_(image), x_(x), next_y_(y), width_(width), rows_left_(height) {
  // row_bytes_ is filled through the out parameter from the region's width, not the image's full
  // width.
  Image::rowBytesOf(width, image.bitsPerPixel(), row_bytes_);
}

std::span<const std::uint8_t> RowReader::nextRow() {
  // The row is consumed before the zero-byte check below, so a row with no bytes still advances
  // next_y_ and rows_left_.
  if (rows_left_ <= 0) return {};
  const std::span<const std::uint8_t> line = image_.row(next_y_++);
  --rows_left_;
  if (row_bytes_ == 0) return {};
  const auto bits = static_cast<std::size_t>(image_.bitsPerPixel());
  const std::size_t first_bit = static_cast<std::size_t>(x_) * bits;
  // For 8-bit pixels from column 3, first_bit is 24 and the span starts at byte 3 of the image
  // row; for 1-bit pixels from column 3 it is 3, so the row goes to the bit copy.
  if (first_bit % 8 == 0) return line.subspan(first_bit / 8, row_bytes_);
  // shifted_ is reallocated only when its size differs, so later rows reuse it; a failed
  // allocation gives an empty span with the row already consumed.
  if (shifted_.size() != row_bytes_) {
    try {
      shifted_.assign(row_bytes_, 0);
    } catch (const std::bad_alloc&) {
      return {};
    }
  }
  // The returned span points into shifted_, so the next call overwrites it.
  detail::CopyBits(shifted_.data(), 0, line.data(), first_bit, static_cast<std::size_t>(width_));
  return shifted_;
}

bool RowReader::readRow(DataBuffer& buffer) {
  if (rows_left_ <= 0 || buffer.size() < row_bytes_) return false;
  const std::span<const std::uint8_t> line = nextRow();
  // An empty span from a failed shift has size 0, which differs from a non-zero row_bytes_, so the
  // read reports false.
  if (line.size() != row_bytes_) return false;
  if (row_bytes_ != 0) std::memcpy(buffer.data(), line.data(), row_bytes_);
  return true;
}

void* RowReader::operator new(std::size_t size) noexcept {
  return detail::AllocateObject(size);
}

void RowReader::operator delete(void* memory) noexcept {
  detail::FreeObject(memory);
}

}  // namespace Img
