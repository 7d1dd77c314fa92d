/*
 * French language-wide strings. The colors follow the English order, with white first and black
 * last.
 */
#include "resources/language_resources.h"

// Windows language ID for French (France).
const WORD kLanguageId = 0x040C;

// clang-format off
constexpr LanguageStrings kLanguageStrings{
    .custom_properties_title = u" Pilote - par TALVO : Propriétés personnalisées",
    .maker_pattern = u" - par %s",
    .colors = {
        u"Blanc",
        u"Rouge",
        u"Jaune",
        u"Vert",
        u"Cyan",
        u"Bleu",
        u"Magenta",
        u"Noir",
    },
    .other_colors = u"Autres couleurs",
};
// clang-format on
