#include "resources/drc/drc_texts.h"

// clang-format off
constexpr DrcTexts kDrcTexts{
    .model = u"KQ7D 24-Zoll-Großformat-Tintenstrahldrucker",
    .family_info = u"Großformat-Tintenstrahldrucker der Serie KQ7D",
    .model_info = u"Rollenpapier, manuelle Zufuhr und Papierfach bis A2 und ANSI C mit 360 und 720 dpi",
    .sources = {
        u"Rollenpapier",
        u"Rollenpapier (Papiersparmodus)",
        u"Rollenpapier randlos",
        u"Manuelle Zufuhr",
        u"Papierfach",
    },
    .resolutions = {
        u"360 dpi, 256 Farben",
        u"360 dpi, 256 Graustufen",
        u"360 dpi, Echtfarben",
        u"360 dpi, Graustufen",
        u"360 dpi, Schwarzweiß",
        u"720 dpi, 256 Farben",
        u"720 dpi, 256 Graustufen",
        u"720 dpi, Echtfarben",
        u"720 dpi, Graustufen",
        u"720 dpi, Schwarzweiß",
    },
};
// clang-format on
