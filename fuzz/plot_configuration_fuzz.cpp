// The saved plot-configuration loader on any text, against the English
// build's DRC file: it sets the configuration up or refuses with the host's
// error, and what it accepts holds what the host relies on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/host/capsloader/pm_drc_caps_loader.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "platform/host/plotcfg/ht_media.h"
#include "platform/host/plotcfg/ht_rescolormem.h"
#include "platform/windows/path_mapping.h"
#include "plothost/plot_configuration_file.h"
#include "tests/support/host_definition.h"

namespace {

// Built once per process: a host definition with the English DRC file loaded, so every input is
// checked against the same capabilities without reading the file again.
HT_Plotter_Definition& Definition() {
  static const HT_Smart_Pointer<HT_Plotter_Definition> definition = [] {
    auto made = testing_support::MakeHostDefinition(HT_Smart_Pointer<HT_Error_Handler>());
    // The DRC path is given in Unix form and mapped to a Windows path before loading.
    const std::u16string path = winpath::FromUnix(TALVO_ENGLISH_DRC_FILE);
    PM_Object drc;
    drc.load(path.c_str(), PM_FILE_CAPABILITIES, u"\\");
    PM_Load_DRC_Capabilities(drc, path, *made->get_plotter_capabilities(),
                             HT_Caps_Loader::REPLACE_ALL);
    return made;
  }();
  return *definition;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HT_Plotter_Definition& definition = Definition();
  // The configuration is reset on each run so that what one input set up does not reach the next.
  testing_support::ResetConfiguration(definition);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    PM_Object file;
    // A refusal may come as a thrown pointer or a thrown value; either ends the run.
    file.load_text(text, u"fuzz.cfg", PM_FILE_PLOT_CONFIG, u"\\");
    plothost::LoadPlotConfiguration(file, u"fuzz.cfg", definition);
  } catch (HT_Exception* error) {
    const HT_Caught_Exception caught(error);
    return 0;
  } catch (const HT_Exception&) {
    return 0;
  }
  const auto configuration = definition.get_plotter_configuration();
  const auto media = configuration->get_media_configuration();
  // An accepted configuration must ask for at least one copy.
  if (media->get_copies() < 1) __builtin_trap();
  const auto offered = definition.get_plotter_capabilities()->get_media_capabilities();
  const auto listed = offered->find_media(media->get_media_name().c_str());
  // The selected media must be one the DRC offers, with the same source name as the configuration.
  if (!listed || !(listed->get_source_name() == media->get_source_name())) __builtin_trap();
  const auto selection = configuration->get_res_color_mem_configuration();
  const auto entries = definition.get_plotter_capabilities()->get_res_color_mem_capabilities();
  // The resolution-colour-memory selection must be set and its index must name an existing
  // capability entry.
  if (!selection->get_current() || !entries->get_entry(selection->get_selected_index())) {
    __builtin_trap();
  }
  return 0;
}
