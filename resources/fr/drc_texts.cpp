#include "resources/drc/drc_texts.h"

// clang-format off
constexpr DrcTexts kDrcTexts{
    .model = u"KQ7D, imprimante jet d'encre grand format 24 pouces",
    .family_info = u"Imprimantes jet d'encre grand format de la gamme KQ7D",
    .model_info = u"Papier rouleau, alimentation manuelle et bac papier jusqu'au A2 et ANSI C, en 360 et 720 ppp",
    .sources = {
        u"Papier rouleau",
        u"Rouleau (économie de papier)",
        u"Rouleau sans marges",
        u"Alimentation manuelle",
        u"Bac papier",
    },
    .resolutions = {
        u"360 ppp, 256 couleurs",
        u"360 ppp, 256 niveaux de gris",
        u"360 ppp, couleurs vraies",
        u"360 ppp, échelle de gris",
        u"360 ppp, monochrome",
        u"720 ppp, 256 couleurs",
        u"720 ppp, 256 niveaux de gris",
        u"720 ppp, couleurs vraies",
        u"720 ppp, échelle de gris",
        u"720 ppp, monochrome",
    },
};
// clang-format on
