#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"Fehler der benutzerdefinierten Eigenschaften",
    .definitions_incorrect = u"Der Inhalt der Definitionsdatei ist fehlerhaft.\nEs werden die Standardwerte verwendet.",
    .quality_fast = u"Qualität: Schnell",
    .quality_high = u"Qualität: Hoch",
};
// clang-format on
