// Parts of a plotter definition that the plug-in reads; each answers null
// when the definition (or the definition itself) lacks it.
#pragma once

#include "platform/host/plotcfg/ht_plotter_definition.h"

// The configured media.
HT_Smart_Pointer<HT_Media_Configuration> ConfiguredMedia(const HT_Plotter_Definition* definition);

// The capabilities' resolution/colour/memory entry at the index that the
// configuration selects.
HT_Smart_Pointer<HT_ResColorMem> SelectedEntry(const HT_Plotter_Definition* definition);
