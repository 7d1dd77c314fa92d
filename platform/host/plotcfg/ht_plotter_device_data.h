// The host's base of plotter devices: a device with a plotter definition, an
// error handler and plotter options, and the operations the host calls on a
// plotter. The first version of interface 10 has no transparency operations.
#pragma once

#include "platform/host/graphics/ht_renderer_data.h"
#include "platform/host/plotcfg/ht_error_handler.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"

class HT_Plotter_Definition;

#ifndef HT_DEVICE_TRANSPARENCY
#error "HT_DEVICE_TRANSPARENCY must tell whether the device base has transparency"
#endif

#pragma GCC visibility push(default)

struct HT_Plotter_Options {
  bool fat_dots_as_squares = true;
  void set_fat_dots_as_squares(bool squares) { fat_dots_as_squares = squares; }
};

struct HT_Int_Rectangle {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
};

class HT_Plotter_Device_Data : public HT_Device_Data {
 public:
  HT_Plotter_Device_Data();
  ~HT_Plotter_Device_Data() override;

  virtual void set_plotter_definition(HT_Plotter_Definition* definition);
  virtual void set_error_handler(HT_Smart_Pointer<HT_Error_Handler> handler);
  // A new definition owned by the caller; the standard device has none.
  virtual HT_Plotter_Definition* get_plotter_definition();
  // Whether the device wants the page in bands, and the band to draw.
  virtual bool get_banding_requirements();
  virtual HT_Int_Rectangle get_banding_rectangle();
  virtual bool is_preplot_pass();
#if HT_DEVICE_TRANSPARENCY
  virtual bool can_alpha_blend();
#endif
  virtual bool truetype_text_info();
  virtual void set_true_bounds(const HT_Int_Rectangle& bounds);
  virtual void set_current_viewport_bounds(const HT_Int_Rectangle& bounds);
  virtual bool get_tessellate_text_to_triangles();
#if HT_DEVICE_TRANSPARENCY
  virtual void set_plot_transparency(bool on);
  virtual bool get_plot_transparency();
#endif

  HT_Plotter_Options& plotter_options() {
    return plotter_options_;
  }
  const HT_Int_Rectangle& true_bounds() const {
    return true_bounds_;
  }
  const HT_Int_Rectangle& viewport_bounds() const {
    return viewport_bounds_;
  }

 protected:
  // The device's plotter definition; the device that sets it owns it.
  HT_Plotter_Definition* m_plotter_definition = nullptr;
  HT_Smart_Pointer<HT_Error_Handler> m_error_handler;

 private:
  HT_Plotter_Options plotter_options_;
  HT_Int_Rectangle true_bounds_;
  HT_Int_Rectangle viewport_bounds_;
#if HT_DEVICE_TRANSPARENCY
  bool plot_transparency_ = false;
#endif
};

#pragma GCC visibility pop
