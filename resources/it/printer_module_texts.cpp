/*
 * Italian text shown when the printer-output module cannot be loaded.
 */
#include "resources/printer_module_texts.h"

const WCHAR kModuleNotInstalledText[] = u"Q_VLTA18.DLL non è stato installato.";
