#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"Erreur des propriétés personnalisées",
    .definitions_incorrect = u"Le contenu du fichier de définitions est incorrect.\nLes valeurs par défaut seront utilisées.",
    .quality_fast = u"Qualité : Rapide",
    .quality_high = u"Qualité : Élevée",
};
// clang-format on
