#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"Errore delle proprietà personalizzate",
    .definitions_incorrect = u"Il contenuto del file di definizioni non è corretto.\nVerranno utilizzati i valori predefiniti.",
    .quality_fast = u"Qualità: Veloce",
    .quality_high = u"Qualità: Alta",
};
// clang-format on
