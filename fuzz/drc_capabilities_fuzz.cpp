// The DRC capabilities loader on any text: it fills the capabilities or
// refuses with the host's error, and what it fills is found by name.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/host/capsloader/pm_drc_caps_loader.h"
#include "platform/host/plotcfg/ht_custom.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "platform/host/plotcfg/ht_media.h"
#include "platform/host/plotcfg/ht_rescolormem.h"
#include "tests/support/host_definition.h"

namespace {

// Each element is found by its name, as the first of that name.
template <class List, class Find>
void CheckFound(const List& elements, Find find) {
  // Only names are compared, so with duplicate names any element found under that name passes.
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const auto found = find(elements[i]->get_name().c_str());
    if (!found || found->get_name().str() != elements[i]->get_name().str()) __builtin_trap();
  }
}

// Covers every named list of the loaded capabilities: media, sources, media sizes, custom
// capabilities and resolution-colour-memory entries.
void Check(const HT_Plotter_Capabilities& caps) {
  const auto media = caps.get_media_capabilities();
  CheckFound(media->media(), [&](const char16_t* name) { return media->find_media(name); });
  CheckFound(media->sources(), [&](const char16_t* name) { return media->find_source(name); });
  const auto sizes = media->get_media_sizes();
  CheckFound(sizes->sizes(), [&](const char16_t* name) { return sizes->find(name); });
  // A default size name that is set must resolve to a size; an empty name needs none.
  if (!sizes->get_default_name().empty() && !sizes->get_default()) __builtin_trap();
  const auto custom = caps.get_custom_capabilities();
  CheckFound(custom->capabilities(), [&](const char16_t* name) { return custom->find(name); });
  const auto entries = caps.get_res_color_mem_capabilities();
  for (const auto& entry : entries->entries()) {
    // These entries are found by index, so the result of find goes through get_entry and must give
    // back an entry of the same name.
    const auto found = entries->get_entry(entries->find(entry->get_name().c_str()));
    if (!found || found->get_name().str() != entry->get_name().str()) __builtin_trap();
    // Every entry needs positive horizontal and vertical resolution; zero or negative traps.
    if (!(entry->get_resolution().horizontal > 0 && entry->get_resolution().vertical > 0)) {
      __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  PM_Object file;
  try {
    // Text that does not read as a capabilities file is thrown as a pointer, handed to
    // HT_Caught_Exception, and ends the run.
    file.load_text(text, u"fuzz.DRC", PM_FILE_CAPABILITIES, u"\\");
  } catch (HT_Exception* error) {
    const HT_Caught_Exception caught(error);
    return 0;
  }
  // A fresh definition for each input, with no error handler, so capabilities from one run do not
  // carry into the next.
  const auto definition = testing_support::MakeHostDefinition(HT_Smart_Pointer<HT_Error_Handler>());
  HT_Plotter_Capabilities& caps = *definition->get_plotter_capabilities();
  // A second load adds only what the first lacks.
  for (const auto policy : {HT_Caps_Loader::REPLACE_ALL, HT_Caps_Loader::ADD_MISSING}) {
    try {
      // Here a refusal is thrown as a value; a refusal under either policy ends the run without
      // checks.
      PM_Load_DRC_Capabilities(file, u"fuzz.DRC", caps, policy);
    } catch (const HT_Exception&) {
      return 0;
    }
    // Checking after each load means the second, merging load must also keep every lookup
    // consistent.
    Check(caps);
  }
  return 0;
}
