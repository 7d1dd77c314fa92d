/*
 * Wraps one loaded plug-in for the host program's commands. Open makes the plug-in's class
 * factory, and the session keeps it together with one console error handler. LoadDefinition uses
 * both to build a plotter definition with its capabilities. MakeDevice attaches the plug-in's
 * device to such a definition. Each failure is printed against the plug-in's path and answered
 * with null.
 */
#include "plothost/host_session.h"

#include "plothost/host_error_report.h"
#include "plothost/plot_configuration_file.h"

namespace plothost {

std::unique_ptr<HostSession> HostSession::Open(const PluginLibrary& plugin,
                                               const std::string& path) {
  // No session is made without a factory, so the methods below use factory_ without checking it.
  std::unique_ptr<HT_Plotter_Class_Factory> factory(plugin.CreateClassFactory());
  if (!factory) {
    plothost::Fail(path, "the plug-in's class factory could not be made");
    return nullptr;
  }
  return std::unique_ptr<HostSession>(new HostSession(plugin, path, std::move(factory)));
}

// The single error handler made here is handed to the definition, the caps loader and the device
// alike.
HostSession::HostSession(const PluginLibrary& plugin, std::string path,
                         std::unique_ptr<HT_Plotter_Class_Factory> factory)
    : plugin_(plugin),
      path_(std::move(path)),
      factory_(std::move(factory)),
      handler_(new ConsoleErrorHandler()) {}

HT_Smart_Pointer<HT_Plotter_Definition> HostSession::LoadDefinition(const std::string& config) {
  HT_Smart_Pointer<HT_Plotter_Definition> definition(
      factory_->HD_Create_Plotter_Definition(handler_));
  if (!definition) {
    Fail("out of memory");
    return nullptr;
  }
  const std::unique_ptr<HT_Caps_Loader> loader(factory_->HD_Create_Caps_Loader(handler_));
  // The loader is released when this method returns, whether or not loading succeeded.
  if (!loader || !loader->Load(definition, HT_Caps_Loader::REPLACE_ALL)) {
    Fail("the capabilities could not be loaded from the DRC file");
    return nullptr;
  }
  // An empty config name skips the saved configuration, leaving the definition as the DRC file
  // filled it.
  if (!config.empty()) LoadPlotConfiguration(config, *definition);
  return definition;
}

std::unique_ptr<HT_Plotter_Device_Data> HostSession::MakeDevice(
    HT_Plotter_Definition& definition) const {
  std::unique_ptr<HT_Plotter_Device_Data> device(plugin_.CreateDevice());
  if (!device) {
    Fail("the plug-in's raster device could not be made");
    return nullptr;
  }
  // The handler is set before the definition, in the order the host uses.
  device->set_error_handler(handler_);
  device->set_plotter_definition(&definition);
  return device;
}

int HostSession::Fail(const std::string& message) const {
  return plothost::Fail(path_, message);
}

}  // namespace plothost
