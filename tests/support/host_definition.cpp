/*
 * Builds a plotter definition from the host's standard classes. The meta capabilities carry the
 * driver path. The capabilities get default media, IO, ResColorMem and custom parts, and a
 * configuration of default parts is attached last. ResetConfiguration can be called again later to
 * replace that configuration with fresh default parts.
 */
#include "tests/support/host_definition.h"

#include <utility>

#include "platform/host/plotcfg/ht_custom.h"
#include "platform/host/plotcfg/ht_media.h"
#include "platform/host/plotcfg/ht_plotter_capabilities.h"
#include "platform/host/plotcfg/ht_plotter_configuration.h"
#include "platform/host/plotcfg/ht_plotter_parts.h"
#include "platform/host/plotcfg/ht_rescolormem.h"

namespace testing_support {

HT_Smart_Pointer<HT_Plotter_Definition> MakeHostDefinition(
    HT_Smart_Pointer<HT_Error_Handler> handler, const HT_String& driver_path) {
  HT_Smart_Pointer<HT_Plotter_Definition> definition(
      new HT_Std_Plotter_Definition(std::move(handler)));

  // Made with new and handed to the definition; this function keeps no pointer to it afterwards.
  auto* meta = new HT_Meta_Capabilities();
  meta->set_driver_path_name(driver_path);
  definition->set_meta_capabilities(meta);

  auto* capabilities = new HT_Std_Plotter_Capabilities();
  // These parts are locals that end when this function returns; only their addresses go to the
  // setters.
  const HT_Media_Capabilities media;
  const HT_Plotter_IO_Capabilities io;
  const HT_ResColorMem_Capabilities res_color_mem;
  const HT_Custom_Capabilities custom;
  capabilities->set_media_capabilities(&media);
  capabilities->set_io_capabilities(&io);
  capabilities->set_res_color_mem_capabilities(&res_color_mem);
  capabilities->set_custom_capabilities(&custom);
  definition->set_plotter_capabilities(capabilities);

  // A new definition starts from the same empty configuration that a later reset gives.
  ResetConfiguration(*definition);
  return definition;
}

void ResetConfiguration(HT_Plotter_Definition& definition) {
  // Like the capabilities, it is made with new and passed to the definition.
  auto* configuration = new HT_Std_Plotter_Configuration();
  const HT_Media_Configuration media;
  const HT_Plotter_IO_Configuration io;
  const HT_ResColorMem_Configuration res_color_mem;
  const HT_Custom_Configurations custom;
  configuration->set_media_configuration(&media);
  configuration->set_io_configuration(&io);
  configuration->set_res_color_mem_configuration(&res_color_mem);
  configuration->set_custom_configuration(&custom);
  definition.set_plotter_configuration(configuration);
}

}  // namespace testing_support
