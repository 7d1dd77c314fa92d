// The device loads and frees the module for every page. libcups keeps
// process-wide state that it does not give back when it is unloaded, so each
// load of it would leave that state behind: once the module has brought
// libcups in, libcups (and with it what it needs) stays for the process.
#include <cups/raster.h>
#include <dlfcn.h>

namespace printer_output {
namespace {

// Runs when the module is loaded.
__attribute__((constructor)) void KeepCupsLoaded() {
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(&cupsRasterOpenIO), &info) == 0 || info.dli_fname == nullptr) {
    return;
  }
  // Only marks the library already loaded; the flag outlives the handle.
  if (void* library = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) {
    dlclose(library);
  }
}

}  // namespace
}  // namespace printer_output
