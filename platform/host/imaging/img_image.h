// The host image library's image: a rectangle of pixels of one data model,
// rows from the top, each row's pixels contiguous in memory so that a run of
// a row is one copy. 1-bit rows are packed most significant bit first;
// 32-bit pixels are stored little-endian (red, green, blue, alpha bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/host/imaging/img_data_model.h"
#include "platform/host/imaging/img_status.h"

#pragma GCC visibility push(default)

namespace Img {

class ImageContext;
class RowReader;

struct Point {
  int x = 0;
  int y = 0;
};

// Access modes of a context.
inline constexpr int kReadAccess = 0;
inline constexpr int kWriteAccess = 1;

class Image {
 public:
  // An image whose every pixel is zero. When its memory cannot be had, or
  // the data model is not one this library stores, the image is not valid,
  // holds no pixels and says why in its status. The tile size is accepted
  // and not used: rows are always whole.
  Image(Size size, const DataModel& model, const ImagePixel& zero, int tile_size);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  bool isValid() const;
  Status status() const { return status_; }
  Size size() const { return size_; }
  const DataModel& dataModel() const { return *model_; }
  int bitsPerPixel() const { return model_->bitsPerPixel(); }
  std::size_t rowBytes() const { return row_bytes_; }

  void setFillValue(const ImagePixel& pixel) { fill_ = pixel.value(); }
  // Sets every pixel to the fill value.
  void clear();

  // A context that writes (kWriteAccess) or only reads the pixels; null when
  // the image is not valid or the context cannot be made. The caller owns it;
  // it must not outlive the image. The mode is accepted and not used.
  ImageContext* createContext(int access, int mode);
  // A reader of the rows of `size` from `origin` on, top row first; null when
  // the region does not lie inside a valid image. The caller owns it.
  RowReader* createRowReader(Size size, Point origin);

  // Row y's bytes (rowBytes() of them); empty outside the image.
  std::span<const std::uint8_t> row(int y) const;
  std::span<std::uint8_t> row(int y);

  // The bytes of one row of `width` pixels of `bits_per_pixel` and of a
  // whole image of `size`; false when the image would be too large to
  // address (a side of 2^31 pixels or more, or more bytes than memory has
  // room for).
  static bool rowBytesOf(int width, int bits_per_pixel, std::size_t& bytes);
  static bool imageBytesOf(Size size, int bits_per_pixel, std::size_t& bytes);

  // The memory of an image is kept when the image is deleted, for the next
  // image of the same byte size; this gives it back to the system.
  static void releaseSpareMemory();

  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* memory) noexcept;

 private:
  Size size_;
  std::unique_ptr<DataModel> model_;
  std::size_t row_bytes_ = 0;
  std::size_t bytes_ = 0;
  std::uint8_t* pixels_ = nullptr;
  Status status_ = Status::kInvalid;
  std::uint32_t fill_ = 0;
  // Every pixel is still zero: no context has been made since the image was.
  bool pristine_ = true;
};

}  // namespace Img

#pragma GCC visibility pop
