// establish_configuration: the page geometry in dots from the configured
// media and resolution, the dot action of the resolution, the renderer
// settings and the printer adjustments of the resolution.
#include <climits>
#include <cmath>
#include <cstdint>

#include "common/error_reporting.h"
#include "definition/definition_parts.h"
#include "driver/device/color_system_properties.h"
#include "driver/device/raster.h"
#include "driver/device/round_to_int.h"
#include "driver/drawing/rasterdraw.h"
#include "platform/host/imaging/img_image.h"

namespace {

constexpr const WCHAR* kWhere = u"RASTER_Driver::establish_configuration";
constexpr float kMillimetresPerInch = 25.4f;
constexpr float kPatternScaleFactor = 0.5f;
constexpr int kDpiWithoutMillimetres = 100;
constexpr int kOver400DpiDot = 400;
constexpr int kDpiOf360Adjustments = 360;

[[noreturn]] void Fail() {
  RaiseError(kMessageUnexpectedNull, kWhere, u"raster", kRasterSource);
}

// A float that round_to_int and an int conversion take as they are.
bool FitsInt(float value) {
  return std::isfinite(value) && std::fabs(value) < 2147483648.0f;
}

}  // namespace

int RASTER_Driver::establish_configuration() {
  // Media size: the entry of the configured media name, and its element of
  // the named list of sizes (the default element when none bears its name).
  const auto media = ConfiguredMedia(m_plotter_definition);
  const auto capabilities =
      m_plotter_definition ? m_plotter_definition->get_plotter_capabilities() : nullptr;
  const auto media_capabilities = capabilities ? capabilities->get_media_capabilities() : nullptr;
  if (!media || !media_capabilities) Fail();
  const auto entry = media_capabilities->find_media(media->get_media_name().c_str());
  if (!entry) Fail();
  const auto sizes = media_capabilities->get_media_sizes();
  auto size = sizes ? sizes->find(entry->get_size_name().c_str()) : nullptr;
  if (!size && sizes) size = sizes->get_default();
  if (!size) Fail();
  m_media_in_mm = size->get_units() == HT_MEDIA_UNITS_MM;

  const auto configuration = m_plotter_definition->get_plotter_configuration();
  if (!capabilities->get_res_color_mem_capabilities() || !configuration ||
      !configuration->get_res_color_mem_configuration()) {
    Fail();
  }

  // Resolution and printable area in dots.
  const HT_Printable_Area& area = media->get_printable_area();
  if (m_media_in_mm) {
    const auto selected = SelectedEntry(m_plotter_definition);
    if (!selected) Fail();
    const HT_Resolution resolution = selected->get_resolution();
    // Mend: a resolution that is not positive would turn the area inside out.
    if (!FitsInt(resolution.horizontal) || !(resolution.horizontal > 0) ||
        !(resolution.vertical > 0)) {
      Fail();
    }
    m_dpi = static_cast<int>(resolution.horizontal);
    m_area_left = area.x_min / kMillimetresPerInch * resolution.horizontal;
    m_area_right = area.x_max / kMillimetresPerInch * resolution.horizontal;
    m_area_bottom = area.y_min / kMillimetresPerInch * resolution.vertical;
    m_area_top = area.y_max / kMillimetresPerInch * resolution.vertical;
  } else {
    m_dpi = kDpiWithoutMillimetres;
    m_area_left = area.x_min;
    m_area_right = area.x_max;
    m_area_bottom = area.y_min;
    m_area_top = area.y_max;
  }

  // Geometry. Mend: an area that is not a number, reversed, or so large that
  // the page raster could not be addressed fails instead of giving a
  // negative or overflowing size.
  if (!FitsInt(m_area_left) || !FitsInt(m_area_right) || !FitsInt(m_area_bottom) ||
      !FitsInt(m_area_top)) {
    Fail();
  }
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  round_to_int(&m_area_left, &left);
  round_to_int(&m_area_right, &right);
  round_to_int(&m_area_bottom, &bottom);
  round_to_int(&m_area_top, &top);
  if (right < left || top < bottom) Fail();
  const std::int64_t in_mm = m_media_in_mm ? 1 : 0;
  const std::int64_t w = std::int64_t{right} - left - in_mm;
  const std::int64_t h = std::int64_t{top} - bottom - in_mm;
  // The page raster is one pixel larger each way than m_width and m_height.
  std::size_t raster_bytes = 0;
  if (w + 11 > INT_MAX || h + 2 > INT_MAX ||
      !Img::Image::imageBytesOf(Img::Size{static_cast<int>(w + 11), static_cast<int>(h + 2)},
                                PropertiesOf(m_color_system).raster_bits, raster_bytes)) {
    Fail();
  }
  m_printable_width = static_cast<int>(w + 1);
  m_origin_x = 0;
  m_origin_y = 0;
  m_width = static_cast<int>(w + 10);
  m_height = static_cast<int>(h + 1);

  install_action(HT_ACTION_DRAW_DCI_DOT, this,
                 m_dpi > kOver400DpiDot
                     ? AsAction<HT_Draw_DCI_Dot_Action>(raster_plotter_draw_over400dpi_dci_dot)
                     : AsAction<HT_Draw_DCI_Dot_Action>(raster_plotter_draw_dci_dot));

  HT_Renderer_Options& renderer = configured_renderer_options();
  renderer.set_pattern_scale(static_cast<float>(m_dpi) * kPatternScaleFactor);
  plotter_options().set_fat_dots_as_squares(false);
  renderer.set_color_system(m_color_system);
  renderer.set_window_size(HT_Int_XY{m_width, m_height});
  if (m_color_system == HT_COLOR_SYSTEM_BITONAL) {
    // With a back colour, a set bit is black; else it is any other colour.
    renderer.set_bitonal_format(HT_Bitonal_Format{
        (m_back_color & 0xFFFFFF) != 0 ? HT_BITONAL_SET_IS_BLACK : HT_BITONAL_SET_IS_COLOR, 0});
  }

  // The printer adjustments of this resolution: the 360 dpi items at exactly
  // 360, else the 720 dpi items.
  const int element = m_dpi == kDpiOf360Adjustments ? 0 : 1;
  m_gamma_mode = m_gamma_mode_res[element];
  m_both_side_process = m_both_side_process_res[element];
  m_vacuum_index = m_vacuum_index_res[element];
  m_feed_offset = m_feed_offset_res[element];
  m_path_delay_time = m_path_delay_time_res[element];
  m_paper_thick = m_paper_thick_res[element];
  m_cut_adjust_mode = m_cut_adjust_mode_res[element];
  m_ink_density = m_ink_density_res[element];
  m_platen_gap_mode = m_platen_gap_mode_res[element];
  m_eject_roller_mode = m_eject_roller_mode_res[element];
  return 0;
}
