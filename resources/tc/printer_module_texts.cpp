/*
 * Traditional Chinese message for a printer module that is not installed.
 */
#include "resources/printer_module_texts.h"

const WCHAR kModuleNotInstalledText[] = u"尚未安裝 Q_VLTA18.DLL。";
