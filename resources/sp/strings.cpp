/*
 * Spanish texts for the language resources, with the Windows language identifier this build gives.
 */
#include "resources/language_resources.h"

// 0x0C0A is the Windows language identifier for Spanish (Spain, modern sort).
const WORD kLanguageId = 0x0C0A;

// clang-format off
constexpr LanguageStrings kLanguageStrings{
    .custom_properties_title = u" Controlador - de TALVO : Propiedades personalizadas",
    .maker_pattern = u" - de %s",
    .colors = {
        u"Blanco",
        u"Rojo",
        u"Amarillo",
        u"Verde",
        u"Cian",
        u"Azul",
        u"Magenta",
        u"Negro",
    },
    .other_colors = u"Otros colores",
};
// clang-format on
