// The printer-output module as the device loads it: from the driver-module
// folder, with its entry points found by name.
#pragma once

#include "driver/printer_output_records.h"
#include "platform/windows/win_modules.h"

// "Q_VLTA18.DLL" of the driver-module folder; null when it does not load.
HMODULE LoadPrinterOutputModule();

struct Printer_Output_Entries {
  InitJob_Entry init_job = nullptr;
  InitPage_Entry init_page = nullptr;
  BandOut_Entry band_out = nullptr;
  TerminatePage_Entry terminate_page = nullptr;
  DestroyJob_Entry destroy_job = nullptr;
  // Looked up as the module offers them; the device never calls them.
  ResetJob_Entry reset_job = nullptr;
  TerminatePageEx_Entry terminate_page_ex = nullptr;

  // The five entries a page needs are there.
  bool complete() const {
    return init_job != nullptr && init_page != nullptr && band_out != nullptr &&
           terminate_page != nullptr && destroy_job != nullptr;
  }
};

Printer_Output_Entries FindPrinterOutputEntries(HMODULE module);
