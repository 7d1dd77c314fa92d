// The plug-in's capabilities loader: the host's loader, and the IO feature
// the plug-in's plotters add.
#pragma once

#include "platform/host/capsloader/pm_drc_caps_loader.h"

class __attribute__((visibility("default"))) RASTER_DRC_Caps_Loader : public PM_DRC_Caps_Loader {
 public:
  explicit RASTER_DRC_Caps_Loader(HT_Smart_Pointer<HT_Error_Handler> handler);
  RASTER_DRC_Caps_Loader();
  ~RASTER_DRC_Caps_Loader() override;

  bool Load(HT_Smart_Pointer<HT_Plotter_Definition> definition, Load_Policy policy) override;
};
