// The records the module received, as text a person can read and a test can
// parse: a "[entry]" line, then one "record.field = value" line per field.
#pragma once

#include <string>

#include "printer_output_api/printer_output_records.h"

namespace printer_output {

// The job record with the records it points to, and the module record.
std::string JobRecordsText(const Job_Record& job, const Module_Record& modules);
std::string PageRecordText(const Page_Record& page);

// Appends `text` to the file that Q_VLTA18_RECORDS names, when it names one.
void AppendRecordsText(const std::string& text);

}  // namespace printer_output
