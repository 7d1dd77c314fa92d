/*
 * Holds the German message shown when a module is not installed.
 */
#include "resources/printer_module_texts.h"

const WCHAR kModuleNotInstalledText[] = u"Q_VLTA18.DLL wurde nicht installiert.";
