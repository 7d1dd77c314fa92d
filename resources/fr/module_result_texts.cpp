#include "resources/module_result_texts.h"

// clang-format off
constexpr ModuleResultTexts kModuleResultTexts{
    .call_order = u"Violation de la procédure d'appel de l'API",
    .memory_write = u"Échec de l'écriture en mémoire.",
    .bad_handle = u"Descripteur incorrect utilisé.",
    .unknown_cause = u"Une erreur s'est produite. La cause ne peut pas être identifiée.",
    .spooler = u"Erreur du spouleur",
    .other = u"Autre erreur",
};
// clang-format on
