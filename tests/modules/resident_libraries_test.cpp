// The device loads and frees the printer-output module for every page: the
// module itself goes each time, but libcups, which it brings in, stays, so
// that no page leaves libcups' process-wide state behind. Like the host,
// this program has the platform libraries but not libcups.
#include <dlfcn.h>
#include <link.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/windows/path_mapping.h"
#include "platform/windows/win_modules.h"

namespace {

// The file of the libcups loaded in this process; empty when none is.
std::string LoadedLibcups() {
  std::string found;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
        if (name.find("/libcups.so") != std::string::npos) *static_cast<std::string*>(data) = name;
        return 0;
      },
      &found);
  return found;
}

bool Loaded(const std::string& file) {
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (library != nullptr) dlclose(library);
  return library != nullptr;
}

TEST(ResidentLibraries, LibcupsStaysWhenThePrinterOutputModuleIsFreed) {
  ASSERT_EQ(LoadedLibcups(), "");
  const std::string module = TALVO_BUILD_DIR "/bin/drv/Q_VLTA18.DLL";
  for (int page = 1; page <= 2; ++page) {
    HMODULE loaded = LoadLibraryW(winpath::FromUnix(module).c_str());
    ASSERT_NE(loaded, nullptr) << winmodule::LastLoadError();
    const std::string cups = LoadedLibcups();
    ASSERT_NE(cups, "");
    FreeLibrary(loaded);
    EXPECT_FALSE(Loaded(module)) << "page " << page;
    EXPECT_TRUE(Loaded(cups)) << "page " << page;
  }
}

}  // namespace
