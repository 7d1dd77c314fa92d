/*
 * Maps the printer-output module's result codes to texts in the build's language.
 */
#include "resources/module_result_texts.h"

#include "printer_output_api/printer_output_records.h"

// Five codes get texts of their own; any other value reaches the default and gets the shared text
// for other codes.
const WCHAR* ModuleResultText(int code) {
  switch (code) {
    case kModuleResultCallOrder:
      return kModuleResultTexts.call_order.text;
    case kModuleResultMemoryWrite:
      return kModuleResultTexts.memory_write.text;
    case kModuleResultBadHandle:
      return kModuleResultTexts.bad_handle.text;
    case kModuleResultUnknownCause:
      return kModuleResultTexts.unknown_cause.text;
    case kModuleResultSpooler:
      return kModuleResultTexts.spooler.text;
    default:
      return kModuleResultTexts.other.text;
  }
}
