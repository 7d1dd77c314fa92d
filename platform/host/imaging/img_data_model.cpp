/*
 * Implements the pixel descriptions: BitsOfPixelType gives the bits of each stored pixel type,
 * DataModel::isValid checks a model's own count against it, and clone lets an image keep its own
 * copy of a model, with the palette for RgbPaletteModel. Models and pixels come from the library's
 * object allocator, whose new can return null instead of throwing.
 */
#include "platform/host/imaging/img_data_model.h"

#include <algorithm>

#include "platform/host/imaging/img_memory.h"

namespace Img {

int BitsOfPixelType(int pixel_type) {
  switch (pixel_type) {
    case kPixel1:
      return 1;
    case kPixel8:
      return 8;
    case kPixel32:
      return 32;
    default:
      return 0;
  }
}

DataModel::DataModel(int data_type, int pixel_type, int bits_per_pixel)
    : data_type_(data_type), pixel_type_(pixel_type), bits_per_pixel_(bits_per_pixel) {}

DataModel::~DataModel() = default;

DataModel* DataModel::clone() const {
  return new DataModel(*this);
}

bool DataModel::isValid() const {
  // For example, kPixel8 with 8 bits is valid, while kPixel8 with 32 bits, or an unknown type (0
  // bits), is not.
  return data_type_ == kUnsignedData && bits_per_pixel_ != 0 &&
         bits_per_pixel_ == BitsOfPixelType(pixel_type_);
}

void* DataModel::operator new(std::size_t size) noexcept {
  return detail::AllocateObject(size);
}

void DataModel::operator delete(void* memory) noexcept {
  detail::FreeObject(memory);
}

RgbPaletteModel::RgbPaletteModel(int count, const PaletteEntry* colours)
    : DataModel(kUnsignedData, kPixel8, 8),
      count_(colours == nullptr ? 0 : std::clamp(count, 0, kMaxEntries)) {
  std::copy(colours, colours + count_, entries_.begin());
}

RgbPaletteModel* RgbPaletteModel::clone() const {
  return new RgbPaletteModel(*this);
}

void* ImagePixel::operator new(std::size_t size) noexcept {
  return detail::AllocateObject(size);
}

void ImagePixel::operator delete(void* memory) noexcept {
  detail::FreeObject(memory);
}

}  // namespace Img
