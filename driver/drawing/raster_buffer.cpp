#include "driver/drawing/raster_buffer.h"

#include <bit>

// The image stores 32-bit pixels little-endian: a row of values is its bytes.
static_assert(std::endian::native == std::endian::little);

// The image library's arguments for a page raster: rows whole (tile size 5),
// a context that writes.
namespace {
constexpr int kTileSize = 5;
constexpr int kContextMode = 4;
}  // namespace

Raster_Buffer::~Raster_Buffer() {
  release_image();
}

void Raster_Buffer::create_palette_image(int width, int height, const Img::PaletteEntry* colours) {
  release_image();
  m_data_model = new Img::RgbPaletteModel(Img::RgbPaletteModel::kMaxEntries, colours);
  make(width, height, m_data_model);
}

void Raster_Buffer::create_image(int width, int height, int kind, int data_type) {
  release_image();
  if (kind != kImageKind1Bit && kind != kImageKind32Bit) return;
  m_data_model = new Img::DataModel(data_type, kind, Img::BitsOfPixelType(kind));
  make(width, height, m_data_model);
}

// Makes the image from the data model just made; a model, image or context
// that cannot be made leaves the raster without it.
void Raster_Buffer::make(int width, int height, const Img::DataModel* model) {
  m_size = Img::Size{width, height};
  if (model != nullptr) {
    const Img::ImagePixel zero(model->pixelType());
    m_image = new Img::Image(m_size, *model, zero, kTileSize);
    if (m_image != nullptr) {
      m_image->setFillValue(zero);
      m_image->clear();
    }
  }
  delete m_data_model;
  m_data_model = nullptr;
  if (m_image != nullptr) m_image_context = m_image->createContext(Img::kWriteAccess, kContextMode);
}

void Raster_Buffer::release_image() {
  delete m_image_context;
  m_image_context = nullptr;
  delete m_image;
  m_image = nullptr;
  delete m_data_model;
  m_data_model = nullptr;
}

void Raster_Buffer::put1(int x, int y, int value) {
  if (m_image_context != nullptr) m_image_context->put1(x, y, static_cast<unsigned>(value));
}

void Raster_Buffer::put8(int x, int y, std::uint8_t value) {
  if (m_image_context != nullptr) m_image_context->put8(x, y, value);
}

void Raster_Buffer::put32(int x, int y, std::uint32_t value) {
  if (m_image_context != nullptr) m_image_context->put32(x, y, value);
}

void Raster_Buffer::put8_row(int x, int y, unsigned count, const std::uint8_t* values) {
  if (m_image == nullptr || m_image->bitsPerPixel() != 8) return;
  // A run longer than a row cannot fit; only its first INT_MAX pixels matter.
  const int pixels = count > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(count);
  put_row(x, y, pixels, values);
}

void Raster_Buffer::put32_row(int x, int y, unsigned count, const std::uint32_t* values) {
  if (m_image == nullptr || m_image->bitsPerPixel() != 32) return;
  const int pixels = count > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(count);
  put_row(x, y, pixels, values);
}

void Raster_Buffer::put_row(int x, int y, int count, const void* row) {
  if (m_image_context != nullptr) m_image_context->putRow(y, x, count, row);
}

std::span<std::uint8_t> Raster_Buffer::row(int y) {
  return m_image_context != nullptr ? m_image_context->row(y) : std::span<std::uint8_t>();
}
