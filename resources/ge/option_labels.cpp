// The labels of the option lists, one a row in the order of the list's table.
#include "resources/option_lists.h"

// clang-format off
constexpr OptionLabels<kMatteBlackPaperRows> kMatteBlackPaperLabels{
    u"Büropapier",
    u"Büropapier (Strichzeichnung)",
    u"Büropapier (schnell)",
    u"Zeichenfolie",
    u"Gestrichenes Papier",
    u"Schweres Mattpapier",
    u"Fine-Art-Mattpapier",
    u"Leichtes Mattpapier",
};

// Begins with the eight matte-black labels, keeping their positions, and then adds five photo
// papers, thirteen labels in all.
constexpr OptionLabels<kPhotoBlackPaperRows> kPhotoBlackPaperLabels{
    kMatteBlackPaperLabels,
    u"Fotopapier Perlglanz, schwer",
    u"Fotopapier Perlglanz",
    u"Fotopapier Hochglanz",
    u"Fotopapier Seidenglanz",
    u"Fotopapier Seidenmatt",
};

// Sized from kGammaValues, with one label for each value. The numbers use the German decimal
// comma.
constexpr OptionLabels<std::size(kGammaValues)> kGammaLabels{
    u"1,5",
    u"1,8",
    u"2,2",
};

// Two quality labels, one for each entry of kQualityValues.
constexpr OptionLabels<std::size(kQualityValues)> kQualityLabels{
    u"Fotorealistisch",
    u"Leuchtend",
};

// Four cut-method labels, sized from kCutMethodValues.
constexpr OptionLabels<std::size(kCutMethodValues)> kCutMethodLabels{
    u"Standard",
    u"Dünnes Papier",
    u"Dickes Papier, schnell",
    u"Dickes Papier, langsam",
};

// Five platen-gap labels, from automatic to narrow.
constexpr OptionLabels<std::size(kPlatenGapValues)> kPlatenGapLabels{
    u"Automatisch",
    u"Breiter",
    u"Breit",
    u"Standard",
    u"Schmal",
};

// Four eject-roller labels, with automatic first.
constexpr OptionLabels<std::size(kEjectRollerValues)> kEjectRollerLabels{
    u"Automatisch",
    u"Sternrad - Einzelblatt",
    u"Sternrad - Rollenpapier gewölbt",
    u"Keine Walze - Rollenpapier normal",
};
// clang-format on
