// The host image library's description of pixels: the data model of an
// image (sample type, pixel type, bits a pixel and, for palette images, the
// palette) and a single pixel value of a pixel type.
#pragma once

#include <array>
#include <cstdint>

#pragma GCC visibility push(default)

namespace Img {

// Sample data types; images hold unsigned integer samples.
inline constexpr int kUnsignedData = 3;

// Pixel types and the bits a pixel of each holds.
inline constexpr int kPixel1 = 0;   // 1 bit, most significant bit first in a byte
inline constexpr int kPixel8 = 1;   // 8 bits, a palette index
inline constexpr int kPixel32 = 3;  // 32 bits, stored little-endian: red, green, blue, alpha

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// {red, green, blue, alpha}
using PaletteEntry = std::array<std::uint8_t, 4>;

class DataModel {
 public:
  DataModel(int data_type, int pixel_type, int bits_per_pixel);
  virtual ~DataModel();
  virtual DataModel* clone() const;

  int dataType() const { return data_type_; }
  int pixelType() const { return pixel_type_; }
  int bitsPerPixel() const { return bits_per_pixel_; }
  // True for a data type and pixel type this library stores, with the bit
  // count that belongs to the pixel type.
  bool isValid() const;
  // The palette of a palette model; null for any other.
  virtual const PaletteEntry* palette() const { return nullptr; }
  virtual int paletteSize() const { return 0; }

  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* memory) noexcept;

 private:
  int data_type_;
  int pixel_type_;
  int bits_per_pixel_;
};

// 8-bit pixels that index a palette of up to 256 entries.
class RgbPaletteModel : public DataModel {
 public:
  static constexpr int kMaxEntries = 256;

  // Copies `count` entries (at most 256) from `colours`.
  RgbPaletteModel(int count, const PaletteEntry* colours);
  RgbPaletteModel* clone() const override;

  const PaletteEntry* palette() const override { return entries_.data(); }
  int paletteSize() const override { return count_; }

 private:
  int count_;
  std::array<PaletteEntry, kMaxEntries> entries_{};
};

// One pixel of a pixel type, as its value in the low bits.
class ImagePixel {
 public:
  explicit ImagePixel(int pixel_type) : pixel_type_(pixel_type) {}
  int pixelType() const { return pixel_type_; }
  std::uint32_t value() const { return value_; }
  void setValue(std::uint32_t value) { value_ = value; }
  void setToZero() { value_ = 0; }

  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* memory) noexcept;

 private:
  int pixel_type_;
  std::uint32_t value_ = 0;
};

// Bits a pixel of `pixel_type` holds; 0 for a type this library does not store.
int BitsOfPixelType(int pixel_type);

}  // namespace Img

#pragma GCC visibility pop
