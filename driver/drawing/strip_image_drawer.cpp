// raster_plotter_draw_dci_ism_image: an image whose source serves its pixels
// strip by strip, in the device's pixel format, drawn into the page raster.
// Strips hold at most 0x80000 bytes; one strip is held at a time.
#include <algorithm>
#include <climits>
#include <cstring>

#include "common/error_reporting.h"
#include "common/host_buffer.h"
#include "driver/device/raster.h"
#include "driver/device/round_to_int.h"
#include "driver/drawing/raster_pixels.h"
#include "driver/drawing/rasterdraw.h"
#include "platform/host/graphics/ht_image_source.h"
#include "platform/host/graphics/ht_rendition.h"
#include "platform/host/graphics/ht_runs.h"
#include "platform/host/graphics/ht_source_strip_request.h"
#include "platform/host/imaging/img_row_reader.h"

namespace {

constexpr const WCHAR* kWhere = u"raster_plotter_draw_dci_ism_image";
constexpr long long kStripBytes = 0x80000;
// Key values that mark pixels to skip: palette index 254, the strip key
// colour as the raster keeps it.
constexpr std::uint8_t kKeyIndex = 254;
constexpr std::uint32_t kKeyRaster = std::uint32_t{HT_STRIP_KEY_COLOR[0]} |
                                     std::uint32_t{HT_STRIP_KEY_COLOR[1]} << 8 |
                                     std::uint32_t{HT_STRIP_KEY_COLOR[2]} << 16;

// A buffer from the host's allocator; failure is this drawer's error 100.
template <class T>
Host_Buffer<T> Allocate(std::size_t count) {
  Host_Buffer<T> buffer = AllocateHostBuffer<T>(count);
  if (!buffer) {
    RaiseErrorWithText(kMessageMemoryAllocation, kWhere, kMessageMemoryAllocation,
                       kRasterDrawSource);
  }
  return buffer;
}

void SetIndex(std::uint8_t (&field)[4], int index) {
  field[0] = static_cast<std::uint8_t>(index & 0xFF);
  field[1] = static_cast<std::uint8_t>(index >> 8 & 0xFF);
}

long long AlignedRowBytes(long long bits) {
  return ((bits + 31) >> 3) & ~3LL;
}

// Where the image lands: its left column and bottom row in the raster's
// coordinates, its size, and whether key pixels are skipped or a clip
// region applies.
struct Image {
  long long left = 0;
  long long bottom = 0;
  long long width = 0;
  long long height = 0;
  bool transparent = false;
  bool clips = false;
};

Image ImageAt(const RASTER_Driver& device, const HT_Rendition* rendition, const HT_DCI_Point& point,
              const HT_Image_Source& source) {
  return Image{
      .left = static_cast<long long>(point.x) + device.m_origin_x,
      .bottom = static_cast<long long>(point.y) + device.m_origin_y,
      .width = static_cast<long long>(source.right) - source.left + 1,
      .height = static_cast<long long>(source.last_row) - source.first_row + 1,
      .transparent = source.transparent == 1,
      .clips = rendition != nullptr && static_cast<bool>(rendition->clip_region()),
  };
}

// Gives the request the device's next image serial.
void TakeNextSerial(RASTER_Driver& device, HT_Strip_Request& request) {
  device.m_image_serial = NextImageSerial(device.m_image_serial);
  request.serial = device.m_image_serial;
}

// The request for the source's strips with the device's background and the
// source's foreground.
HT_Strip_Request RequestFor(RASTER_Driver& device, const HT_Image_Source& source) {
  HT_Strip_Request request = HT_Source_Strip_Request(source);
  for (int i = 0; i < 3; ++i) {
    request.background[i] = static_cast<std::uint8_t>(device.m_back_color >> (8 * i));
    request.foreground[i] = static_cast<std::uint8_t>(source.foreground[i]);
  }
  TakeNextSerial(device, request);
  return request;
}

// How one colour system draws strips: the depth asked for, the bytes of a
// row, the least row bytes a strip must have, and whether a strip raster is
// kept.
struct Setup {
  int bits = 0;
  long long row_bytes = 0;
  long long least_row_bytes = 0;
  bool strip_raster = false;
  int strip_raster_kind = kImageKind8Bit;
};

// The palette the requests point to, and the strip raster's.
struct Palettes {
  std::uint8_t request[256][3] = {};
  Img::PaletteEntry strip[256];
};

// Palette indexes, with the device's palette; the key index is transparent
// in the strip raster.
Setup SetUpIndex8(RASTER_Driver& device, const HT_Rendition* rendition, const Image& image,
                  HT_Strip_Request& request, Palettes& palettes) {
  request.pixel_type = HT_STRIP_PIXEL_8;
  SetIndex(request.background, 0);
  SetIndex(request.key, kKeyIndex);
  SetIndex(request.foreground, rendition != nullptr ? rendition->color_index() : 0);
  for (int i = 0; i < 256; ++i) {
    const HT_RGBA color = device.m_palette.get_entry(i);
    palettes.request[i][0] = color.r;
    palettes.request[i][1] = color.g;
    palettes.request[i][2] = color.b;
    palettes.strip[i] = {color.r, color.g, color.b,
                         static_cast<std::uint8_t>(i == kKeyIndex ? 0 : 255)};
  }
  request.palette = palettes.request;
  TakeNextSerial(device, request);
  return Setup{8, AlignedRowBytes(image.width * 8), image.width, true, kImageKind8Bit};
}

// Colours; a strip raster only when every pixel is drawn.
Setup SetUpRgb32(const Image& image, HT_Strip_Request& request) {
  request.pixel_type = HT_STRIP_PIXEL_32;
  return Setup{32, image.width * 4, image.width * 4, !image.transparent && !image.clips,
               kImageKind32Bit};
}

Setup SetUpBitonal(RASTER_Driver& device, const Image& image, HT_Strip_Request& request,
                   Palettes& palettes) {
  const bool back_colored = (device.m_back_color & 0xFFFFFFu) != 0;
  request.palette = palettes.request;
  if (back_colored && !image.transparent && image.clips) {
    // Set bits are the foreground (black) on a clear background.
    request.pixel_type = HT_STRIP_PIXEL_1;
    SetIndex(request.background, 0);
    SetIndex(request.key, 0);
    SetIndex(request.foreground, 1);
    palettes.request[0][0] = palettes.request[0][1] = palettes.request[0][2] = 255;
    return Setup{1, AlignedRowBytes(image.width), (image.width + 7) / 8, true, kImageKind1Bit};
  }
  // A byte a pixel: 1 sets the bit, 2 and 3 clear it, 0 is skipped.
  request.pixel_type = HT_STRIP_PIXEL_8;
  SetIndex(request.background, back_colored ? 2 : 1);
  SetIndex(request.key, 0);
  SetIndex(request.foreground, back_colored ? 1 : 2);
  for (const int white : {0, 2, 3}) {
    palettes.request[white][0] = palettes.request[white][1] = palettes.request[white][2] = 255;
  }
  TakeNextSerial(device, request);
  return Setup{2, AlignedRowBytes(image.width * 8), image.width, false, kImageKind8Bit};
}

// Sets the pixel type, the depth and the colours of the request for the
// device's colour system.
Setup SetUpColorSystem(RASTER_Driver& device, const HT_Rendition* rendition, const Image& image,
                       HT_Strip_Request& request, Palettes& palettes) {
  Setup setup;
  switch (device.m_color_system) {
    case HT_COLOR_SYSTEM_INDEX8:
      setup = SetUpIndex8(device, rendition, image, request, palettes);
      break;
    case HT_COLOR_SYSTEM_RGB32:
      setup = SetUpRgb32(image, request);
      break;
    case HT_COLOR_SYSTEM_BITONAL:
      setup = SetUpBitonal(device, image, request, palettes);
      break;
    default:
      RaiseErrorWithText(kMessageDeviceInitialization, kWhere, kTextInvalidColorSystem,
                         kRasterDrawSource);
  }
  request.bits_per_pixel = static_cast<std::uint16_t>(setup.bits);
  return setup;
}

// Puts the clip region's points, rounded, into the request; the buffer
// returned holds them.
Host_Buffer<std::int32_t> PutClipPolygon(const HT_Rendition& rendition, HT_Strip_Request& request) {
  const HT_Smart_Pointer<HT_Contour_Set_Data> clip = rendition.clip_region();
  const auto& points = clip->points();
  Host_Buffer<std::int32_t> clip_points = Allocate<std::int32_t>(2 * points.size() + 1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    round_to_int(&points[i].x, &clip_points[2 * i]);
    round_to_int(&points[i].y, &clip_points[2 * i + 1]);
  }
  request.clip_points = clip_points.get();
  request.clip_point_count = clip->point_count();
  request.clip_contour_count = clip->contour_count();
  return clip_points;
}

// Writes the visible columns of a strip's data rows into the page raster:
// `columns` pixels from raster column `first_column`, taken from the data
// row's pixel `skip`. How a row is written is chosen once for the image.
class Row_Writer {
 public:
  Row_Writer(RASTER_Driver& device, const Image& image, const Setup& setup)
      : raster_(device.m_raster),
        first_column_(std::max(image.left, 0LL)),
        columns_(std::min(image.left + image.width - 1, static_cast<long long>(device.m_width)) -
                 first_column_ + 1),
        skip_(first_column_ - image.left),
        width_(image.width) {
    const bool keyed = image.transparent || image.clips;
    switch (setup.bits) {
      case 1:
        write_ = &Row_Writer::WriteBits;
        break;
      case 2:
        write_ = &Row_Writer::WriteBitCodes;
        break;
      case 8:
        write_ = keyed ? &Row_Writer::WriteIndexesButKey : &Row_Writer::WriteIndexes;
        break;
      default:  // 32
        colors_ = Allocate<std::uint32_t>(static_cast<std::size_t>(image.width) + 1);
        write_ = keyed ? &Row_Writer::WriteColorsButKey : &Row_Writer::WriteColors;
        break;
    }
  }

  bool reaches_raster() const { return columns_ > 0; }

  // Writes the data row into raster row y.
  void operator()(const std::uint8_t* data, int y) { (this->*write_)(data, y); }

 private:
  // The locals below keep the loops' bounds out of the reach of byte
  // stores into the raster.

  // Bits: the whole row from the byte of its first visible pixel.
  void WriteBits(const std::uint8_t* data, int y) {
    const long long lead = skip_ % 8;
    raster_.put_row(static_cast<int>(first_column_ - lead), y, static_cast<int>(columns_ + lead),
                    data + skip_ / 8);
  }

  // Straight into the raster's row: byte 1 sets the bit, 2 and 3 clear it,
  // other bytes leave it.
  void WriteBitCodes(const std::uint8_t* data, int y) {
    std::uint8_t* bits = raster_.row(y).data();
    if (bits == nullptr || raster_.image()->bitsPerPixel() != 1) return;
    const long long columns = columns_;
    // The bits of each raster byte are gathered first, then merged with one
    // write.
    const std::uint8_t* values = data + skip_;
    long long column = first_column_;
    for (long long j = 0; j < columns;) {
      std::uint8_t written = 0;
      std::uint8_t set = 0;
      const long long byte = column >> 3;
      for (; j < columns && (column >> 3) == byte; ++j, ++column) {
        const unsigned value = values[j];
        const auto mask = static_cast<std::uint8_t>(0x80u >> (column & 7));
        if (value - 1u <= 2u) written |= mask;
        if (value == 1u) set |= mask;
      }
      bits[byte] = static_cast<std::uint8_t>((bits[byte] & ~written) | set);
    }
  }

  void WriteIndexes(const std::uint8_t* data, int y) {
    raster_.put8_row(static_cast<int>(first_column_), y, static_cast<unsigned>(columns_),
                     data + skip_);
  }

  void WriteIndexesButKey(const std::uint8_t* data, int y) {
    const std::uint8_t* visible = data + skip_;
    const long long first_column = first_column_;
    HT_For_Runs(
        0, columns_, [&](long long j) { return visible[j] != kKeyIndex; },
        [&](long long begin, long long end) {
          raster_.put8_row(static_cast<int>(first_column + begin), y,
                           static_cast<unsigned>(end - begin), visible + begin);
        });
  }

  // The visible pixels in the raster's form; only the row's pixels are
  // read, whatever the stride.
  std::uint32_t* RasterColors(const std::uint8_t* data) {
    std::memcpy(colors_.get(), data, static_cast<std::size_t>(width_) * 4);
    std::uint32_t* pixels = colors_.get() + skip_;
    const long long columns = columns_;
    for (long long j = 0; j < columns; ++j) pixels[j] = SwapBlackWhite(pixels[j]);
    return pixels;
  }

  void WriteColors(const std::uint8_t* data, int y) {
    raster_.put32_row(static_cast<int>(first_column_), y, static_cast<unsigned>(columns_),
                      RasterColors(data));
  }

  // Skips pixels without alpha and pixels of the key colour (after the swap
  // as before it: the key is neither black nor white).
  void WriteColorsButKey(const std::uint8_t* data, int y) {
    const std::uint32_t* pixels = RasterColors(data);
    const long long first_column = first_column_;
    HT_For_Runs(
        0, columns_,
        [&](long long j) {
          return (pixels[j] >> 24) != 0 && (pixels[j] & 0xFFFFFFu) != kKeyRaster;
        },
        [&](long long begin, long long end) {
          raster_.put32_row(static_cast<int>(first_column + begin), y,
                            static_cast<unsigned>(end - begin), pixels + begin);
        });
  }

  Raster_Buffer& raster_;
  const long long first_column_;
  const long long columns_;
  const long long skip_;
  const long long width_;
  Host_Buffer<std::uint32_t> colors_;  // a data row of 32-bit pixels
  void (Row_Writer::*write_)(const std::uint8_t*, int) = nullptr;
};

// Makes the strip raster anew for a strip of `rows` rows when it has none or
// `remake`; false when it is not usable.
bool ReadyStripRaster(Raster_Buffer& strip_raster, const Setup& setup, long long width,
                      long long rows, bool remake, const Img::PaletteEntry* palette) {
  if (remake || !strip_raster.holds_image()) {
    strip_raster.release_image();
    if (setup.strip_raster_kind == kImageKind8Bit) {
      strip_raster.create_palette_image(static_cast<int>(width), static_cast<int>(rows), palette);
    } else {
      strip_raster.create_image(static_cast<int>(width), static_cast<int>(rows),
                                setup.strip_raster_kind, Img::kUnsignedData);
    }
  }
  return strip_raster.image() != nullptr && strip_raster.image()->isValid() &&
         strip_raster.image_context() != nullptr;
}

// Fetches the strips from the top of the image down and writes their rows.
// A cancellation, a strip that is missing or not usable, or a strip raster
// that cannot be had ends the image quietly.
void DrawStrips(RASTER_Driver& device, HT_Image_Source& source, const Image& image,
                const Setup& setup, const Img::PaletteEntry* strip_palette, Row_Writer& write,
                HT_Strip_Request& request) {
  const long long strip_height =
      std::max(1LL, std::min(image.height, kStripBytes / setup.row_bytes));
  request.strip_count =
      static_cast<std::uint16_t>((image.height + strip_height - 1) / strip_height);
  Raster_Buffer strip_raster;
  long long remaining = image.height;
  int number = 1;
  do {
    const long long rows = std::min(strip_height, remaining);
    request.first_row = static_cast<std::int32_t>(
        strip_height <= remaining ? source.first_row + remaining - strip_height : source.first_row);
    request.last_row = static_cast<std::int32_t>(source.first_row + remaining - 1);
    request.strip_number = static_cast<std::uint16_t>(number);
    std::fill(std::begin(request.reserved_b4), std::end(request.reserved_b4), 0);

    if (setup.strip_raster && !ReadyStripRaster(strip_raster, setup, image.width, rows,
                                                strip_height > remaining, strip_palette)) {
      break;
    }
    if (device.query_abort() != 0) break;

    source.fetching = 1;
    HT_Image_Strip* strip =
        source.fetch != nullptr ? source.fetch(&request, source.user, &source.user2) : nullptr;
    ++number;
    if (strip == nullptr) break;
    // Mend: a strip whose rows are shorter than the image's is not drawn.
    const bool usable = strip->status[0] == 0 && strip->status[1] == 0 && strip->rows != nullptr &&
                        strip->row_bytes >= setup.least_row_bytes;
    if (usable && write.reaches_raster()) {
      for (long long i = 0; i < rows; ++i) {
        const long long row = device.m_height + 1 + i - remaining - image.bottom;
        if (row < 0 || row > device.m_height) continue;
        write(strip->rows + i * strip->row_bytes, static_cast<int>(row));
      }
    }
    if (usable && strip_raster.holds_image()) {
      delete strip_raster.image()->createRowReader(strip_raster.size(), Img::Point{0, 0});
    }
    source.fetching = 0;
    if (source.release != nullptr) source.release(strip, source.user, source.user2);
    if (!usable) break;
    remaining -= rows;
  } while (remaining > 0);
  strip_raster.release_image();
}

}  // namespace

void raster_plotter_draw_dci_ism_image(RASTER_Driver* device, HT_Rendition* rendition,
                                       const HT_DCI_Point* point, HT_Image_Source* source) {
  device->mark_page_drawn(device);
  // Mend: no point or no source is nothing to draw.
  if (point == nullptr || source == nullptr) return;
  const Image image = ImageAt(*device, rendition, *point, *source);
  HT_Strip_Request request = RequestFor(*device, *source);
  Palettes palettes;
  const Setup setup = SetUpColorSystem(*device, rendition, image, request, palettes);
  // Mend: an empty source rectangle, or rows longer than a request can
  // describe, draw nothing; every strip holds at least one row.
  if (image.width <= 0 || image.height <= 0 || setup.row_bytes <= 0 || setup.row_bytes > INT_MAX) {
    return;
  }
  const Host_Buffer<std::int32_t> clip_points =
      image.clips ? PutClipPolygon(*rendition, request) : Host_Buffer<std::int32_t>();
  Row_Writer write(*device, image, setup);
  DrawStrips(*device, *source, image, setup, palettes.strip, write, request);
}
