/*
 * Defines the French option lists that settings pick from by row position. The paper lists hold
 * labels only, and the other lists pair each label with a number. Every list closes with an empty
 * row, which takes no position of its own.
 */
#include "resources/option_lists.h"

// One row a line, since settings store the row position.
// clang-format off

const OptionLabel kMatteBlackPaperList[] = {
    {u"Papier bureautique"},
    {u"Papier bureautique (traits)"},
    {u"Papier bureautique (rapide)"},
    {u"Film à dessin"},
    {u"Papier couché"},
    {u"Papier mat épais"},
    {u"Papier mat Beaux-Arts"},
    {u"Papier mat léger"},
    {u""},
};

// The first eight rows repeat the matte list, so any stored position below 8 names the same paper
// in both lists.
const OptionLabel kPhotoBlackPaperList[] = {
    // The matte-black papers first, at the same positions.
    {u"Papier bureautique"},
    {u"Papier bureautique (traits)"},
    {u"Papier bureautique (rapide)"},
    {u"Film à dessin"},
    {u"Papier couché"},
    {u"Papier mat épais"},
    {u"Papier mat Beaux-Arts"},
    {u"Papier mat léger"},
    {u"Papier photo perlé épais"},
    {u"Papier photo perlé"},
    {u"Papier photo brillant"},
    {u"Papier photo semi-brillant"},
    {u"Papier photo mat doux"},
    {u""},
};

// Each value is the gamma times 100: row 1, "1,8", gives 180.
const OptionRow kGammaList[] = {
    {u"1,5", 150},
    {u"1,8", 180},
    {u"2,2", 220},
    {u"", 0},
};

// The values skip 1, so a stored position of 1 yields the value 2.
const OptionRow kQualityList[] = {
    {u"Photoréaliste", 0},
    {u"Éclatant", 2},
    {u"", 0},
};

// Each value equals its row position, 0 to 3.
const OptionRow kCutMethodList[] = {
    {u"Standard", 0},
    {u"Papier fin", 1},
    {u"Papier épais, rapide", 2},
    {u"Papier épais, lent", 3},
    {u"", 0},
};

// Each value equals its row position, 0 to 4.
const OptionRow kPlatenGapList[] = {
    {u"Automatique", 0},
    {u"Plus large", 1},
    {u"Large", 2},
    {u"Standard", 3},
    {u"Étroit", 4},
    {u"", 0},
};

// Each value equals its row position, 0 to 3.
const OptionRow kEjectRollerList[] = {
    {u"Automatique", 0},
    {u"Roue étoilée - Feuille", 1},
    {u"Roue étoilée - Rouleau recourbé", 2},
    {u"Sans galet - Rouleau normal", 3},
    {u"", 0},
};
// clang-format on
