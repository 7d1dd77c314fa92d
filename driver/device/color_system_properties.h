// What each colour system of the device makes of the page: the bits of a
// page-raster pixel, the bits of a pixel as the band conversion reads the
// raster, and the compression the output names. The rectangle image action
// of a colour system is the host's, chosen in the host's standard drawing.
#pragma once

#include <array>

#include "platform/host/graphics/ht_renderer_options.h"

struct Color_System_Properties {
  HT_Color_System system;
  int raster_bits;
  int band_bits;
  const char16_t* compression;  // null: the configured compression stays
};

inline constexpr std::array kColorSystemProperties{
    Color_System_Properties{HT_COLOR_SYSTEM_INDEX8, 8, 8, u"MACPAINT PACKBITS"},
    Color_System_Properties{HT_COLOR_SYSTEM_RGB32, 32, 24, u"MACPAINT PACKBITS"},
    Color_System_Properties{HT_COLOR_SYSTEM_BITONAL, 1, 1, u"UNCOMPRESSED"},
};

// A colour system the device does not know is taken as 32-bit pixels read as
// 24, and leaves the compression as configured.
constexpr Color_System_Properties PropertiesOf(HT_Color_System system) {
  for (const Color_System_Properties& properties : kColorSystemProperties) {
    if (properties.system == system) return properties;
  }
  return Color_System_Properties{system, 32, 24, nullptr};
}
