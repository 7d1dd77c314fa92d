#include "resources/drc/drc_texts.h"

// clang-format off
constexpr DrcTexts kDrcTexts{
    .model = u"KQ7D, stampante a getto d'inchiostro grande formato da 24 pollici",
    .family_info = u"Stampanti a getto d'inchiostro grande formato della serie KQ7D",
    .model_info = u"Carta in rotolo, alimentazione manuale e cassetto carta fino ad A2 e ANSI C a 360 e 720 dpi",
    .sources = {
        u"Carta in rotolo",
        u"Rotolo (risparmio carta)",
        u"Rotolo senza margini",
        u"Alimentazione manuale",
        u"Cassetto carta",
    },
    .resolutions = {
        u"360 dpi, 256 colori",
        u"360 dpi, 256 livelli di grigio",
        u"360 dpi, colori reali",
        u"360 dpi, scala di grigi",
        u"360 dpi, bianco e nero",
        u"720 dpi, 256 colori",
        u"720 dpi, 256 livelli di grigio",
        u"720 dpi, colori reali",
        u"720 dpi, scala di grigi",
        u"720 dpi, bianco e nero",
    },
};
// clang-format on
