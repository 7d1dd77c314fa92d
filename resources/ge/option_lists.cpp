/*
 * Defines the German option lists that settings index by row position. The paper lists carry
 * labels alone, and each other row pairs a label with a number. An empty row ends every list and
 * is not itself an option.
 */
#include "resources/option_lists.h"

// One row a line, since settings store the row position.
// clang-format off

const OptionLabel kMatteBlackPaperList[] = {
    {u"Büropapier"},
    {u"Büropapier (Linien)"},
    {u"Büropapier (schnell)"},
    {u"Zeichenfolie"},
    {u"Gestrichenes Papier"},
    {u"Schweres Mattpapier"},
    {u"Fine-Art-Mattpapier"},
    {u"Leichtes Mattpapier"},
    {u""},
};

// The first eight rows copy the matte list, so positions 0 to 7 mean the same paper whichever
// black is chosen.
const OptionLabel kPhotoBlackPaperList[] = {
    // The matte-black papers first, at the same positions.
    {u"Büropapier"},
    {u"Büropapier (Linien)"},
    {u"Büropapier (schnell)"},
    {u"Zeichenfolie"},
    {u"Gestrichenes Papier"},
    {u"Schweres Mattpapier"},
    {u"Fine-Art-Mattpapier"},
    {u"Leichtes Mattpapier"},
    {u"Fotopapier Perlglanz, schwer"},
    {u"Fotopapier Perlglanz"},
    {u"Fotopapier Hochglanz"},
    {u"Fotopapier Seidenglanz"},
    {u"Fotopapier Seidenmatt"},
    {u""},
};

// Values are the gamma times 100: row 2, "2,2", gives 220.
const OptionRow kGammaList[] = {
    {u"1,5", 150},
    {u"1,8", 180},
    {u"2,2", 220},
    {u"", 0},
};

// The second row's value is 2, not 1, so the stored position and the value differ here.
const OptionRow kQualityList[] = {
    {u"Fotorealistisch", 0},
    {u"Leuchtend", 2},
    {u"", 0},
};

// Each value equals its row position, 0 to 3.
const OptionRow kCutMethodList[] = {
    {u"Standard", 0},
    {u"Dünnes Papier", 1},
    {u"Dickes Papier, schnell", 2},
    {u"Dickes Papier, langsam", 3},
    {u"", 0},
};

// Each value equals its row position, 0 to 4.
const OptionRow kPlatenGapList[] = {
    {u"Automatisch", 0},
    {u"Breiter", 1},
    {u"Breit", 2},
    {u"Standard", 3},
    {u"Schmal", 4},
    {u"", 0},
};

// Each value equals its row position, 0 to 3.
const OptionRow kEjectRollerList[] = {
    {u"Automatisch", 0},
    {u"Sternrad - Einzelblatt", 1},
    {u"Sternrad - Rollenpapier gewölbt", 2},
    {u"Keine Walze - Rollenpapier normal", 3},
    {u"", 0},
};
// clang-format on
