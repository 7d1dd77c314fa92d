/*
 * Holds the shared helper that keeps feature lists free of duplicates, and the clone methods of
 * the plotter parts. Each clone copy-constructs the part with new and leaves the caller to own the
 * result.
 */
#include "platform/host/plotcfg/ht_plotter_parts.h"

#include <algorithm>

void HT_Add_Feature(HT_Feature_List& features, int group, int feature) {
  const auto pair = std::make_pair(group, feature);
  // A linear search: adding (2, 5) twice leaves a single entry, while (5, 2) is a different pair
  // and is added.
  if (std::find(features.begin(), features.end(), pair) == features.end()) features.push_back(pair);
}

HT_Plotter_IO_Capabilities* HT_Plotter_IO_Capabilities::clone() const {
  // The member-wise copy includes the feature vector, so the clone's list is separate from the
  // original's.
  return new HT_Plotter_IO_Capabilities(*this);
}

HT_Plotter_IO_Configuration* HT_Plotter_IO_Configuration::clone() const {
  return new HT_Plotter_IO_Configuration(*this);
}

HT_Pen_Capabilities* HT_Pen_Capabilities::clone() const {
  return new HT_Pen_Capabilities(*this);
}

HT_Pen_Configuration* HT_Pen_Configuration::clone() const {
  return new HT_Pen_Configuration(*this);
}

HT_Raster_Capabilities* HT_Raster_Capabilities::clone() const {
  return new HT_Raster_Capabilities(*this);
}

HT_Linetype_Capabilities* HT_Linetype_Capabilities::clone() const {
  return new HT_Linetype_Capabilities(*this);
}

HT_InitTerm_Capabilities* HT_InitTerm_Capabilities::clone() const {
  return new HT_InitTerm_Capabilities(*this);
}

HT_InitTerm_Configuration* HT_InitTerm_Configuration::clone() const {
  return new HT_InitTerm_Configuration(*this);
}
