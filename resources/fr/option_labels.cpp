// The labels of the option lists, one a row in the order of the list's table.
#include "resources/option_lists.h"

// clang-format off
constexpr OptionLabels<kMatteBlackPaperRows> kMatteBlackPaperLabels{
    u"Papier bureautique",
    u"Papier bureautique (dessin au trait)",
    u"Papier bureautique (rapide)",
    u"Film à dessin",
    u"Papier couché",
    u"Papier mat épais",
    u"Papier mat Beaux-Arts",
    u"Papier mat léger",
};

// Starts from the eight matte-black labels, so both paper lists share their first eight positions,
// then appends the five photo papers.
constexpr OptionLabels<kPhotoBlackPaperRows> kPhotoBlackPaperLabels{
    kMatteBlackPaperLabels,
    u"Papier photo perlé épais",
    u"Papier photo perlé",
    u"Papier photo brillant",
    u"Papier photo semi-brillant",
    u"Papier photo mat doux",
};

// Sized from kGammaValues, with one label for each value. The numbers use the French decimal
// comma.
constexpr OptionLabels<std::size(kGammaValues)> kGammaLabels{
    u"1,5",
    u"1,8",
    u"2,2",
};

// Two quality labels, one for each entry of kQualityValues.
constexpr OptionLabels<std::size(kQualityValues)> kQualityLabels{
    u"Photoréaliste",
    u"Éclatant",
};

// Four cut-method labels, sized from kCutMethodValues.
constexpr OptionLabels<std::size(kCutMethodValues)> kCutMethodLabels{
    u"Standard",
    u"Papier fin",
    u"Papier épais, rapide",
    u"Papier épais, lent",
};

// Five platen-gap labels, running from automatic to the narrowest gap.
constexpr OptionLabels<std::size(kPlatenGapValues)> kPlatenGapLabels{
    u"Automatique",
    u"Plus large",
    u"Large",
    u"Standard",
    u"Étroit",
};

// Four eject-roller labels, with automatic first.
constexpr OptionLabels<std::size(kEjectRollerValues)> kEjectRollerLabels{
    u"Automatique",
    u"Roue étoilée - Feuille",
    u"Roue étoilée - Rouleau recourbé",
    u"Sans galet - Rouleau normal",
};
// clang-format on
