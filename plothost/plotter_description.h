// What `plothost describe` prints about a plotter definition.
#pragma once

#include <string>

#include "platform/host/plotcfg/ht_plotter_definition.h"

namespace plothost {

// The definition as text: family and model, driver, help file, the
// capabilities in summary and, when `with_configuration`, the configuration
// and the true device colours.
std::string DescribeDefinition(HT_Plotter_Definition& definition, bool with_configuration);

}  // namespace plothost
