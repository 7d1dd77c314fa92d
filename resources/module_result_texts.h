// The texts of the printer-output module's result codes, in the build's
// language.
#pragma once

#include "platform/windows/win_types.h"

struct ModuleResultRow {
  int code;
  const WCHAR* text;
};

// The five codes the module documents.
extern const ModuleResultRow kModuleResultTexts[5];
// The text of every other code.
extern const WCHAR kModuleOtherErrorText[];

// The text of `code`: its row of kModuleResultTexts, else the other-error text.
const WCHAR* ModuleResultText(int code);
