#include "resources/printer_module_texts.h"

// The same English text in every language build for now; a build with a
// translation gets a file of its own in its language folder.
const WCHAR kModuleNotInstalledText[] = u"Q_VLTA18.DLL has not been installed.";
