// The printer-output module's entry points: their types, the names they are
// exported under, and their lookup in a loaded module. The device and the
// tests find them the same way.
#pragma once

#include <cstdint>

#include "printer_output_api/printer_output_records.h"

using InitJob_Entry = int(WINAPI*)(Module_Job_Handle* handle, const Job_Record* job,
                                   const Module_Record* modules);
using InitPage_Entry = int(WINAPI*)(Module_Job_Handle handle, const Page_Record* page);
using BandOut_Entry = int(WINAPI*)(Module_Job_Handle handle, const Band_Size_Record* size,
                                   const Band_Data_Record* data, std::int32_t zero,
                                   const Band_Rect_Record* rect,
                                   const Band_Reserved_Record* reserved);
using TerminatePage_Entry = int(WINAPI*)(Module_Job_Handle handle);
using DestroyJob_Entry = int(WINAPI*)(Module_Job_Handle handle);
// Ends a page in progress at once, its remaining rows blank.
using ResetJob_Entry = int(WINAPI*)(Module_Job_Handle handle);
// TerminatePage with options; 0 is the only one.
using TerminatePageEx_Entry = int(WINAPI*)(Module_Job_Handle handle, std::int32_t options);

// The names the module exports them under.
inline constexpr const char* kInitJobEntryName = "InitJob";
inline constexpr const char* kInitPageEntryName = "InitPage";
inline constexpr const char* kBandOutEntryName = "BandOut";
inline constexpr const char* kTerminatePageEntryName = "TerminatePage";
inline constexpr const char* kDestroyJobEntryName = "DestroyJob";
inline constexpr const char* kResetJobEntryName = "ResetJob";
inline constexpr const char* kTerminatePageExEntryName = "TerminatePageEx";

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

// Each entry as `find(name)` answers it: the address the module exports
// under that name, or null.
template <class Find>
Printer_Output_Entries LookUpPrinterOutputEntries(Find find) {
  Printer_Output_Entries entries;
  entries.init_job = reinterpret_cast<InitJob_Entry>(find(kInitJobEntryName));
  entries.init_page = reinterpret_cast<InitPage_Entry>(find(kInitPageEntryName));
  entries.band_out = reinterpret_cast<BandOut_Entry>(find(kBandOutEntryName));
  entries.terminate_page = reinterpret_cast<TerminatePage_Entry>(find(kTerminatePageEntryName));
  entries.destroy_job = reinterpret_cast<DestroyJob_Entry>(find(kDestroyJobEntryName));
  entries.reset_job = reinterpret_cast<ResetJob_Entry>(find(kResetJobEntryName));
  entries.terminate_page_ex =
      reinterpret_cast<TerminatePageEx_Entry>(find(kTerminatePageExEntryName));
  return entries;
}
