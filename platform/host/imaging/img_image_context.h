// Writing and reading the pixels of an image at (x, y), y counted from the
// top row. Pixels outside the image are skipped; a pixel writer of another
// depth than the image's writes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#pragma GCC visibility push(default)

namespace Img {

class Image;

class ImageContext {
 public:
  ~ImageContext();
  ImageContext(const ImageContext&) = delete;
  ImageContext& operator=(const ImageContext&) = delete;

  Image& image() const { return image_; }
  bool canWrite() const { return writable_; }

  void put1(int x, int y, unsigned value);
  void put8(int x, int y, std::uint8_t value);
  void put32(int x, int y, std::uint32_t value);
  // 0 outside the image or for another depth.
  unsigned get1(int x, int y) const;
  std::uint8_t get8(int x, int y) const;
  std::uint32_t get32(int x, int y) const;

  // Writes `count` pixels of row y from column x, taken from `data` in the
  // image's own row format (1-bit pixels packed from the most significant
  // bit of the first byte). The part of the run outside the image is
  // skipped.
  void putRow(int y, int x, int count, const void* data);
  // Row y's bytes, to read or write a run of it with one copy; empty outside
  // the image or, for writing, on a read-only context.
  std::span<std::uint8_t> row(int y);
  std::span<const std::uint8_t> row(int y) const;

  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* memory) noexcept;

 private:
  friend class Image;
  ImageContext(Image& image, bool writable) : image_(image), writable_(writable) {}
  std::uint8_t* pixel(int x, int y, int bits) const;

  Image& image_;
  bool writable_;
};

}  // namespace Img

#pragma GCC visibility pop
