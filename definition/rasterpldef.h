// The plug-in's plotter definition: family and model from the DRC file, the
// plug-in's capabilities and configuration, its help file and true colours.
#pragma once

#include "platform/host/plotcfg/ht_plotter_definition.h"

class __attribute__((visibility("default"))) HT_RASTER_Plotter_Definition
    : public HT_Std_Plotter_Definition {
 public:
  explicit HT_RASTER_Plotter_Definition(HT_Smart_Pointer<HT_Error_Handler> handler);
  ~HT_RASTER_Plotter_Definition() override;

  bool Custom_Config_UI_Available() override;
  // Runs the Custom Properties dialog over the parent window; true when it
  // was closed with OK, which has written the new values into the items.
  bool CustomConfigure(HWND parent) override;
  bool get_driver_hints_helpfile(HT_String& help_file, HT_String& topic) override;
  bool get_true_device_colors(HT_Smart_Pointer<HT_Palette> palette) const override;

 private:
  void initMetaCaps();
  void initPlotterCaps();
  void initPlotterConfig();
  void initShoebox();
  bool getDriverPathName(HT_String& path);
  bool getDriverLocale(const WCHAR* path, HT_String& locale);
};
