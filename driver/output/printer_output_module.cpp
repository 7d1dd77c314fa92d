/*
 * Loads the printer-output module from the driver-module folder, turns a failed load into message
 * text built from the last error, and finds the module's entry points by name through
 * GetProcAddress.
 */
#include "driver/output/printer_output_module.h"

#include <iterator>

#include "common/last_error_text.h"
#include "driver/device/raster_process_state.h"
#include "platform/windows/win_text.h"

HMODULE LoadPrinterOutputModule() {
  WCHAR path[kDriverModuleFolderSize + 16];
  if (wcscpy_s(path, std::size(path), g_driver_module_folder) != 0 ||
      wcscat_s(path, std::size(path), kPrinterOutputModuleName) != 0) {
    // A path too long for the buffer sets the last error as a failed LoadLibraryW would, so a
    // caller reading it still gets a cause.
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return nullptr;
  }
  return LoadLibraryW(path);
}

std::u16string PrinterOutputModuleLoadProblem() {
  return std::u16string(kPrinterOutputModuleName) + u": " + LastErrorText();
}

Printer_Output_Entries FindPrinterOutputEntries(HMODULE module) {
  return LookUpPrinterOutputEntries(
      [module](const char* name) { return GetProcAddress(module, name); });
}
