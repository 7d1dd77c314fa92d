/*
 * Implements the image as one contiguous block of rows with no padding, sized with overflow checks
 * and taken zeroed from the library's pixel memory, which may reuse the block a deleted image of
 * the same byte size left behind. A failed step leaves the status saying why and the pixels null,
 * and every other method treats null pixels as an image with no rows. clear() writes the fill
 * value unless the zeros are known untouched; contexts and row readers work on the image and are
 * owned by the caller.
 */
#include "platform/host/imaging/img_image.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/host/imaging/img_image_context.h"
#include "platform/host/imaging/img_memory.h"
#include "platform/host/imaging/img_row_reader.h"

namespace Img {
namespace {

// The largest object the platform can address with a signed offset.
constexpr std::uint64_t kMaxBytes = static_cast<std::uint64_t>(std::min<std::uint64_t>(
    std::numeric_limits<std::ptrdiff_t>::max(), std::numeric_limits<std::size_t>::max()));

// Fills `bytes` with the 32-bit pixel `value`, little-endian.
void Fill32(std::uint8_t* pixels, std::size_t bytes, std::uint32_t value) {
  const std::uint8_t pattern[4] = {
      static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
      static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  // Rows of 32-bit pixels are whole multiples of 4 bytes, so the loop reaches every byte of the
  // image.
  for (std::size_t i = 0; i + 4 <= bytes; i += 4) std::memcpy(pixels + i, pattern, 4);
}

}  // namespace

bool Image::rowBytesOf(int width, int bits_per_pixel, std::size_t& bytes) {
  if (width < 0 || bits_per_pixel <= 0) return false;
  // Rounds up to whole bytes in 64 bits: width 13 at 1 bit gives (13 + 7) / 8 = 2 bytes, and a
  // width near INT_MAX at 32 bits cannot wrap.
  const std::uint64_t row =
      (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bits_per_pixel) + 7) / 8;
  if (row > kMaxBytes) return false;
  bytes = static_cast<std::size_t>(row);
  return true;
}

bool Image::imageBytesOf(Size size, int bits_per_pixel, std::size_t& bytes) {
  std::size_t row = 0;
  if (size.height < 0 || !rowBytesOf(size.width, bits_per_pixel, row)) return false;
  const auto rows = static_cast<std::uint64_t>(size.height);
  // Checked by division before multiplying, so row * rows cannot wrap; zero rows give 0 bytes.
  if (rows != 0 && row > kMaxBytes / rows) return false;
  bytes = static_cast<std::size_t>(row * rows);
  return true;
}

Image::Image(Size size, const DataModel& model, const ImagePixel& zero, int /*tile_size*/)
    : size_(size), model_(model.clone()), fill_(zero.value()) {
  detail::CountImage(1);
  // Any failure here leaves status kInvalid; the armed test failure kInvalid is taken only when
  // the model itself is valid.
  if (!model_ || !model_->isValid() || detail::TakeFailure(testing::Failure::kInvalid)) return;
  std::size_t bytes = 0;
  // An image too large to address is also kInvalid, not kOutOfMemory.
  if (!imageBytesOf(size, model_->bitsPerPixel(), bytes)) return;
  // Cannot fail: imageBytesOf has just accepted the same width and bits.
  rowBytesOf(size.width, model_->bitsPerPixel(), row_bytes_);
  // The block comes back zeroed, either fresh or the kept block of this exact size, which is what
  // pristine_ relies on.
  pixels_ = detail::TakePixels(bytes);
  if (pixels_ == nullptr) {
    status_ = Status::kOutOfMemory;
    return;
  }
  bytes_ = bytes;
  status_ = Status::kOk;
}

Image::~Image() {
  // Passes the block to the kept slot for the next image of equal size; a null block is ignored
  // there.
  detail::GivePixels(pixels_, bytes_);
  detail::CountImage(-1);
}

bool Image::isValid() const {
  return pixels_ != nullptr;
}

void Image::clear() {
  if (pixels_ == nullptr) return;
  // A context that wrote would have cleared pristine_, so skipping here leaves the pixels
  // unchanged.
  if (fill_ == 0 && pristine_) return;  // still all zero since it was made
  switch (model_->bitsPerPixel()) {
    case 1:
      // At 1 bit only bit 0 of the fill counts: a fill of 1 sets every byte to 0xFF.
      std::memset(pixels_, (fill_ & 1) != 0 ? 0xFF : 0, bytes_);
      break;
    case 8:
      std::memset(pixels_, static_cast<int>(fill_ & 0xFF), bytes_);
      break;
    default:
      if (fill_ == 0) {
        std::memset(pixels_, 0, bytes_);
      } else {
        Fill32(pixels_, bytes_, fill_);
      }
      break;
  }
}

ImageContext* Image::createContext(int access, int /*mode*/) {
  if (!isValid() || detail::TakeFailure(testing::Failure::kContext)) return nullptr;
  const bool writable = access == kWriteAccess;
  // Cleared before any write can happen, so clear() never skips a needed fill; read-only contexts
  // keep the image pristine.
  if (writable) pristine_ = false;
  return new ImageContext(*this, writable);
}

RowReader* Image::createRowReader(Size size, Point origin) {
  // The width must fit wholly, e.g. an image 10 wide with origin.x 4 and width 7 is refused since
  // 4 > 10 - 7; origin.y may equal the height, giving no rows.
  if (!isValid() || size.width < 0 || size.height < 0 || origin.x < 0 || origin.y < 0 ||
      origin.x > size_.width - size.width || origin.y > size_.height) {
    return nullptr;
  }
  // Rows below the image are not there to read.
  const int height = std::min(size.height, size_.height - origin.y);
  // For example, height 10, origin.y 8 and size.height 5 gives a reader of 2 rows.
  return new RowReader(*this, origin.x, origin.y, size.width, height);
}

std::span<const std::uint8_t> Image::row(int y) const {
  if (pixels_ == nullptr || y < 0 || y >= size_.height) return {};
  // Rows follow each other with no padding, so row y starts y * rowBytes() bytes in.
  return {pixels_ + static_cast<std::size_t>(y) * row_bytes_, row_bytes_};
}

std::span<std::uint8_t> Image::row(int y) {
  if (pixels_ == nullptr || y < 0 || y >= size_.height) return {};
  return {pixels_ + static_cast<std::size_t>(y) * row_bytes_, row_bytes_};
}

void Image::releaseSpareMemory() {
  detail::ReleaseSparePixels();
}

void* Image::operator new(std::size_t size) noexcept {
  return detail::AllocateObject(size);
}

void Image::operator delete(void* memory) noexcept {
  detail::FreeObject(memory);
}

}  // namespace Img
