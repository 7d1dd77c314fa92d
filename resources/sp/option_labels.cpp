// The labels of the option lists, one a row in the order of the list's table.
#include "resources/option_lists.h"

// clang-format off
constexpr OptionLabels<kMatteBlackPaperRows> kMatteBlackPaperLabels{
    u"Papel de oficina",
    u"Papel de oficina (dibujo lineal)",
    u"Papel de oficina (rápido)",
    u"Película de dibujo",
    u"Papel estucado",
    u"Papel mate grueso",
    u"Papel mate de Bellas Artes",
    u"Papel mate ligero",
};

constexpr OptionLabels<kPhotoBlackPaperRows> kPhotoBlackPaperLabels{
    kMatteBlackPaperLabels,
    u"Papel fotográfico perlado, grueso",
    u"Papel fotográfico perlado",
    u"Papel fotográfico brillante",
    u"Papel fotográfico semibrillante",
    u"Papel fotográfico mate suave",
};

constexpr OptionLabels<std::size(kGammaValues)> kGammaLabels{
    u"1,5",
    u"1,8",
    u"2,2",
};

constexpr OptionLabels<std::size(kQualityValues)> kQualityLabels{
    u"Fotorrealista",
    u"Vívido",
};

constexpr OptionLabels<std::size(kCutMethodValues)> kCutMethodLabels{
    u"Estándar",
    u"Papel fino",
    u"Papel grueso, rápido",
    u"Papel grueso, lento",
};

constexpr OptionLabels<std::size(kPlatenGapValues)> kPlatenGapLabels{
    u"Automático",
    u"Más ancha",
    u"Ancha",
    u"Estándar",
    u"Estrecha",
};

constexpr OptionLabels<std::size(kEjectRollerValues)> kEjectRollerLabels{
    u"Automático",
    u"Rueda de estrella - Hoja",
    u"Rueda de estrella - Rollo abarquillado",
    u"Sin rodillo - Rollo normal",
};
// clang-format on
