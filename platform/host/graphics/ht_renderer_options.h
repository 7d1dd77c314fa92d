// What a renderer is told about the device it draws for.
#pragma once

#include "platform/host/graphics/ht_geometry.h"
#include "platform/host/graphics/ht_palette.h"

#pragma GCC visibility push(default)

using HT_Color_System = int;
inline constexpr HT_Color_System HT_COLOR_SYSTEM_INDEX8 = 0;   // 8-bit palette index
inline constexpr HT_Color_System HT_COLOR_SYSTEM_RGB32 = 1;    // RGB, 32 bits a pixel
inline constexpr HT_Color_System HT_COLOR_SYSTEM_BITONAL = 2;  // one bit a pixel

// How one-bit rows are laid out; the first field names the layout.
struct HT_Bitonal_Format {
  int layout = 0;
  int reserved = 0;
};

// The layouts this host knows: in layout 1 a set bit marks a colour other
// than black, in layout 3 a black one.
inline constexpr int HT_BITONAL_SET_IS_COLOR = 1;
inline constexpr int HT_BITONAL_SET_IS_BLACK = 3;

class HT_Renderer_Options {
 public:
  int buffer_depth() const { return buffer_depth_; }
  void set_buffer_depth(int depth) { buffer_depth_ = depth; }
  float pixel_aspect() const { return pixel_aspect_; }
  void set_pixel_aspect(float aspect) { pixel_aspect_ = aspect; }
  const HT_Int_XY& window_origin() const { return window_origin_; }
  void set_window_origin(const HT_Int_XY& origin) { window_origin_ = origin; }
  const HT_Int_XY& window_size() const { return window_size_; }
  void set_window_size(const HT_Int_XY& size) { window_size_ = size; }
  HT_Color_System color_system() const { return color_system_; }
  void set_color_system(HT_Color_System system) { color_system_ = system; }
  // A copy that shares the palette's entries until either writes.
  const HT_Palette& palette() const { return palette_; }
  void set_palette(const HT_Palette& palette) { palette_ = palette; }
  float pattern_scale() const { return pattern_scale_; }
  void set_pattern_scale(float scale) { pattern_scale_ = scale; }
  const HT_Bitonal_Format& bitonal_format() const { return bitonal_format_; }
  void set_bitonal_format(const HT_Bitonal_Format& format) { bitonal_format_ = format; }

 private:
  int buffer_depth_ = 0;
  float pixel_aspect_ = 1.0f;
  HT_Int_XY window_origin_;
  HT_Int_XY window_size_;
  HT_Color_System color_system_ = 0;
  HT_Palette palette_;
  float pattern_scale_ = 1.0f;
  HT_Bitonal_Format bitonal_format_;
};

#pragma GCC visibility pop
