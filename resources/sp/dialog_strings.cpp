#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"Error de propiedades personalizadas",
    .definitions_incorrect = u"El contenido del archivo de definiciones no es correcto.\nSe utilizarán los valores predeterminados.",
    .quality_fast = u"Calidad: Rápida",
    .quality_high = u"Calidad: Alta",
};
// clang-format on
