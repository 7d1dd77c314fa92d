// The plug-in's configuration: the host's standard parts, filled from the
// host's saved configuration.
#pragma once

#include "platform/host/plotcfg/ht_plotter_configuration.h"

class __attribute__((visibility("default"))) HT_RASTER_Plotter_Configuration
    : public HT_Std_Plotter_Configuration {
 public:
  HT_RASTER_Plotter_Configuration();
  ~HT_RASTER_Plotter_Configuration() override;
};
