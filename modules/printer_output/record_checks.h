// What the module accepts of the records it is handed. Each check answers
// why a record is refused, or an empty text when it is accepted.
#pragma once

#include <string>

#include "printer_output_api/printer_output_records.h"

namespace printer_output {

// The largest page the module takes, in dots.
inline constexpr int kMaxPageWidth = 65535;
inline constexpr int kMaxPageHeight = 1 << 24;

// The job record with the printer-control, cartridge and borderless records
// it points to.
std::string CheckJobRecord(const Job_Record& job);
// The module record, and that its colour module fits the cartridge's inks.
std::string CheckModuleRecord(const Module_Record& modules, const Job_Record& job);
std::string CheckPageRecord(const Page_Record& page);
// One band; `next_row` is the page row the band must start at.
std::string CheckBand(const Band_Size_Record* size, const Band_Data_Record* data, std::int32_t zero,
                      const Band_Rect_Record* rect, const Band_Reserved_Record* reserved,
                      int next_row);

// The file-name part of a path, after its last '\' or '/'.
std::string FileNameOf(const char* path);
// Whether two file names are the same without regard to ASCII case.
bool SameFileName(const std::string& a, const std::string& b);

}  // namespace printer_output
