/*
 * The plotter device base stores what the host gives it: the definition pointer, the error
 * handler, the true and viewport bounds, and (when built with HT_DEVICE_TRANSPARENCY) a
 * transparency flag. Its query operations answer fixed values for a device without banding,
 * preplot pass, alpha blending or text tessellation.
 */
#include "platform/host/plotcfg/ht_plotter_device_data.h"

#include <utility>

HT_Plotter_Device_Data::HT_Plotter_Device_Data() = default;

HT_Plotter_Device_Data::~HT_Plotter_Device_Data() = default;

void HT_Plotter_Device_Data::set_plotter_definition(HT_Plotter_Definition* definition) {
  // The raw pointer is stored without taking ownership; the device that set it must keep it alive.
  m_plotter_definition = definition;
}

void HT_Plotter_Device_Data::set_error_handler(HT_Smart_Pointer<HT_Error_Handler> handler) {
  m_error_handler = std::move(handler);
}

HT_Plotter_Definition* HT_Plotter_Device_Data::get_plotter_definition() {
  // Answers null whatever m_plotter_definition holds, so callers must handle a device with no
  // definition.
  return nullptr;
}

bool HT_Plotter_Device_Data::get_banding_requirements() {
  return false;
}

HT_Int_Rectangle HT_Plotter_Device_Data::get_banding_rectangle() {
  // The band is the whole true bounds last given to set_true_bounds, and all zero before that.
  return true_bounds_;
}

bool HT_Plotter_Device_Data::is_preplot_pass() {
  return false;
}

#if HT_DEVICE_TRANSPARENCY
bool HT_Plotter_Device_Data::can_alpha_blend() {
  return false;
}
#endif

bool HT_Plotter_Device_Data::truetype_text_info() {
  return false;
}

void HT_Plotter_Device_Data::set_true_bounds(const HT_Int_Rectangle& bounds) {
  true_bounds_ = bounds;
}

// The viewport bounds are only kept here, for viewport_bounds() to read.
void HT_Plotter_Device_Data::set_current_viewport_bounds(const HT_Int_Rectangle& bounds) {
  viewport_bounds_ = bounds;
}

bool HT_Plotter_Device_Data::get_tessellate_text_to_triangles() {
  return false;
}

#if HT_DEVICE_TRANSPARENCY
// The flag is only stored here and returned by get_plot_transparency.
void HT_Plotter_Device_Data::set_plot_transparency(bool on) {
  plot_transparency_ = on;
}

bool HT_Plotter_Device_Data::get_plot_transparency() {
  return plot_transparency_;
}
#endif
