/*
 * Walks a plotter definition one part at a time and stops with null at the first missing part, so
 * the caller gets either the part it asked for or null.
 */
#include "definition/definition_parts.h"

HT_Smart_Pointer<HT_Media_Configuration> ConfiguredMedia(const HT_Plotter_Definition* definition) {
  const auto configuration = definition ? definition->get_plotter_configuration() : nullptr;
  return configuration ? configuration->get_media_configuration() : nullptr;
}

HT_Smart_Pointer<HT_ResColorMem> SelectedEntry(const HT_Plotter_Definition* definition) {
  const auto configuration = definition ? definition->get_plotter_configuration() : nullptr;
  const auto capabilities = definition ? definition->get_plotter_capabilities() : nullptr;
  const auto selection = configuration ? configuration->get_res_color_mem_configuration() : nullptr;
  const auto entries = capabilities ? capabilities->get_res_color_mem_capabilities() : nullptr;
  // The selected index is passed to get_entry exactly as the configuration gives it.
  return selection && entries ? entries->get_entry(selection->get_selected_index()) : nullptr;
}
