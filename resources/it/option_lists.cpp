/*
 * Defines the Italian option lists that settings address by row position. The paper lists hold
 * labels only, and the other lists pair each label with a number. Each list ends with an empty
 * row, which no setting should select.
 */
#include "resources/option_lists.h"

// One row a line, since settings store the row position.
// clang-format off

const OptionLabel kMatteBlackPaperList[] = {
    {u"Carta per ufficio"},
    {u"Carta per ufficio (linee)"},
    {u"Carta per ufficio (veloce)"},
    {u"Pellicola da disegno"},
    {u"Carta patinata"},
    {u"Carta opaca pesante"},
    {u"Carta opaca Fine Art"},
    {u"Carta opaca leggera"},
    {u""},
};

// Its first eight rows match the matte list, so switching black cartridges keeps any position
// below 8 on the same paper.
const OptionLabel kPhotoBlackPaperList[] = {
    // The matte-black papers first, at the same positions.
    {u"Carta per ufficio"},
    {u"Carta per ufficio (linee)"},
    {u"Carta per ufficio (veloce)"},
    {u"Pellicola da disegno"},
    {u"Carta patinata"},
    {u"Carta opaca pesante"},
    {u"Carta opaca Fine Art"},
    {u"Carta opaca leggera"},
    {u"Carta fotografica perlata, pesante"},
    {u"Carta fotografica perlata"},
    {u"Carta fotografica lucida"},
    {u"Carta fotografica semilucida"},
    {u"Carta fotografica opaca morbida"},
    {u""},
};

// Values are the gamma times 100: row 0, "1,5", gives 150.
const OptionRow kGammaList[] = {
    {u"1,5", 150},
    {u"1,8", 180},
    {u"2,2", 220},
    {u"", 0},
};

// The values skip 1, so stored position 1 maps to the value 2.
const OptionRow kQualityList[] = {
    {u"Fotorealistico", 0},
    {u"Vivace", 2},
    {u"", 0},
};

// Each value equals its row position, 0 to 3.
const OptionRow kCutMethodList[] = {
    {u"Standard", 0},
    {u"Carta sottile", 1},
    {u"Carta spessa, veloce", 2},
    {u"Carta spessa, lenta", 3},
    {u"", 0},
};

// Each value equals its row position, 0 to 4.
const OptionRow kPlatenGapList[] = {
    {u"Automatico", 0},
    {u"Più ampia", 1},
    {u"Ampia", 2},
    {u"Standard", 3},
    {u"Stretta", 4},
    {u"", 0},
};

// Each value equals its row position, 0 to 3.
const OptionRow kEjectRollerList[] = {
    {u"Automatico", 0},
    {u"Rotella a stella - Foglio", 1},
    {u"Rotella a stella - Rotolo arricciato", 2},
    {u"Senza rullo - Rotolo normale", 3},
    {u"", 0},
};
// clang-format on
