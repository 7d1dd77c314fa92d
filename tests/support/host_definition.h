// A plotter definition made of the host's standard classes, with every part
// a plug-in's creators give it, for exercising the host's loaders without a
// plug-in.
#pragma once

#include "platform/host/graphics/ht_string.h"
#include "platform/host/plotcfg/ht_error_handler.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"

namespace testing_support {

// Its meta capabilities name `driver_path` as the plug-in, so the capabilities
// loader looks for the DRC file beside that path.
HT_Smart_Pointer<HT_Plotter_Definition> MakeHostDefinition(
    HT_Smart_Pointer<HT_Error_Handler> handler, const HT_String& driver_path = {});

// Gives the definition a new configuration whose parts are all empty.
void ResetConfiguration(HT_Plotter_Definition& definition);

}  // namespace testing_support
