// A plug-in loaded into the host as the CAD host loads it.
#pragma once

#include <string>

#include "platform/host/plotcfg/ht_plotter_class_factory.h"
#include "platform/host/plotcfg/ht_plotter_device_data.h"
#include "platform/windows/win_types.h"

namespace plothost {

class PluginLibrary {
 public:
  // Loads the plug-in at `unix_path` with the user-interface language
  // `language`. On failure the library is not loaded and `error` says why
  // in one line.
  static PluginLibrary Load(const std::string& unix_path, const std::u16string& language,
                            std::string& error);

  PluginLibrary(PluginLibrary&& other) noexcept;
  PluginLibrary& operator=(PluginLibrary&& other) noexcept;
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;
  ~PluginLibrary();

  bool loaded() const { return module_ != nullptr; }
  HMODULE module() const { return module_; }

  // Constructs the plug-in's exported class factory, as the host does with
  // the class it exports; the caller deletes it before the library goes.
  HT_Plotter_Class_Factory* CreateClassFactory() const;
  // Creates the plug-in's raster device; the caller deletes it before the
  // library goes. Null when memory runs out.
  HT_Plotter_Device_Data* CreateDevice() const;

 private:
  explicit PluginLibrary(HMODULE module) : module_(module) {}
  HMODULE module_ = nullptr;
};

// The exports every plug-in must have, null-terminated.
extern const char* const kRequiredPluginExports[];
// The exported constructor of the plug-in's class factory.
extern const char kClassFactoryConstructor[];
// The exported creator of the plug-in's raster device.
extern const char kDeviceCreator[];

}  // namespace plothost
