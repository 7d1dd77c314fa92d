#include "resources/module_result_texts.h"
#include "driver/printer_output_records.h"

const ModuleResultRow kModuleResultTexts[5] = {
    {kModuleResultCallOrder, u"Verstoß gegen die API-Aufrufreihenfolge"},
    {kModuleResultMemoryWrite, u"Fehler beim Schreiben in den Speicher."},
    {kModuleResultBadHandle, u"Falsches Handle verwendet."},
    {kModuleResultUnknownCause,
     u"Ein Fehler ist aufgetreten. Die Ursache kann nicht ermittelt werden."},
    {kModuleResultSpooler, u"Spoolerfehler"},
};

const WCHAR kModuleOtherErrorText[] = u"Sonstiger Fehler";
