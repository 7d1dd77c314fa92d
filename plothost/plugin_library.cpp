/*
 * Loads a plug-in module through the Windows loader layer and hands out the objects it exports.
 * Load checks the path length, sets the interface language, loads the module and requires every
 * name in kRequiredPluginExports before it returns a loaded library. CreateClassFactory and
 * CreateDevice look their exports up again on each call. The module is owned by one PluginLibrary
 * at a time and freed when that owner is destroyed, so objects made from it must go first.
 */
#include "plothost/plugin_library.h"

#include <filesystem>
#include <utility>

#include "platform/host/language/host_language.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/win_modules.h"

namespace plothost {

const char kClassFactoryConstructor[] = "_ZN31HT_RASTER_Plotter_Class_FactoryC1Ev";
const char kDeviceCreator[] = "HD_Create_Plotter_Device";
// The null at the end lets Load walk the list without a count.
const char* const kRequiredPluginExports[] = {"DllMain", "ModuleResources",
                                              kClassFactoryConstructor, kDeviceCreator, nullptr};

PluginLibrary PluginLibrary::Load(const std::string& unix_path, const std::u16string& language,
                                  std::string& error) {
  // The plug-in cannot start from a path that does not fit MAX_PATH with its
  // terminator (it would report its resource module missing): say so first.
  const std::u16string module_path =
      winpath::FromUnix(std::filesystem::absolute(unix_path).lexically_normal().string());
  // The terminator must fit too, so with MAX_PATH at 260 a path of 259 characters is accepted and
  // one of 260 is refused.
  if (module_path.size() >= static_cast<std::size_t>(MAX_PATH)) {
    error = "the path is " + std::to_string(module_path.size()) +
            " characters long as the plug-in sees it; a plug-in starts only from a path of at "
            "most " +
            std::to_string(MAX_PATH - 1) + " characters";
    return PluginLibrary(nullptr);
  }
  // The language is set before loading so that it is already in place when the plug-in's start-up
  // runs inside LoadLibraryW.
  SetLanguage(language.c_str());
  HMODULE module = LoadLibraryW(winpath::FromUnix(unix_path).c_str());
  if (module == nullptr) {
    switch (GetLastError()) {
      case ERROR_DLL_INIT_FAILED:
        error = "the plug-in's start-up failed";
        break;
      case ERROR_BAD_EXE_FORMAT:
        error = "not a plug-in: " + winmodule::LastLoadError();
        break;
      default:
        error = winmodule::LastLoadError();
    }
    return PluginLibrary(nullptr);
  }
  // The module is owned from here on, so each early return below frees it.
  PluginLibrary library(module);
  for (const char* const* name = kRequiredPluginExports; *name != nullptr; ++name) {
    if (GetProcAddress(module, *name) == nullptr) {
      error = std::string("not a plug-in: it does not export ") + *name;
      return PluginLibrary(nullptr);  // `library` frees the module
    }
  }
  return library;
}

HT_Plotter_Class_Factory* PluginLibrary::CreateClassFactory() const {
  using Constructor = void (*)(void* object);
  const auto construct =
      reinterpret_cast<Constructor>(GetProcAddress(module_, kClassFactoryConstructor));
  if (construct == nullptr) return nullptr;
  // The exported class adds no members to the host's standard factory.
  void* memory = HT_Object::operator new(sizeof(HT_Std_Plotter_Class_Factory));
  if (memory == nullptr) return nullptr;
  // The exported constructor takes the object's address as its only argument and builds the
  // factory in the memory allocated above.
  construct(memory);
  // Casting to the standard factory type first lets the upcast apply the base class's offset.
  return static_cast<HT_Plotter_Class_Factory*>(static_cast<HT_Std_Plotter_Class_Factory*>(memory));
}

HT_Plotter_Device_Data* PluginLibrary::CreateDevice() const {
  using Creator = HT_Plotter_Device_Data* (*)();
  const auto create = reinterpret_cast<Creator>(GetProcAddress(module_, kDeviceCreator));
  // Null when the creator is not exported or when it returns null.
  return create != nullptr ? create() : nullptr;
}

PluginLibrary::PluginLibrary(PluginLibrary&& other) noexcept
    : module_(std::exchange(other.module_, nullptr)) {}

PluginLibrary& PluginLibrary::operator=(PluginLibrary&& other) noexcept {
  // The swap hands this library's old module to `other`, which frees it when it is destroyed.
  std::swap(module_, other.module_);
  return *this;
}

PluginLibrary::~PluginLibrary() {
  if (module_ != nullptr) FreeLibrary(module_);
}

}  // namespace plothost
