// spd_initialize_palette: the colour system of the selected resolution and
// colour entry, the device palette and colour table, and the image action.
#include "common/error_reporting.h"
#include "definition/definition_parts.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "driver/drawing/rasterdraw.h"
#include "platform/host/graphics/ht_color_cube.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"

namespace {

constexpr const WCHAR* kWhere = u"RASTER_Driver::spd_initialize_palette";
// This follows the colour cube: entry 0 holds the back colour, and six levels per channel fill 6 ×
// 6 × 6 = 216 entries from 1, ending at 216.
constexpr int kGreyRampStart = 217;

// Takes the low byte as the first channel and makes the colour opaque; the top byte of back_color
// is ignored.
HT_RGBA BackColor(std::uint32_t back_color) {
  return HT_RGBA::FromRGB(back_color & 0xFF, (back_color >> 8) & 0xFF, (back_color >> 16) & 0xFF,
                          255);
}

// Entries 217 to 255: greys of 0, 7, 14, ... capped at white.
void WriteGreyRamp(HT_Palette& palette) {
  for (int i = 0; kGreyRampStart + i < HT_Palette::kEntries; ++i) {
    // Each step adds 7: entry 217 is 0 and entry 253 is 252, and if kEntries is 256, entries 254
    // and 255 are both capped at 255.
    const auto level = static_cast<unsigned char>(7 * i < 255 ? 7 * i : 255);
    palette.set_entry(kGreyRampStart + i, HT_RGBA::FromRGB(level, level, level, 255));
  }
}

}  // namespace

void RASTER_Driver::spd_initialize_palette() {
  // Mend: no private definition is an error of its own, not a crash.
  if (m_plotter_definition == nullptr) {
    RaiseError(kMessageUnexpectedNull, kWhere, u"raster", kRasterSource);
  }
  // The cube is built with two levels per channel; only the 8-bit indexed case resets it to six
  // and installs it.
  HT_Color_Cube cube(HT_Int_RGB{2, 2, 2}, 1.0f, 0);
  // Mend: a configuration that selects no entry has no colour system.
  const auto entry = SelectedEntry(m_plotter_definition);
  if (!entry) {
    RaiseErrorWithText(kMessageDeviceInitialization, kWhere, kTextInvalidColorSystem,
                       kRasterSource);
  }
  m_color_system = entry->get_color_system();
  configured_renderer_options().set_color_system(m_color_system);

  switch (m_color_system) {
    case HT_COLOR_SYSTEM_INDEX8:
      // Entry 0 is written before the cube is placed from index 1, so the two never overlap.
      m_palette.set_entry(0, BackColor(m_back_color));
      cube.set_levels(HT_Int_RGB{6, 6, 6});
      cube.validate();
      cube.set_first_index(1);
      if (!m_palette.install(cube)) {
        RaiseErrorWithText(kMessageDeviceInitialization, kWhere, kTextPaletteInstall,
                           kRasterSource);
      }
      WriteGreyRamp(m_palette);
      // The colour table mirrors the whole palette, so the page start can later search it by
      // colour.
      for (int i = 0; i < HT_Palette::kEntries; ++i) {
        const HT_RGBA color = m_palette.get_entry(i);
        g_color_table[i][0] = color.r;
        g_color_table[i][1] = color.g;
        g_color_table[i][2] = color.b;
      }
      current_renderer_options().set_palette(m_palette);
      install_action(HT_ACTION_DRAW_INDEX8_IMAGE, this,
                     AsAction<HT_Draw_Rectangle_Image_Action>(raster_plotter_draw_index8_image));
      break;
    case HT_COLOR_SYSTEM_RGB32:
      install_action(HT_ACTION_DRAW_RGB32_IMAGE, this,
                     AsAction<HT_Draw_Rectangle_Image_Action>(raster_plotter_draw_rgb32_image));
      break;
    // No cube is installed here and the colour table is left as it was; only entry 0 and the grey
    // ramp are set.
    case HT_COLOR_SYSTEM_BITONAL:
      m_palette.set_entry(0, BackColor(m_back_color));
      WriteGreyRamp(m_palette);
      current_renderer_options().set_palette(m_palette);
      install_action(HT_ACTION_DRAW_BITONAL_IMAGE, this,
                     AsAction<HT_Draw_Bitonal_Image_Action>(raster_plotter_draw_bitonal_image));
      break;
    // Any other colour system in the selected entry is raised as an invalid colour system.
    default:
      RaiseErrorWithText(kMessageDeviceInitialization, kWhere, kTextInvalidColorSystem,
                         kRasterSource);
  }
}
