/*
 * Loads the printer-output module from the driver-module folder and fills a table of its seven
 * entry points, each looked up by its exported name; complete() on that table then tells whether
 * the five a page needs were found.
 */
#include "driver/printer_output_module.h"

#include <iterator>

#include "driver/raster_process_state.h"
#include "platform/windows/win_text.h"

namespace {

template <class Entry>
Entry Find(HMODULE module, const char* name) {
  // A missing export gives null, which complete() checks for the five entries a page uses.
  return reinterpret_cast<Entry>(GetProcAddress(module, name));
}

}  // namespace

HMODULE LoadPrinterOutputModule() {
  WCHAR path[kDriverModuleFolderSize + 16];
  if (wcscpy_s(path, std::size(path), g_driver_module_folder) != 0 ||
      wcscat_s(path, std::size(path), kPrinterOutputModuleName) != 0) {
    // A path too long for the buffer returns null just as a failed load does.
    return nullptr;
  }
  return LoadLibraryW(path);
}

Printer_Output_Entries FindPrinterOutputEntries(HMODULE module) {
  Printer_Output_Entries entries;
  entries.init_job = Find<InitJob_Entry>(module, "InitJob");
  entries.init_page = Find<InitPage_Entry>(module, "InitPage");
  entries.band_out = Find<BandOut_Entry>(module, "BandOut");
  entries.terminate_page = Find<TerminatePage_Entry>(module, "TerminatePage");
  entries.destroy_job = Find<DestroyJob_Entry>(module, "DestroyJob");
  entries.reset_job = Find<ResetJob_Entry>(module, "ResetJob");
  entries.terminate_page_ex = Find<TerminatePageEx_Entry>(module, "TerminatePageEx");
  return entries;
}
