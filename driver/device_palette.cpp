// spd_initialize_palette: the colour system of the selected resolution and
// colour entry, the device palette and colour table, and the image action.
#include "definition/error_reporting.h"
#include "driver/raster.h"
#include "driver/raster_process_state.h"
#include "driver/rasterdraw.h"
#include "platform/host/graphics/ht_color_cube.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"

namespace {

constexpr const WCHAR* kWhere = u"RASTER_Driver::spd_initialize_palette";
constexpr int kGreyRampStart = 217;

// The capabilities' entry that the configuration selects; null when either
// part is missing or nothing is selected.
HT_Smart_Pointer<HT_ResColorMem> SelectedEntry(const HT_Plotter_Definition& definition) {
  const auto configuration = definition.get_plotter_configuration();
  const auto capabilities = definition.get_plotter_capabilities();
  const auto selection = configuration ? configuration->get_res_color_mem_configuration() : nullptr;
  const auto entries = capabilities ? capabilities->get_res_color_mem_capabilities() : nullptr;
  return selection && entries ? entries->get_entry(selection->get_selected_index()) : nullptr;
}

HT_RGBA BackColor(std::uint32_t back_color) {
  return HT_RGBA::FromRGB(back_color & 0xFF, (back_color >> 8) & 0xFF, (back_color >> 16) & 0xFF,
                          255);
}

// Entries 217 to 255: greys of 0, 7, 14, ... capped at white.
void WriteGreyRamp(HT_Palette& palette) {
  for (int i = 0; kGreyRampStart + i < HT_Palette::kEntries; ++i) {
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
  HT_Color_Cube cube(HT_Int_RGB{2, 2, 2}, 1.0f, 0);
  // Mend: a configuration that selects no entry has no colour system.
  const auto entry = SelectedEntry(*m_plotter_definition);
  if (!entry) {
    RaiseErrorWithText(kMessageDeviceInitialization, kWhere, kTextInvalidColorSystem,
                       kRasterSource);
  }
  m_color_system = entry->get_color_system();
  configured_renderer_options().set_color_system(m_color_system);

  switch (m_color_system) {
    case 0:
      m_palette.set_entry(0, BackColor(m_back_color));
      cube.set_levels(HT_Int_RGB{6, 6, 6});
      cube.validate();
      cube.set_first_index(1);
      if (!m_palette.install(cube)) {
        RaiseErrorWithText(kMessageDeviceInitialization, kWhere, kTextPaletteInstall,
                           kRasterSource);
      }
      WriteGreyRamp(m_palette);
      for (int i = 0; i < HT_Palette::kEntries; ++i) {
        const HT_RGBA color = m_palette.get_entry(i);
        g_color_table[i][0] = color.r;
        g_color_table[i][1] = color.g;
        g_color_table[i][2] = color.b;
      }
      current_renderer_options().set_palette(m_palette);
      install_action(kActionDrawIndex8Image, this, AsAction(raster_plotter_draw_index8_image));
      break;
    case 1:
      install_action(kActionDrawRgb32Image, this, AsAction(raster_plotter_draw_rgb32_image));
      break;
    case 2:
      m_palette.set_entry(0, BackColor(m_back_color));
      WriteGreyRamp(m_palette);
      current_renderer_options().set_palette(m_palette);
      install_action(kActionDrawBitonalImage, this, AsAction(raster_plotter_draw_bitonal_image));
      break;
    default:
      RaiseErrorWithText(kMessageDeviceInitialization, kWhere, kTextInvalidColorSystem,
                         kRasterSource);
  }
}
