/*
 * Builds the plug-in's plotter configuration: a local class factory makes each of the six standard
 * parts, and each part is passed to the matching setter of the base configuration. Every part is
 * checked through RequireCreated as soon as it is made, under this constructor's name and the
 * part's label. A host exception thrown by a setter gets this constructor's name added to its
 * trace and is then rethrown unchanged.
 */
#include "definition/rasterplcfg.h"

#include <memory>

#include "common/error_reporting.h"
#include "definition/raster_plotter_class_factory.h"
#include "platform/host/plotcfg/ht_exception.h"

namespace {
constexpr const WCHAR* kWhere = u"HT_RASTER_Plotter_Configuration::HT_RASTER_Plotter_Configuration";
}

HT_RASTER_Plotter_Configuration::HT_RASTER_Plotter_Configuration() {
  const std::unique_ptr<HT_RASTER_Plotter_Class_Factory> factory(
      new HT_RASTER_Plotter_Class_Factory());
  if (!factory) RaiseErrorInFile(kMessageMemoryAllocation, kRasterPlCfgSource, u"pCF");
  // Binds this constructor's name and the source file, so that each check below only has to name
  // the part it made.
  const auto created = [](auto* object, const WCHAR* label) {
    return RequireCreated(object, kWhere, label, kRasterPlCfgSource);
  };
  const auto media = created(factory->HD_Create_Media_Configuration(), u"pMediaCfg");
  const auto io = created(factory->HD_Create_Plotter_IO_Configuration(), u"pIOCfg");
  const auto pen = created(factory->HD_Create_Pen_Configuration(), u"pPhysPenCfg");
  const auto res_color_mem = created(factory->HD_Create_ResColorMem_Configuration(), u"pRCMCfg");
  const auto init_term = created(factory->HD_Create_InitTerm_Configuration(), u"pInitTermCfg");
  const auto custom = created(factory->HD_Create_Custom_Configurations(), u"pCustomCfg");
  try {
    set_media_configuration(media.get());
    set_io_configuration(io.get());
    set_phys_pen_configuration(pen.get());
    set_res_color_mem_configuration(res_color_mem.get());
    set_init_term_configuration(init_term.get());
    set_custom_configuration(custom.get());
  } catch (HT_Exception& error) {
    // The trace is added to the caught object itself, so the bare throw that follows carries it on
    // to the caller.
    error.add_trace(kWhere);
    throw;
  }
}

HT_RASTER_Plotter_Configuration::~HT_RASTER_Plotter_Configuration() = default;
