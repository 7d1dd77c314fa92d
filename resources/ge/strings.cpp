/*
 * German language-wide strings. The %s in the maker pattern receives a name, as in the other
 * languages.
 */
#include "resources/language_resources.h"

// Windows language ID for German (Germany).
const WORD kLanguageId = 0x0407;

// clang-format off
constexpr LanguageStrings kLanguageStrings{
    .custom_properties_title = u" Treiber - von TALVO : Benutzerdefinierte Eigenschaften",
    .maker_pattern = u" - von %s",
    .colors = {
        u"Weiß",
        u"Rot",
        u"Gelb",
        u"Grün",
        u"Cyan",
        u"Blau",
        u"Magenta",
        u"Schwarz",
    },
    .other_colors = u"Weitere Farben",
};
// clang-format on
