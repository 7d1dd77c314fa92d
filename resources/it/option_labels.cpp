// The labels of the option lists, one a row in the order of the list's table.
#include "resources/option_lists.h"

// clang-format off
constexpr OptionLabels<kMatteBlackPaperRows> kMatteBlackPaperLabels{
    u"Carta per ufficio",
    u"Carta per ufficio (disegno al tratto)",
    u"Carta per ufficio (veloce)",
    u"Pellicola da disegno",
    u"Carta patinata",
    u"Carta opaca pesante",
    u"Carta opaca Fine Art",
    u"Carta opaca leggera",
};

// Reuses the eight matte-black labels as its first rows, so both paper lists agree on those
// positions, then appends five photo papers.
constexpr OptionLabels<kPhotoBlackPaperRows> kPhotoBlackPaperLabels{
    kMatteBlackPaperLabels,
    u"Carta fotografica perlata, pesante",
    u"Carta fotografica perlata",
    u"Carta fotografica lucida",
    u"Carta fotografica semilucida",
    u"Carta fotografica opaca morbida",
};

// Sized from kGammaValues, with one label for each value. The numbers use the Italian decimal
// comma.
constexpr OptionLabels<std::size(kGammaValues)> kGammaLabels{
    u"1,5",
    u"1,8",
    u"2,2",
};

// Two quality labels, one for each entry of kQualityValues.
constexpr OptionLabels<std::size(kQualityValues)> kQualityLabels{
    u"Fotorealistico",
    u"Vivace",
};

// Four cut-method labels, sized from kCutMethodValues.
constexpr OptionLabels<std::size(kCutMethodValues)> kCutMethodLabels{
    u"Standard",
    u"Carta sottile",
    u"Carta spessa, veloce",
    u"Carta spessa, lenta",
};

// Five platen-gap labels, from automatic to narrow.
constexpr OptionLabels<std::size(kPlatenGapValues)> kPlatenGapLabels{
    u"Automatico",
    u"Più ampia",
    u"Ampia",
    u"Standard",
    u"Stretta",
};

// Four eject-roller labels, with automatic first.
constexpr OptionLabels<std::size(kEjectRollerValues)> kEjectRollerLabels{
    u"Automatico",
    u"Rotella a stella - Foglio",
    u"Rotella a stella - Rotolo arricciato",
    u"Senza rullo - Rotolo normale",
};
// clang-format on
