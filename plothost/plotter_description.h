// What `plothost describe` prints about a plotter definition.
#pragma once

#include <string>

#include "platform/host/plotcfg/ht_plotter_definition.h"
#include "platform/host/plotcfg/ht_plotter_device_data.h"

namespace plothost {

// The definition as text: family and model, driver, help file, the
// capabilities in summary and, when `with_configuration`, the configuration
// and the true device colours.
std::string DescribeDefinition(HT_Plotter_Definition& definition, bool with_configuration);

// What a device's renderer settings are once its configuration is
// established: window size, pattern scale, colour system, bitonal format.
std::string DescribeRenderer(HT_Plotter_Device_Data& device);

}  // namespace plothost
