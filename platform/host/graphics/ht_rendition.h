// How the renderer draws: the rendition of the current drawing call, with its
// clip region, colour, weight and mode.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/graphics/ht_contour_row_spans.h"
#include "platform/host/graphics/ht_counted.h"
#include "platform/host/graphics/ht_geometry.h"
#include "platform/host/graphics/ht_palette.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"

#pragma GCC visibility push(default)

// A clip region: closed contours in device coordinates, each kept with its
// first point again at its end. A point lies inside by the even-odd rule; a
// point on an edge counts as inside.
class HT_Contour_Set_Data : public HT_Counted {
 public:
  // Adds a contour of `count` points, closed from the last point to the
  // first (a contour given closed is not closed twice).
  void add_contour(const HT_Float_XY* points, int count);
  int contour_count() const { return static_cast<int>(contour_sizes_.size()); }
  int point_count() const { return static_cast<int>(points_.size()); }
  const std::vector<HT_Float_XY>& points() const { return points_; }
  const std::vector<int>& contour_sizes() const { return contour_sizes_; }

  bool point_inside(const HT_DCI_Float_Point& point) const;

  // The pixels of device row y that point_inside holds, as sorted runs
  // apart, within columns -HT_EXACT_PIXEL_LIMIT .. HT_EXACT_PIXEL_LIMIT; null
  // where they cannot be told exactly (then ask point_inside). Worked out
  // when asked, the last rows kept (see HT_Row_Span_Table) until
  // add_contour, so a region is not for two threads at once; valid until the
  // next call.
  const std::vector<HT_Pixel_Span>* row_spans(long long y) const {
    return row_spans_.row(points_, contour_sizes_, y);
  }

 private:
  std::vector<HT_Float_XY> points_;
  std::vector<int> contour_sizes_;
  mutable HT_Row_Span_Table row_spans_;
};

// A 32-bit colour value as the host keeps it in memory: blue, green, red,
// alpha from the lowest byte up.
inline std::uint32_t HT_Color_Value(const HT_RGBA& color) {
  return static_cast<std::uint32_t>(color.b) | static_cast<std::uint32_t>(color.g) << 8 |
         static_cast<std::uint32_t>(color.r) << 16 | static_cast<std::uint32_t>(color.a) << 24;
}

class HT_Rendition {
 public:
  // Null when the drawing is not clipped.
  const HT_Smart_Pointer<HT_Contour_Set_Data>& clip_region() const { return clip_; }
  void set_clip_region(HT_Smart_Pointer<HT_Contour_Set_Data> region) { clip_ = region; }

  // The current colour, both as a 32-bit value and as an index of the
  // device palette.
  std::uint32_t color_value() const { return color_value_; }
  std::uint8_t color_index() const { return color_index_; }
  void set_color(std::uint32_t value, std::uint8_t index) {
    color_value_ = value;
    color_index_ = index;
  }

  // The line weight; 0 or less for the thinnest.
  float weight() const { return weight_; }
  void set_weight(float weight) { weight_ = weight; }

  // How the drawing combines with what is there; 64 draws through the
  // host's standard routines.
  int mode() const { return mode_; }
  void set_mode(int mode) { mode_ = mode; }

 private:
  HT_Smart_Pointer<HT_Contour_Set_Data> clip_;
  std::uint32_t color_value_ = 0xFF000000;  // opaque black
  std::uint8_t color_index_ = 0;
  float weight_ = 0;
  int mode_ = 0;
};

inline constexpr int HT_MODE_STANDARD_DRAWING = 64;

#pragma GCC visibility pop
