// Saved plot configurations: the media, paper source, printable area,
// resolution and colour entry, copies, output name and custom configuration
// items of one plotter set-up (see docs/file-format.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// A custom configuration item as a saved configuration holds it: its name,
// and its kind and value as one text ("long 5", "boolean 1").
struct SavedItem {
  std::u16string name;
  std::u16string value;
  bool operator==(const SavedItem&) const = default;
};

// The custom configuration items of the definition's configuration, in
// their order.
std::vector<SavedItem> SavedCustomItems(const HT_Plotter_Definition& definition);

// The items of `after` whose value differs from the same item in `before`,
// or that `before` lacks.
std::vector<SavedItem> ChangedItems(const std::vector<SavedItem>& before,
                                    const std::vector<SavedItem>& after);

// Gives the items of the saved configuration at `unix_path` their new
// values, rewriting only their own lines: comments, layout and every other
// line stay as they stand. The file is replaced at once, so a failure leaves
// it whole. Throws like LoadPlotConfiguration, and HT_Error when an item is
// not in the file's custom items or the file cannot be written.
void SaveCustomItems(const std::string& unix_path, const std::vector<SavedItem>& items);

}  // namespace plothost
