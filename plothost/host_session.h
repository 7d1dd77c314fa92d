// What each command of the host program opens on a plug-in, in the order the
// CAD host opens it: the class factory and the host's error handler, the
// plotter definition, and a device for that definition.
#pragma once

#include <memory>
#include <string>

#include "platform/host/plotcfg/ht_error_handler.h"
#include "platform/host/plotcfg/ht_plotter_class_factory.h"
#include "platform/host/plotcfg/ht_plotter_device_data.h"
#include "plothost/plugin_library.h"

namespace plothost {

class HostSession {
 public:
  // The session on the plug-in loaded from `path`; null, with the failure
  // printed, when its class factory cannot be made.
  static std::unique_ptr<HostSession> Open(const PluginLibrary& plugin, const std::string& path);

  const HT_Smart_Pointer<HT_Error_Handler>& handler() const { return handler_; }

  // The plotter definition as the CAD host builds it: from the class
  // factory, with capabilities from its DRC file, then the saved
  // configuration `config` when one is named. Null, with the failure
  // printed, when it cannot be made; the host's errors are thrown.
  HT_Smart_Pointer<HT_Plotter_Definition> LoadDefinition(const std::string& config);

  // The plug-in's device as the host makes it: error handler, then
  // definition. Null, with the failure printed, when it cannot be made.
  std::unique_ptr<HT_Plotter_Device_Data> MakeDevice(HT_Plotter_Definition& definition) const;

  // Prints the failure against the plug-in's path and answers the exit
  // status 1.
  int Fail(const std::string& message) const;

 private:
  HostSession(const PluginLibrary& plugin, std::string path,
              std::unique_ptr<HT_Plotter_Class_Factory> factory);

  const PluginLibrary& plugin_;
  std::string path_;
  std::unique_ptr<HT_Plotter_Class_Factory> factory_;
  HT_Smart_Pointer<HT_Error_Handler> handler_;
};

}  // namespace plothost
