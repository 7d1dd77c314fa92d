/*
 * Gives the host the plug-in's own types. The creators here return new raster definitions,
 * capabilities, configurations and capabilities loaders, and every other creator comes from
 * HT_Std_Plotter_Class_Factory. The factory keeps no pointer to anything it creates.
 */
#include "definition/raster_plotter_class_factory.h"

#include "definition/raster_drc_caps_loader.h"
#include "definition/rasterplcaps.h"
#include "definition/rasterplcfg.h"
#include "definition/rasterpldef.h"

HT_RASTER_Plotter_Class_Factory::HT_RASTER_Plotter_Class_Factory() = default;

HT_RASTER_Plotter_Class_Factory::~HT_RASTER_Plotter_Class_Factory() = default;

HT_Caps_Loader* HT_RASTER_Plotter_Class_Factory::HD_Create_Caps_Loader(
    HT_Smart_Pointer<HT_Error_Handler> handler) const {
  // The loader is constructed from the handler before this copy is released.
  HT_Caps_Loader* loader = new RASTER_DRC_Caps_Loader(handler);
  handler.release();
  return loader;
}

HT_Plotter_Capabilities* HT_RASTER_Plotter_Class_Factory::HD_Create_Plotter_Capabilities(
    const WCHAR*, const WCHAR*, const WCHAR*) const {
  // The three texts are ignored, so every call gives a new object of the same kind.
  return new HT_RASTER_Plotter_Capabilities();
}

HT_Plotter_Configuration* HT_RASTER_Plotter_Class_Factory::HD_Create_Plotter_Configuration(
    const WCHAR*, const WCHAR*, const WCHAR*) const {
  return new HT_RASTER_Plotter_Configuration();
}

HT_Plotter_Definition* HT_RASTER_Plotter_Class_Factory::HD_Create_Plotter_Definition(
    HT_Smart_Pointer<HT_Error_Handler> handler) const {
  // The definition is constructed from the handler before this copy is released.
  HT_Plotter_Definition* definition = new HT_RASTER_Plotter_Definition(handler);
  handler.release();
  return definition;
}
