// The image actions: shared images placed at a point, and rectangles of rows
// already in the device's pixel format (8-bit palette indices, 32-bit host
// colours, 1-bit rows) written into the page raster a whole row at a time:
// one copy a row, after the colour work of that row.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "common/error_reporting.h"
#include "common/host_buffer.h"
#include "driver/device/raster.h"
#include "driver/drawing/raster_pixels.h"
#include "driver/drawing/rasterdraw.h"
#include "platform/host/graphics/ht_image_source.h"
#include "platform/host/graphics/ht_standard_draw.h"

namespace {

// The part of a rectangle that lies in the raster: columns `first` ..
// `first` + `columns` - 1, of which source pixel `skip` is the first, and
// raster rows `top` .. `bottom`, source row r - `r0` for raster row r.
struct Visible {
  long long first = 0;
  long long columns = 0;
  long long skip = 0;
  long long r0 = 0;
  long long top = 0;
  long long bottom = -1;
};

// The corner test, the origin offsets and the y flip: false when corner 1
// lies outside the page or nothing of the rectangle lies in the raster.
// Mend: corner 2 may lie outside; what falls outside is cut off.
bool VisiblePart(const RASTER_Driver& device, const HT_DCI_Point* corner1,
                 const HT_DCI_Point* corner2, Visible& visible) {
  if (corner1 == nullptr || corner2 == nullptr || corner1->x < 0 || corner1->x > device.m_width ||
      corner1->y < 0 || corner1->y > device.m_height) {
    return false;
  }
  const long long xa = static_cast<long long>(corner1->x) + device.m_origin_x;
  const long long xb = static_cast<long long>(corner2->x) + device.m_origin_x;
  const long long ra = device.m_height - (static_cast<long long>(corner1->y) + device.m_origin_y);
  const long long rb = device.m_height - (static_cast<long long>(corner2->y) + device.m_origin_y);
  const long long x0 = std::min(xa, xb);
  const long long x1 = std::max(xa, xb);
  visible.first = std::max(x0, 0LL);
  visible.columns = std::min<long long>(x1, device.m_width) - visible.first + 1;
  visible.skip = visible.first - x0;
  visible.r0 = std::min(ra, rb);
  visible.top = std::max(visible.r0, 0LL);
  visible.bottom = std::min<long long>(std::max(ra, rb), device.m_height);
  return visible.columns > 0 && visible.top <= visible.bottom;
}

const std::uint8_t* SourceRow(const void* rows, long long row, long long row_bytes) {
  return static_cast<const std::uint8_t*>(rows) + row * row_bytes;
}

// A row buffer from the host's allocator; failure is the action's error.
template <class T>
Host_Buffer<T> RowBuffer(long long count, const WCHAR* where) {
  Host_Buffer<T> buffer = AllocateHostBuffer<T>(static_cast<std::size_t>(count));
  if (!buffer) {
    RaiseErrorWithText(kMessageDeviceInitialization, where, kMessageMemoryAllocation,
                       kRasterDrawSource);
  }
  return buffer;
}

std::uint32_t RasterColor(const RGB_Triple& color) {
  return static_cast<std::uint32_t>(color.red) | static_cast<std::uint32_t>(color.green) << 8 |
         static_cast<std::uint32_t>(color.blue) << 16;
}

// A float coordinate truncated towards zero. Mend: saturated, NaN as 0.
int Truncated(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT_MAX;
  if (value < -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

void draw_shared_image(RASTER_Driver* device, HT_Rendition* rendition, const HT_DCI_Point* point,
                       const HT_Shared_Image* image) {
  device->mark_page_drawn(device);
  if (point == nullptr || image == nullptr) return;
  // The bottom-left corner of an image whose top-left corner is the point.
  const long long bottom = static_cast<long long>(point->y) - image->height + 1;
  const HT_DCI_Point corner{
      point->x, static_cast<int>(std::clamp<long long>(bottom, INT_MIN, INT_MAX)), point->z};
  if (image->format == HT_IMAGE_FORMAT_SOURCE) {
    raster_plotter_draw_dci_ism_image(device, rendition, &corner, image->source);
  } else {
    HD_Standard_Draw_DCI_Image(device, rendition, point, image);
  }
}

void draw_shared_image_float(RASTER_Driver* device, HT_Rendition* rendition,
                             const HT_DCI_Float_Point* point, const HT_Shared_Image* image) {
  if (point == nullptr) {
    draw_shared_image(device, rendition, nullptr, image);
    return;
  }
  const HT_DCI_Point whole{Truncated(point->x), Truncated(point->y), Truncated(point->z)};
  draw_shared_image(device, rendition, &whole, image);
}

void raster_plotter_draw_dci_image(RASTER_Driver* device, HT_Rendition* rendition,
                                   const HT_DCI_Point* point, const HT_Shared_Image* image) {
  draw_shared_image(device, rendition, point, image);
}

void raster_plotter_draw_dci_image_float(RASTER_Driver* device, HT_Rendition* rendition,
                                         const HT_DCI_Float_Point* point,
                                         const HT_Shared_Image* image) {
  draw_shared_image_float(device, rendition, point, image);
}

void raster_plotter_draw_index8_image(RASTER_Driver* device, HT_Rendition*,
                                      const HT_DCI_Point* corner1, const HT_DCI_Point* corner2,
                                      int row_bytes, const void* rows) {
  device->mark_page_drawn(device);
  Visible visible;
  if (CancelledPage(device) || !VisiblePart(*device, corner1, corner2, visible) || !rows) return;
  // Mend: only the pixels that both the rectangle and a source row hold are
  // written; rows without bytes hold none.
  const long long held = std::min<long long>(visible.columns, row_bytes - visible.skip);
  if (held <= 0) return;
  const auto columns = static_cast<unsigned>(held);
  const auto first = static_cast<int>(visible.first);
  if (device->m_change_color == 0) {
    for (long long r = visible.top; r <= visible.bottom; ++r) {
      device->m_raster.put8_row(first, static_cast<int>(r), columns,
                                SourceRow(rows, r - visible.r0, row_bytes) + visible.skip);
    }
    return;
  }
  // The colour change as a table of the 256 indices: draw-to-black turns
  // every index but 0 to the black index; else the first substitution row
  // whose colour to replace is the index gives its replacement.
  std::uint8_t changed[256];
  for (int v = 0; v < 256; ++v) {
    changed[v] = static_cast<std::uint8_t>(v);
    if (device->m_draw_to_black != 0) {
      if (v != 0) changed[v] = static_cast<std::uint8_t>(device->m_black_index);
      continue;
    }
    for (int row = 0; row < 3; ++row) {
      if (device->m_compare_index[row] != -1 && (device->m_compare_index[row] & 0xFF) == v) {
        changed[v] = static_cast<std::uint8_t>(device->m_swap_index[row]);
        break;
      }
    }
  }
  const auto buffer = RowBuffer<std::uint8_t>(columns, u"raster_plotter_draw_index8_image");
  for (long long r = visible.top; r <= visible.bottom; ++r) {
    const std::uint8_t* source = SourceRow(rows, r - visible.r0, row_bytes) + visible.skip;
    for (unsigned j = 0; j < columns; ++j) buffer[j] = changed[source[j]];
    device->m_raster.put8_row(first, static_cast<int>(r), columns, buffer.get());
  }
}

void raster_plotter_draw_rgb32_image(RASTER_Driver* device, HT_Rendition*,
                                     const HT_DCI_Point* corner1, const HT_DCI_Point* corner2,
                                     int row_bytes, const void* rows) {
  device->mark_page_drawn(device);
  Visible visible;
  if (CancelledPage(device) || !VisiblePart(*device, corner1, corner2, visible) || !rows) return;
  // Source rows are row_bytes / 4 pixels apart, or the rectangle's width
  // without row bytes. Mend: only the pixels that both the rectangle and a
  // source row hold are written.
  const long long corner_width = std::abs(static_cast<long long>(corner2->x) - corner1->x) + 1;
  const long long row_pixels = row_bytes > 0 ? row_bytes / 4 : corner_width;
  const long long stride = 4 * row_pixels;
  const long long columns = std::min(visible.columns, row_pixels - visible.skip);
  Img::Image* image = device->m_raster.image();
  if (image == nullptr || image->bitsPerPixel() != 32 || columns <= 0) return;

  // The substitution rows as raster colours: the colour to replace as the
  // raster holds it (black and white exchanged), the replacement black
  // written as white.
  std::uint32_t compare[3];
  std::uint32_t swap[3];
  for (int row = 0; row < 3; ++row) {
    compare[row] = SwapBlackWhite(RasterColor(device->m_compare_rgb[row])) & 0xFFFFFFu;
    const std::uint32_t replacement = RasterColor(device->m_swap_rgb[row]);
    swap[row] = replacement == 0 ? 0xFFFFFFu : replacement;
  }
  const bool change = device->m_change_color != 0;
  const bool to_black = device->m_draw_to_black != 0;
  // Each row is converted straight into the raster's row: one pass over the
  // pixels, no row buffer to copy from.
  for (long long r = visible.top; r <= visible.bottom; ++r) {
    const std::uint8_t* source = SourceRow(rows, r - visible.r0, stride) + 4 * visible.skip;
    std::uint8_t* target = image->row(static_cast<int>(r)).data() + 4 * visible.first;
    for (long long j = 0; j < columns; ++j) {
      std::uint32_t pixel;
      std::memcpy(&pixel, source + 4 * j, 4);
      pixel = SwapBlackWhite(HostToRasterOrder(pixel));
      std::memcpy(target + 4 * j, &pixel, 4);
    }
    if (!change) continue;
    for (long long j = 0; j < columns; ++j) {
      std::uint32_t pixel;
      std::memcpy(&pixel, target + 4 * j, 4);
      if (to_black) {
        pixel |= 0xFFFFFFu;
      } else {
        for (int row = 0; row < 3; ++row) {
          if (device->m_convert_color[row] != 0 && (pixel & 0xFFFFFFu) == compare[row]) {
            pixel = (pixel & 0xFF000000u) | swap[row];
            break;
          }
        }
      }
      std::memcpy(target + 4 * j, &pixel, 4);
    }
  }
}

void raster_plotter_draw_bitonal_image(RASTER_Driver* device, HT_Rendition* rendition,
                                       const HT_DCI_Point* corner1, const HT_DCI_Point* corner2,
                                       int row_bytes, const void* rows,
                                       const HT_Bitonal_Format* format) {
  device->mark_page_drawn(device);
  if (CancelledPage(device)) return;
  if (format == nullptr ||
      format->layout != device->configured_renderer_options().bitonal_format().layout) {
    HD_Standard_Draw_DCI_Bitonal_Image(device, rendition, corner1, corner2, row_bytes, rows,
                                       format);
    return;
  }
  Visible visible;
  if (!VisiblePart(*device, corner1, corner2, visible) || !rows) return;
  // A row begins at the byte of its first visible pixel; the bits before it
  // in that byte fall left of the raster and are skipped.
  // Mend: only the pixels that both the rectangle and a source row hold are
  // written; rows without bytes hold none.
  const long long lead = visible.skip % 8;
  const long long held = std::min(visible.columns, 8LL * row_bytes - visible.skip);
  if (held <= 0) return;
  for (long long r = visible.top; r <= visible.bottom; ++r) {
    const std::uint8_t* source = SourceRow(rows, r - visible.r0, row_bytes) + visible.skip / 8;
    device->m_raster.put_row(static_cast<int>(visible.first - lead), static_cast<int>(r),
                             static_cast<int>(held + lead), source);
  }
}
