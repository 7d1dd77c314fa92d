/*
 * Italian texts 1 to 11 and the language identifier of the Italian build.
 */
#include "resources/language_resources.h"

// 0x0410 is the Windows language identifier with primary language 0x10, Italian, and sublanguage
// 1, Italy.
const WORD kLanguageId = 0x0410;

// clang-format off
constexpr LanguageStrings kLanguageStrings{
    .custom_properties_title = u" Driver - di TALVO : Proprietà personalizzate",
    .maker_pattern = u" - di %s",
    .colors = {
        u"Bianco",
        u"Rosso",
        u"Giallo",
        u"Verde",
        u"Ciano",
        u"Blu",
        u"Magenta",
        u"Nero",
    },
    .other_colors = u"Altri colori",
};
// clang-format on
