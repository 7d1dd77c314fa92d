// The host program of one host interface variant.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/plotcfg/ht_exception.h"
#include "platform/host/plotcfg/ht_plotter_class_factory.h"
#include "platform/windows/utf.h"
#include "plothost/command_line.h"
#include "plothost/host_error_report.h"
#include "plothost/plot_configuration_file.h"
#include "plothost/plotter_description.h"
#include "plothost/plugin_library.h"
#include "plothost/plugin_location.h"

#ifndef PLOTHOST_VARIANT
#error "PLOTHOST_VARIANT must name the host interface variant"
#endif

namespace {

int Fail(const std::string& subject, const std::string& message) {
  std::fprintf(stderr, "plothost: %s: %s\n", subject.c_str(), message.c_str());
  return 1;
}

// Builds the plotter definition as the CAD host does: from the plug-in's
// class factory, with capabilities from its DRC file and, when given, a
// saved plot configuration.
int Describe(const plothost::CommandLine& line, const plothost::PluginLibrary& plugin,
             const std::string& path) {
  const std::unique_ptr<HT_Plotter_Class_Factory> factory(plugin.CreateClassFactory());
  if (!factory) return Fail(path, "the plug-in's class factory could not be made");
  const HT_Smart_Pointer<HT_Error_Handler> handler(new plothost::ConsoleErrorHandler());
  try {
    const HT_Smart_Pointer<HT_Plotter_Definition> definition(
        factory->HD_Create_Plotter_Definition(handler));
    if (!definition) return Fail(path, "out of memory");
    const std::unique_ptr<HT_Caps_Loader> loader(factory->HD_Create_Caps_Loader(handler));
    if (!loader || !loader->Load(definition, HT_Caps_Loader::REPLACE_ALL)) {
      return Fail(path, "the capabilities could not be loaded from the DRC file");
    }
    if (line.config.empty()) {
      std::printf("%s", plothost::DescribeDefinition(*definition, false).c_str());
      return 0;
    }
    plothost::LoadPlotConfiguration(line.config, *definition);
    std::printf("%s", plothost::DescribeDefinition(*definition, true).c_str());
    // The device for this configuration, as the host makes it for a plot.
    const std::unique_ptr<HT_Plotter_Device_Data> device(plugin.CreateDevice());
    if (!device) return Fail(path, "the plug-in's raster device could not be made");
    device->set_error_handler(handler);
    device->set_plotter_definition(definition.get());
    std::printf("%s", plothost::DescribeDevice(static_cast<const RASTER_Driver&>(*device)).c_str());
    // The host establishes the configuration before the first page.
    device->establish_all();
    std::printf("%s", plothost::DescribeRenderer(*device).c_str());
  } catch (HT_Exception* error) {
    const std::unique_ptr<HT_Exception> owned(error);
    return Fail(path, plothost::DescribeHostError(*error));
  } catch (const HT_Exception& error) {
    return Fail(path, plothost::DescribeHostError(error));
  }
  return 0;
}

int Run(const plothost::CommandLine& line) {
  const std::string path = plothost::FindPlugin(line.plugin);
  if (path.empty()) return Fail(line.plugin, "no such plug-in");
  std::string language = line.language;
  if (language.empty()) language = plothost::LanguageOfDeliverable(path);
  if (language.empty()) language = "en";
  std::string error;
  const plothost::PluginLibrary plugin =
      plothost::PluginLibrary::Load(path, Utf16FromUtf8(language), error);
  if (!plugin.loaded()) return Fail(path, error);
  std::printf("loaded %s (host interface %s, language %s)\n", path.c_str(), PLOTHOST_VARIANT,
              language.c_str());
  if (line.command == "describe") return Describe(line, plugin, path);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  plothost::CommandLine line;
  int status = 0;
  if (!plothost::ParseProgramArguments(argc, argv, line, status)) return status;
  return Run(line);
}
