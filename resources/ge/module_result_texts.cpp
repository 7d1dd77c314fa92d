#include "resources/module_result_texts.h"

// clang-format off
constexpr ModuleResultTexts kModuleResultTexts{
    .call_order = u"Verstoß gegen die API-Aufrufreihenfolge",
    .memory_write = u"Fehler beim Schreiben in den Speicher.",
    .bad_handle = u"Falsches Handle verwendet.",
    .unknown_cause = u"Ein Fehler ist aufgetreten. Die Ursache kann nicht ermittelt werden.",
    .spooler = u"Spoolerfehler",
    .other = u"Sonstiger Fehler",
};
// clang-format on
