/*
 * Creates the eight standard capability parts with a class factory that lives only for this
 * constructor, then hands each part to the base class. A part the factory fails to make raises the
 * memory-allocation message with that part's label. A host exception thrown while the parts are
 * set gets this constructor's name added to its trace and is then rethrown.
 */
#include "definition/rasterplcaps.h"

#include <memory>

#include "common/error_reporting.h"
#include "definition/raster_plotter_class_factory.h"
#include "platform/host/plotcfg/ht_exception.h"

namespace {
constexpr const WCHAR* kWhere = u"HT_RASTER_Plotter_Capabilities::HT_RASTER_Plotter_Capabilities";
}

HT_RASTER_Plotter_Capabilities::HT_RASTER_Plotter_Capabilities() {
  const std::unique_ptr<HT_RASTER_Plotter_Class_Factory> factory(
      new HT_RASTER_Plotter_Class_Factory());
  if (!factory) RaiseError(kMessageMemoryAllocation, kWhere, u"pCF", kRasterPlCapsSource);
  // All parts are created before any is set, so if a later creator fails, the parts already made
  // are deleted by their unique_ptr and none has been attached.
  const auto created = [](auto* object, const WCHAR* label) {
    return RequireCreated(object, kWhere, label, kRasterPlCapsSource);
  };
  const auto media = created(factory->HD_Create_Media_Capabilities(), u"pMediaCaps");
  const auto io = created(factory->HD_Create_Plotter_IO_Capabilities(), u"pIOCaps");
  const auto pen = created(factory->HD_Create_Pen_Capabilities(), u"pPhysPenCaps");
  const auto raster = created(factory->HD_Create_Raster_Capabilities(), u"pRasterCaps");
  const auto linetype = created(factory->HD_Create_Linetype_Capabilities(), u"pLinetypeCaps");
  const auto res_color_mem = created(factory->HD_Create_ResColorMem_Capabilities(), u"pRCMCaps");
  const auto init_term = created(factory->HD_Create_InitTerm_Capabilities(), u"pInitTermCaps");
  const auto custom = created(factory->HD_Create_Custom_Capabilities(), u"pCustomCaps");
  try {
    set_media_capabilities(media.get());
    set_io_capabilities(io.get());
    set_phys_pen_capabilities(pen.get());
    set_raster_capabilities(raster.get());
    set_linetype_capabilities(linetype.get());
    set_res_color_mem_capabilities(res_color_mem.get());
    set_init_term_capabilities(init_term.get());
    set_custom_capabilities(custom.get());
  } catch (HT_Exception& error) {
    error.add_trace(kWhere);
    throw;
  }
}

HT_RASTER_Plotter_Capabilities::~HT_RASTER_Plotter_Capabilities() = default;
