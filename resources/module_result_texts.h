// The texts of the printer-output module's result codes, given by each
// language folder; the codes are the module's.
#pragma once

#include "resources/text_fields.h"

struct ModuleResultTexts {
  RequiredText call_order;     // an entry called out of order, or a record refused
  RequiredText memory_write;   // memory could not be written
  RequiredText bad_handle;     // a handle the module did not give out
  RequiredText unknown_cause;  // an error whose cause the module cannot tell
  RequiredText spooler;        // the output did not take the bytes
  RequiredText other;          // every other code
};

extern const ModuleResultTexts kModuleResultTexts;

// The text of `code` in the build's language.
const WCHAR* ModuleResultText(int code);
