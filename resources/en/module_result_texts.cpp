#include "resources/module_result_texts.h"
#include "driver/printer_output_records.h"

const ModuleResultRow kModuleResultTexts[5] = {
    {kModuleResultCallOrder, u"API Call Procedure Violation"},
    {kModuleResultMemoryWrite, u"Failed to write to memory."},
    {kModuleResultBadHandle, u"Incorrect handle used."},
    {kModuleResultUnknownCause, u"An error has occurred. The cause cannot be identified."},
    {kModuleResultSpooler, u"Spooler Error"},
};

const WCHAR kModuleOtherErrorText[] = u"Other Error";
