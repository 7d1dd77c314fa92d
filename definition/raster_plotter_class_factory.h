// The factory the host finds in the plug-in: the host's standard creators,
// with the plug-in's own definition, capabilities, configuration and
// capabilities loader.
#pragma once

#include "platform/host/plotcfg/ht_plotter_class_factory.h"

class __attribute__((visibility("default"))) HT_RASTER_Plotter_Class_Factory
    : public HT_Std_Plotter_Class_Factory {
 public:
  HT_RASTER_Plotter_Class_Factory();
  ~HT_RASTER_Plotter_Class_Factory() override;

  HT_Caps_Loader* HD_Create_Caps_Loader(HT_Smart_Pointer<HT_Error_Handler> handler) const override;
  HT_Plotter_Capabilities* HD_Create_Plotter_Capabilities(const WCHAR* a, const WCHAR* b,
                                                          const WCHAR* c) const override;
  HT_Plotter_Configuration* HD_Create_Plotter_Configuration(const WCHAR* a, const WCHAR* b,
                                                            const WCHAR* c) const override;
  HT_Plotter_Definition* HD_Create_Plotter_Definition(
      HT_Smart_Pointer<HT_Error_Handler> handler) const override;
};
