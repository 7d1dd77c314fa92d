/*
 * Spanish option tables for the dialog lists, each ending with an empty row that marks where the
 * list stops. The OptionRow tables pair a shown label with the number it stands for. The paper
 * lists carry labels only.
 */
#include "resources/option_lists.h"

// One row a line, since settings store the row position.
// clang-format off

const OptionLabel kMatteBlackPaperList[] = {
    {u"Papel de oficina"},
    {u"Papel de oficina (líneas)"},
    {u"Papel de oficina (rápido)"},
    {u"Película de dibujo"},
    {u"Papel estucado"},
    {u"Papel mate grueso"},
    {u"Papel mate de Bellas Artes"},
    {u"Papel mate ligero"},
    {u""},
};

// Rows 0 to 7 repeat kMatteBlackPaperList word for word, so a change to one list's first eight
// rows must be made in the other as well.
const OptionLabel kPhotoBlackPaperList[] = {
    // The matte-black papers first, at the same positions.
    {u"Papel de oficina"},
    {u"Papel de oficina (líneas)"},
    {u"Papel de oficina (rápido)"},
    {u"Película de dibujo"},
    {u"Papel estucado"},
    {u"Papel mate grueso"},
    {u"Papel mate de Bellas Artes"},
    {u"Papel mate ligero"},
    {u"Papel fotográfico perlado, grueso"},
    {u"Papel fotográfico perlado"},
    {u"Papel fotográfico brillante"},
    {u"Papel fotográfico semibrillante"},
    {u"Papel fotográfico mate suave"},
    {u""},
};

// Each value is the gamma times 100: for example, "1,8" pairs with 180. The closing row's 0 is not
// a choice.
const OptionRow kGammaList[] = {
    {u"1,5", 150},
    {u"1,8", 180},
    {u"2,2", 220},
    {u"", 0},
};

// The values 0 and 2 differ from the row positions 0 and 1, so looking an entry up by value and
// looking it up by row give different answers here.
const OptionRow kQualityList[] = {
    {u"Fotorrealista", 0},
    {u"Vívido", 2},
    {u"", 0},
};

// Here each value equals its row position, from 0 to 3.
const OptionRow kCutMethodList[] = {
    {u"Estándar", 0},
    {u"Papel fino", 1},
    {u"Papel grueso, rápido", 2},
    {u"Papel grueso, lento", 3},
    {u"", 0},
};

// As with the cut methods, the value of each row is its position, from 0 for Automático to 4 for
// Estrecha.
const OptionRow kPlatenGapList[] = {
    {u"Automático", 0},
    {u"Más ancha", 1},
    {u"Ancha", 2},
    {u"Estándar", 3},
    {u"Estrecha", 4},
    {u"", 0},
};

// Values again follow row positions, 0 to 3.
const OptionRow kEjectRollerList[] = {
    {u"Automático", 0},
    {u"Rueda de estrella - Hoja", 1},
    {u"Rueda de estrella - Rollo abarquillado", 2},
    {u"Sin rodillo - Rollo normal", 3},
    {u"", 0},
};
// clang-format on
