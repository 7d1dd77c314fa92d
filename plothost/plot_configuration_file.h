// Saved plot configurations: the media, paper source, printable area,
// resolution and colour entry, copies, output name and custom configuration
// items of one plotter set-up (see docs/file-format.md).
#pragma once

#include <string>
#include <string_view>

#include "platform/host/configfile/pm_object.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"

namespace plothost {

// Reads the saved configuration at `unix_path` into the definition's
// configuration, choosing the resolution/colour entry among its
// capabilities. Throws the host's errors: a pointer to HT_Exception for a
// malformed file, HT_Error for a bad or unknown value.
void LoadPlotConfiguration(const std::string& unix_path, HT_Plotter_Definition& definition);
// The same for a file read already; `name` names it in errors.
void LoadPlotConfiguration(const PM_Object& file, std::u16string_view name,
                           HT_Plotter_Definition& definition);

}  // namespace plothost
