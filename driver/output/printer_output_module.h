// The printer-output module as the device loads it: from the driver-module
// folder, with its entry points found by name.
#pragma once

#include <string>

#include "platform/windows/win_modules.h"
#include "printer_output_api/printer_output_entries.h"

// "Q_VLTA18.DLL" of the driver-module folder; null when it does not load,
// with the last error of LoadLibraryW.
HMODULE LoadPrinterOutputModule();
// Why the last load failed, for a message: "Q_VLTA18.DLL: " and the
// loader's cause.
std::u16string PrinterOutputModuleLoadProblem();

Printer_Output_Entries FindPrinterOutputEntries(HMODULE module);
