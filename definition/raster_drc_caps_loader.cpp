/*
 * Wraps the host's capabilities loader. After a successful load it adds IO feature (5, 4) to the
 * definition's IO capabilities, when there are any, and it returns the host loader's result
 * unchanged.
 */
#include "definition/raster_drc_caps_loader.h"

#include <utility>

RASTER_DRC_Caps_Loader::RASTER_DRC_Caps_Loader(HT_Smart_Pointer<HT_Error_Handler> handler)
    : PM_DRC_Caps_Loader(handler) {
  handler.release();
}

RASTER_DRC_Caps_Loader::RASTER_DRC_Caps_Loader() = default;

RASTER_DRC_Caps_Loader::~RASTER_DRC_Caps_Loader() = default;

bool RASTER_DRC_Caps_Loader::Load(HT_Smart_Pointer<HT_Plotter_Definition> definition,
                                  Load_Policy policy) {
  const bool loaded = PM_DRC_Caps_Loader::Load(definition, policy);
  if (loaded) {
    HT_Smart_Pointer<HT_Plotter_Capabilities> capabilities = definition->get_plotter_capabilities();
    HT_Smart_Pointer<HT_Plotter_IO_Capabilities> io =
        capabilities ? capabilities->get_io_capabilities() : nullptr;
    // Skipped without error when the capabilities or their IO part are missing.
    if (io) io->add_feature(5, 4);
    io.release();
    capabilities.release();
  }
  definition.release();
  return loaded;
}
