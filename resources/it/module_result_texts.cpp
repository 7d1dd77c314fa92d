#include "resources/module_result_texts.h"
#include "driver/printer_output_records.h"

const ModuleResultRow kModuleResultTexts[5] = {
    {kModuleResultCallOrder, u"Violazione della procedura di chiamata API"},
    {kModuleResultMemoryWrite, u"Impossibile scrivere in memoria."},
    {kModuleResultBadHandle, u"Handle non corretto."},
    {kModuleResultUnknownCause, u"Si è verificato un errore. Impossibile identificarne la causa."},
    {kModuleResultSpooler, u"Errore dello spooler"},
};

const WCHAR kModuleOtherErrorText[] = u"Altro errore";
