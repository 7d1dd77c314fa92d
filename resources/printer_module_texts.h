// Texts of the language build about the printer-output module.
#pragma once

#include "platform/windows/win_types.h"

// Shown when the page start cannot load the module.
extern const WCHAR kModuleNotInstalledText[];
