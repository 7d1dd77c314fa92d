// What `plothost describe` prints about a plotter definition.
#pragma once

#include <string>

#include "driver/raster.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"

namespace plothost {

// The definition as text: family and model, driver, help file, the
// capabilities in summary and, when `with_configuration`, the configuration
// and the true device colours.
std::string DescribeDefinition(HT_Plotter_Definition& definition, bool with_configuration);

// What the raster device read from a definition: its colour system and
// palette, the colour-change rules, the printer settings and adjustments.
std::string DescribeDevice(const RASTER_Driver& device);

// What a device's renderer settings are once its configuration is
// established: window size, pattern scale, colour system, bitonal format.
std::string DescribeRenderer(HT_Plotter_Device_Data& device);

// The folder the device loads its printer-output module from: the host
// program's folder followed by "drv\".
std::string DriverModuleFolder();

}  // namespace plothost
