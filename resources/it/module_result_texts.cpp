#include "resources/module_result_texts.h"

// clang-format off
constexpr ModuleResultTexts kModuleResultTexts{
    .call_order = u"Violazione della procedura di chiamata API",
    .memory_write = u"Impossibile scrivere in memoria.",
    .bad_handle = u"Handle non corretto.",
    .unknown_cause = u"Si è verificato un errore. Impossibile identificarne la causa.",
    .spooler = u"Errore dello spooler",
    .other = u"Altro errore",
};
// clang-format on
