// The page raster: one whole-page image of the host image library, written
// pixel by pixel or a run of a row at a time. Colour system 0 keeps 8-bit
// palette indices, colour system 1 32-bit pixels (red in the lowest byte,
// pure black and pure white exchanged), colour system 2 one bit a pixel (set
// bits print black). Row 0 is the top of the page.
#pragma once

#include <cstdint>
#include <span>

#include "platform/host/imaging/img_data_model.h"
#include "platform/host/imaging/img_image.h"
#include "platform/host/imaging/img_image_context.h"

// Kinds of image: create_image makes the 1-bit and the 32-bit kind,
// create_palette_image the 8-bit kind.
inline constexpr int kImageKind1Bit = Img::kPixel1;
inline constexpr int kImageKind8Bit = Img::kPixel8;
inline constexpr int kImageKind32Bit = Img::kPixel32;

class Raster_Buffer {
 public:
  Raster_Buffer() = default;
  virtual ~Raster_Buffer();
  Raster_Buffer(const Raster_Buffer&) = delete;
  Raster_Buffer& operator=(const Raster_Buffer&) = delete;

  // An 8-bit image with a palette of 256 entries {red, green, blue, alpha}.
  void create_palette_image(int width, int height, const Img::PaletteEntry* colours);
  // A 1-bit (kind 0) or 32-bit (kind 3) image of `data_type` samples; any
  // other kind makes no image.
  void create_image(int width, int height, int kind, int data_type);
  // Deletes the context, then the image. Harmless without an image.
  void release_image();

  // The writers skip pixels outside the image and do nothing without one.
  void put1(int x, int y, int value);
  void put8(int x, int y, std::uint8_t value);
  void put32(int x, int y, std::uint32_t value);
  // Pixels x .. x + count - 1 of row y, one copy for the part inside the
  // image. The 8-bit and 32-bit runs write only an image of their depth.
  void put8_row(int x, int y, unsigned count, const std::uint8_t* values);
  void put32_row(int x, int y, unsigned count, const std::uint32_t* values);
  // `count` pixels in the image's own row format.
  void put_row(int x, int y, int count, const void* row);
  // Row y's bytes to write a run with one copy; empty without an image or
  // outside it.
  std::span<std::uint8_t> row(int y);

  Img::Size size() const { return m_size; }
  Img::Image* image() const { return m_image; }
  Img::ImageContext* image_context() const { return m_image_context; }
  bool holds_image() const { return m_image != nullptr; }

 private:
  void make(int width, int height, const Img::DataModel* model);

  Img::Size m_size;
  Img::DataModel* m_data_model = nullptr;  // only while an image is being made
  Img::Image* m_image = nullptr;
  Img::ImageContext* m_image_context = nullptr;
};
