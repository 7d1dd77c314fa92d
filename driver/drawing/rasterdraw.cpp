// The dot, clear and triangle actions the device installs in the host
// renderer's action table. Each first counts its page as drawn.
#include "driver/drawing/rasterdraw.h"

#include <algorithm>
#include <climits>

#include "common/error_reporting.h"
#include "driver/device/raster.h"
#include "driver/drawing/raster_pixels.h"
#include "platform/host/graphics/ht_rendition.h"
#include "platform/host/graphics/ht_standard_draw.h"

namespace {

constexpr int kDpiOf4x4Dots = 600;
constexpr float kWeightPerDpi = 0.1f;
constexpr int kFillFlags = 1;

[[noreturn]] void BadColorSystem(const WCHAR* where) {
  RaiseErrorWithText(kMessageDeviceInitialization, where, kTextInvalidColorSystem,
                     kRasterDrawSource);
}

// The dot's raster pixel in the device's colour system: the given colour,
// else the rendition's. False for a colour system the device cannot draw.
bool DotPixel(const RASTER_Driver& device, const HT_Rendition* rendition,
              const std::uint32_t* color, std::uint32_t& pixel) {
  const std::uint32_t value = color != nullptr ? *color : rendition->color_value();
  switch (device.m_color_system) {
    case HT_COLOR_SYSTEM_INDEX8:
      pixel = color != nullptr ? *color & 0xFFu : rendition->color_index();
      return true;
    case HT_COLOR_SYSTEM_RGB32:
      pixel = SwapBlackWhite(HostToRasterOrder(value));
      return true;
    case HT_COLOR_SYSTEM_BITONAL: {
      // With a back colour the bit marks black, else every other colour.
      const bool black = (value & 0xFFFFFFu) == 0;
      pixel = ((device.m_back_color & 0xFFFFFFu) != 0 ? black : !black) ? 1 : 0;
      return true;
    }
    default:
      return false;
  }
}

// Writes the pixel at raster (x, y); pixels outside the raster are skipped.
void PutPixel(RASTER_Driver& device, long long x, long long y, std::uint32_t pixel) {
  if (x < 0 || x > device.m_width || y < 0 || y > device.m_height) return;
  const auto column = static_cast<int>(x);
  const auto row = static_cast<int>(y);
  switch (device.m_color_system) {
    case HT_COLOR_SYSTEM_INDEX8:
      device.m_raster.put8(column, row, static_cast<std::uint8_t>(pixel));
      break;
    case HT_COLOR_SYSTEM_RGB32:
      device.m_raster.put32(column, row, pixel);
      break;
    default:
      device.m_raster.put1(column, row, static_cast<int>(pixel));
      break;
  }
}

// True when the rendition clips and the point lies outside its clip region.
bool ClippedAway(const HT_Rendition* rendition, long long x, long long y, int z) {
  if (rendition == nullptr || !rendition->clip_region()) return false;
  const HT_Smart_Pointer<HT_Contour_Set_Data> clip = rendition->clip_region();
  return !clip->point_inside(
      HT_DCI_Float_Point{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
}

int Saturated(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

bool CancelledPage(RASTER_Driver* device) {
  if (device->query_abort() == 0) return false;
  device->m_raster.release_image();
  return true;
}

void raster_plotter_draw_dci_dot(RASTER_Driver* device, HT_Rendition* rendition,
                                 const HT_DCI_Point* point, const std::uint32_t* color) {
  device->mark_page_drawn(device);
  if (CancelledPage(device) || point == nullptr) return;
  if (point->y < 0 || point->y > device->m_height || point->x < 0 || point->x > device->m_width) {
    return;
  }
  if (ClippedAway(rendition, point->x, point->y, point->z)) return;
  // Mend: without a colour and a rendition there is nothing to draw with.
  if (color == nullptr && rendition == nullptr) return;
  std::uint32_t pixel = 0;
  if (!DotPixel(*device, rendition, color, pixel)) BadColorSystem(u"raster_plotter_draw_dci_dot");
  int x = Saturated(static_cast<long long>(point->x) + device->m_origin_x);
  int y = Saturated(static_cast<long long>(point->y) + device->m_origin_y);
  device->to_buffer_coords(x, y);
  PutPixel(*device, x, y, pixel);
}

// A block of pixels around the dot, pushed inwards at the page edges: 4 x 4
// above 600 dpi (device columns x - 1 .. x + 2, rows y - 1 .. y + 2), else
// 2 x 2 (the dot's column and the next, its row and the one above).
void raster_plotter_draw_over400dpi_dci_dot(RASTER_Driver* device, HT_Rendition* rendition,
                                            const HT_DCI_Point* point, const std::uint32_t* color) {
  device->mark_page_drawn(device);
  if (CancelledPage(device) || point == nullptr) return;
  if (color == nullptr && rendition == nullptr) return;
  const long long x = static_cast<long long>(point->x) + device->m_origin_x;
  const long long y = static_cast<long long>(point->y) + device->m_origin_y;
  std::uint32_t pixel = 0;
  if (!DotPixel(*device, rendition, color, pixel)) {
    BadColorSystem(u"raster_plotter_draw_over400dpi_dci_dot");
  }
  const long long width = device->m_width;
  const long long height = device->m_height;
  int size = 2;
  long long x0 = std::min(x, width - 1);
  // Mend: the rows of the dot itself, H - y - 1 and H - y, kept inside.
  long long y0 = std::clamp(height - y - 1, 0LL, std::max(height - 1, 0LL));
  if (device->m_dpi > kDpiOf4x4Dots) {
    size = 4;
    x0 = x > width - 3 ? width - 3 : x > 0 ? x - 1 : x;
    y0 = std::min(std::max(height - y - 2, 0LL), height - 3);
  }
  // 4 x 4 by columns, 2 x 2 by rows; pixels still outside the raster are
  // skipped.
  for (int outer = 0; outer < size; ++outer) {
    for (int inner = 0; inner < size; ++inner) {
      const long long column = x0 + (size == 4 ? outer : inner);
      const long long row = y0 + (size == 4 ? inner : outer);
      if (ClippedAway(rendition, column, height - row, point->z)) continue;
      PutPixel(*device, column, row, pixel);
    }
  }
}

void raster_plotter_clear_drawing_buffer(RASTER_Driver* device) {
  device->mark_page_drawn(device);
  switch (device->m_color_system) {
    case HT_COLOR_SYSTEM_INDEX8:
    case HT_COLOR_SYSTEM_RGB32:
    case HT_COLOR_SYSTEM_BITONAL:
      // Mend: a raster released earlier in the page is not there to clear.
      if (device->m_raster.image() != nullptr) device->m_raster.image()->clear();
      break;
    default:
      BadColorSystem(u"raster_plotter_clear_drawing_buffer");
  }
}

void raster_plotter_fill_polytriangle(RASTER_Driver* device, HT_Rendition* rendition, int count,
                                      const HT_DCI_Point* points) {
  device->mark_page_drawn(device);
  if (CancelledPage(device)) return;
  if (rendition != nullptr &&
      (rendition->clip_region() || rendition->mode() == HT_MODE_STANDARD_DRAWING)) {
    HD_Standard_Draw_DCI_Polytriangle(device, rendition, count, points);
    return;
  }
  if (points == nullptr) return;
  float w = rendition != nullptr ? rendition->weight() : 0.0f;
  if (!(w > 0)) w = 1.0f;
  // Mend: the weight saturates at both ends, so no product overflows an int.
  const float product = static_cast<float>(device->m_dpi) * kWeightPerDpi * w;
  const int weight = !(product >= 1.0f)         ? 1
                     : product >= 2147483648.0f ? INT_MAX
                                                : static_cast<int>(product);
  // Triangle k of the strip is points k, k + 1, k + 2.
  for (int k = 0; k + 2 < count; ++k) {
    const HT_DCI_Point* triangle = points + k;
    long long min_x = triangle[0].x, max_x = triangle[0].x;
    long long min_y = triangle[0].y, max_y = triangle[0].y;
    for (int i = 1; i < 3; ++i) {
      min_x = std::min<long long>(min_x, triangle[i].x);
      max_x = std::max<long long>(max_x, triangle[i].x);
      min_y = std::min<long long>(min_y, triangle[i].y);
      max_y = std::max<long long>(max_y, triangle[i].y);
    }
    const bool wide = max_x - min_x > max_y - min_y;
    HD_Fill_2DI_Polygon(device, rendition, 3, triangle, kFillFlags, weight, wide, false);
  }
}
