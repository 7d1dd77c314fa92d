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
#include "platform/host/imaging/img_row_reader.h"

namespace {

constexpr const WCHAR* kWhere = u"raster_plotter_draw_dci_ism_image";
constexpr long long kStripBytes = 0x80000;
// Key values that mark pixels to skip: palette index 254, the colour
// (42, 78, 87).
constexpr std::uint8_t kKeyIndex = 254;
constexpr std::uint8_t kKeyColor[3] = {42, 78, 87};
constexpr std::uint32_t kKeyRaster = 42u | 78u << 8 | 87u << 16;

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

// How one colour system draws strips: the depth asked for, the bytes of a
// row, and whether a strip raster is kept.
struct Setup {
  int bits = 0;
  long long row_bytes = 0;
  bool strip_raster = false;
  int strip_raster_kind = kImageKind8Bit;
};

// A run of pixels [begin, end) of a data row that the device writes.
template <class Writable, class Write>
void WriteRuns(long long count, Writable writable, Write write) {
  long long begin = -1;
  for (long long j = 0; j <= count; ++j) {
    const bool yes = j < count && writable(j);
    if (yes && begin < 0) begin = j;
    if (!yes && begin >= 0) {
      write(begin, j);
      begin = -1;
    }
  }
}

}  // namespace

void raster_plotter_draw_dci_ism_image(RASTER_Driver* device, HT_Rendition* rendition,
                                       const HT_DCI_Point* point, HT_Image_Source* source) {
  device->mark_page_drawn(device);
  // Mend: no point or no source is nothing to draw.
  if (point == nullptr || source == nullptr) return;
  const long long xl = static_cast<long long>(point->x) + device->m_origin_x;
  const long long yb = static_cast<long long>(point->y) + device->m_origin_y;
  const long long sw = static_cast<long long>(source->right) - source->left + 1;
  const long long sh = static_cast<long long>(source->last_row) - source->first_row + 1;
  const bool transparent = source->transparent == 1;
  const bool clips = rendition != nullptr && static_cast<bool>(rendition->clip_region());

  HT_Strip_Request request{};
  request.left = request.source_rectangle[0] = source->left;
  request.first_row = request.source_rectangle[1] = source->first_row;
  request.right = request.source_rectangle[2] = source->right;
  request.last_row = request.source_rectangle[3] = source->last_row;
  request.source_value = source->request_value;
  request.source_word = static_cast<std::uint16_t>(source->request_word & 0xFFFF);
  for (int i = 0; i < 3; ++i) {
    request.background[i] = static_cast<std::uint8_t>(device->m_back_color >> (8 * i));
    request.key[i] = kKeyColor[i];
    request.foreground[i] = static_cast<std::uint8_t>(source->foreground[i]);
  }
  request.scale = 1.0;
  std::copy(std::begin(source->transform), std::end(source->transform), request.transform);
  device->m_image_serial = NextImageSerial(device->m_image_serial);
  request.serial = device->m_image_serial;

  std::uint8_t palette[256][3] = {};
  Img::PaletteEntry strip_palette[256];
  Setup setup;
  const bool back_colored = (device->m_back_color & 0xFFFFFFu) != 0;
  switch (device->m_color_system) {
    case HT_COLOR_SYSTEM_INDEX8:
      setup = Setup{8, AlignedRowBytes(sw * 8), true, kImageKind8Bit};
      request.pixel_type = HT_STRIP_PIXEL_8;
      SetIndex(request.background, 0);
      SetIndex(request.key, kKeyIndex);
      SetIndex(request.foreground, rendition != nullptr ? rendition->color_index() : 0);
      for (int i = 0; i < 256; ++i) {
        const HT_RGBA color = device->m_palette.get_entry(i);
        palette[i][0] = color.r;
        palette[i][1] = color.g;
        palette[i][2] = color.b;
        strip_palette[i] = {color.r, color.g, color.b,
                            static_cast<std::uint8_t>(i == kKeyIndex ? 0 : 255)};
      }
      request.palette = palette;
      device->m_image_serial = NextImageSerial(device->m_image_serial);
      request.serial = device->m_image_serial;
      break;
    case HT_COLOR_SYSTEM_RGB32:
      setup = Setup{32, sw * 4, !transparent && !clips, kImageKind32Bit};
      request.pixel_type = HT_STRIP_PIXEL_32;
      break;
    case HT_COLOR_SYSTEM_BITONAL:
      if (back_colored && !transparent && clips) {
        // Set bits are the foreground (black) on a clear background.
        setup = Setup{1, AlignedRowBytes(sw), true, kImageKind1Bit};
        request.pixel_type = HT_STRIP_PIXEL_1;
        SetIndex(request.background, 0);
        SetIndex(request.key, 0);
        SetIndex(request.foreground, 1);
        palette[0][0] = palette[0][1] = palette[0][2] = 255;
      } else {
        // A byte a pixel: 1 sets the bit, 2 and 3 clear it, 0 is skipped.
        setup = Setup{2, AlignedRowBytes(sw * 8), false, kImageKind8Bit};
        request.pixel_type = HT_STRIP_PIXEL_8;
        SetIndex(request.background, back_colored ? 2 : 1);
        SetIndex(request.key, 0);
        SetIndex(request.foreground, back_colored ? 1 : 2);
        for (const int white : {0, 2, 3})
          palette[white][0] = palette[white][1] = palette[white][2] = 255;
        device->m_image_serial = NextImageSerial(device->m_image_serial);
        request.serial = device->m_image_serial;
      }
      request.palette = palette;
      break;
    default:
      RaiseErrorWithText(kMessageDeviceInitialization, kWhere, kTextInvalidColorSystem,
                         kRasterDrawSource);
  }
  request.bits_per_pixel = static_cast<std::uint16_t>(setup.bits);

  // Mend: an empty source rectangle, or rows longer than a request can
  // describe, draw nothing; every strip holds at least one row.
  if (sw <= 0 || sh <= 0 || setup.row_bytes <= 0 || setup.row_bytes > INT_MAX) return;
  const long long strip_height = std::max(1LL, std::min(sh, kStripBytes / setup.row_bytes));
  request.strip_count = static_cast<std::uint16_t>((sh + strip_height - 1) / strip_height);

  Host_Buffer<std::int32_t> clip_points;
  if (clips) {
    const HT_Smart_Pointer<HT_Contour_Set_Data> clip = rendition->clip_region();
    const auto& points = clip->points();
    clip_points = Allocate<std::int32_t>(2 * points.size() + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
      round_to_int(&points[i].x, &clip_points[2 * i]);
      round_to_int(&points[i].y, &clip_points[2 * i + 1]);
    }
    request.clip_points = clip_points.get();
    request.clip_point_count = clip->point_count();
    request.clip_contour_count = clip->contour_count();
  }
  Host_Buffer<std::uint32_t> row_buffer;
  if (device->m_color_system == HT_COLOR_SYSTEM_RGB32) {
    row_buffer = Allocate<std::uint32_t>(static_cast<std::size_t>(sw) + 1);
  }

  // The raster's visible columns of a data row: the first, and how many.
  const long long width = device->m_width;
  const long long first_column = std::max(xl, 0LL);
  const long long columns = std::min(xl + sw - 1, width) - first_column + 1;
  const long long skip = first_column - xl;
  // The least row bytes of a strip of this depth.
  const long long least_row_bytes = setup.bits == 1 ? (sw + 7) / 8 : setup.bits == 32 ? sw * 4 : sw;

  Raster_Buffer strip_raster;
  long long remaining = sh;
  int number = 1;
  do {
    const long long rows = std::min(strip_height, remaining);
    request.first_row = static_cast<std::int32_t>(strip_height <= remaining
                                                      ? source->first_row + remaining - strip_height
                                                      : source->first_row);
    request.last_row = static_cast<std::int32_t>(source->first_row + remaining - 1);
    request.strip_number = static_cast<std::uint16_t>(number);
    std::fill(std::begin(request.reserved_b4), std::end(request.reserved_b4), 0);

    if (setup.strip_raster) {
      const bool remake = strip_height > remaining || !strip_raster.holds_image();
      if (remake) {
        strip_raster.release_image();
        const int strip_rows = static_cast<int>(std::min(strip_height, remaining));
        if (setup.strip_raster_kind == kImageKind8Bit) {
          strip_raster.create_palette_image(static_cast<int>(sw), strip_rows, strip_palette);
        } else {
          strip_raster.create_image(static_cast<int>(sw), strip_rows, setup.strip_raster_kind,
                                    Img::kUnsignedData);
        }
      }
      if (strip_raster.image() == nullptr || !strip_raster.image()->isValid() ||
          strip_raster.image_context() == nullptr) {
        break;
      }
    }
    if (device->query_abort() != 0) break;

    source->fetching = 1;
    HT_Image_Strip* strip =
        source->fetch != nullptr ? source->fetch(&request, source->user, &source->user2) : nullptr;
    ++number;
    if (strip == nullptr) break;
    // Mend: a strip whose rows are shorter than the image's is not drawn.
    const bool usable = strip->status[0] == 0 && strip->status[1] == 0 && strip->rows != nullptr &&
                        strip->row_bytes >= least_row_bytes;
    if (usable && columns > 0) {
      for (long long i = 0; i < rows; ++i) {
        const long long row = device->m_height + 1 + i - remaining - yb;
        if (row < 0 || row > device->m_height) continue;
        const auto y = static_cast<int>(row);
        const std::uint8_t* data = strip->rows + i * strip->row_bytes;
        switch (setup.bits) {
          case 1: {
            const long long lead = skip % 8;
            device->m_raster.put_row(static_cast<int>(first_column - lead), y,
                                     static_cast<int>(columns + lead), data + skip / 8);
            break;
          }
          case 2: {
            // Straight into the raster's row: byte 1 sets the bit, 2 and 3
            // clear it, other bytes leave it.
            std::uint8_t* bits = device->m_raster.row(y).data();
            if (bits == nullptr || device->m_raster.image()->bitsPerPixel() != 1) break;
            // The bits of each raster byte are gathered first, then merged
            // with one write.
            const std::uint8_t* values = data + skip;
            long long column = first_column;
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
            break;
          }
          case 8: {
            const std::uint8_t* visible = data + skip;
            if (!transparent && !clips) {
              device->m_raster.put8_row(static_cast<int>(first_column), y,
                                        static_cast<unsigned>(columns), visible);
              break;
            }
            WriteRuns(
                columns, [&](long long j) { return visible[j] != kKeyIndex; },
                [&](long long begin, long long end) {
                  device->m_raster.put8_row(static_cast<int>(first_column + begin), y,
                                            static_cast<unsigned>(end - begin), visible + begin);
                });
            break;
          }
          default: {
            // Only the row's pixels, whatever the stride.
            std::memcpy(row_buffer.get(), data, static_cast<std::size_t>(sw) * 4);
            std::uint32_t* pixels = row_buffer.get() + skip;
            for (long long j = 0; j < columns; ++j) pixels[j] = SwapBlackWhite(pixels[j]);
            if (setup.strip_raster) {
              device->m_raster.put32_row(static_cast<int>(first_column), y,
                                         static_cast<unsigned>(columns), pixels);
              break;
            }
            // Skip pixels without alpha and pixels of the key colour (after
            // the swap as before it: the key is neither black nor white).
            WriteRuns(
                columns,
                [&](long long j) {
                  return (pixels[j] >> 24) != 0 && (pixels[j] & 0xFFFFFFu) != kKeyRaster;
                },
                [&](long long begin, long long end) {
                  device->m_raster.put32_row(static_cast<int>(first_column + begin), y,
                                             static_cast<unsigned>(end - begin), pixels + begin);
                });
            break;
          }
        }
      }
    }
    if (usable && strip_raster.holds_image()) {
      delete strip_raster.image()->createRowReader(strip_raster.size(), Img::Point{0, 0});
    }
    source->fetching = 0;
    if (source->release != nullptr) source->release(strip, source->user, source->user2);
    if (!usable) break;
    remaining -= rows;
  } while (remaining > 0);
  strip_raster.release_image();
}
