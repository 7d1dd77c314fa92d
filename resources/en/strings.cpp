/*
 * English language-wide strings: the window title, the maker suffix pattern and eight color names.
 */
#include "resources/language_resources.h"

// Windows language ID for English (United States).
const WORD kLanguageId = 0x0409;

// clang-format off
constexpr LanguageStrings kLanguageStrings{
    .custom_properties_title = u" Driver - by TALVO : Custom Properties",
    .maker_pattern = u" - by %s",
    .colors = {
        u"White",
        u"Red",
        u"Yellow",
        u"Green",
        u"Cyan",
        u"Blue",
        u"Magenta",
        u"Black",
    },
    .other_colors = u"Other Colors",
};
// clang-format on
