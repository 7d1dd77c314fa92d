#include "resources/drc/drc_texts.h"

// clang-format off
constexpr DrcTexts kDrcTexts{
    .model = u"KQ7D, impresora de inyección de tinta de gran formato de 24 pulgadas",
    .family_info = u"Impresoras de inyección de tinta de gran formato de la serie KQ7D",
    .model_info = u"Papel en rollo, alimentación manual y bandeja de papel hasta A2 y ANSI C a 360 y 720 ppp",
    .sources = {
        u"Papel en rollo",
        u"Rollo (ahorro de papel)",
        u"Rollo sin márgenes",
        u"Alimentación manual",
        u"Bandeja de papel",
    },
    .resolutions = {
        u"360 ppp, 256 colores",
        u"360 ppp, 256 tonos de gris",
        u"360 ppp, color verdadero",
        u"360 ppp, escala de grises",
        u"360 ppp, blanco y negro",
        u"720 ppp, 256 colores",
        u"720 ppp, 256 tonos de gris",
        u"720 ppp, color verdadero",
        u"720 ppp, escala de grises",
        u"720 ppp, blanco y negro",
    },
};
// clang-format on
