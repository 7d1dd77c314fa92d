// A plug-in loaded into the host as the CAD host loads it.
#pragma once

#include <string>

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

 private:
  explicit PluginLibrary(HMODULE module) : module_(module) {}
  HMODULE module_ = nullptr;
};

// The exports every plug-in must have.
extern const char* const kRequiredPluginExports[];

}  // namespace plothost
