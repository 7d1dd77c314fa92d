// The plug-in's capabilities: the host's standard parts, filled later from the
// DRC file by the capabilities loader.
#pragma once

#include "platform/host/plotcfg/ht_plotter_capabilities.h"

class __attribute__((visibility("default"))) HT_RASTER_Plotter_Capabilities
    : public HT_Std_Plotter_Capabilities {
 public:
  HT_RASTER_Plotter_Capabilities();
  ~HT_RASTER_Plotter_Capabilities() override;
};
