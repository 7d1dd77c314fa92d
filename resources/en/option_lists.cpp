/*
 * Tables of the option lists' rows in the build's language. Each closes with a row whose label is
 * empty, so a reader can walk a list without knowing its length. The paper lists carry only
 * labels; the others pair each label with a value that can differ from the row's position.
 */
#include "resources/option_lists.h"

// One row a line, since settings store the row position.
// clang-format off

const OptionLabel kMatteBlackPaperList[] = {
    {u"Office Paper"},
    {u"Office Paper (lines)"},
    {u"Office Paper (fast)"},
    {u"Drafting Film"},
    {u"Coated Paper"},
    {u"Heavy Matte"},
    {u"Fine Art Matte"},
    {u"Light Matte"},
    {u""},
};

const OptionLabel kPhotoBlackPaperList[] = {
    // The matte-black papers first, at the same positions.
    {u"Office Paper"},
    {u"Office Paper (lines)"},
    {u"Office Paper (fast)"},
    {u"Drafting Film"},
    {u"Coated Paper"},
    {u"Heavy Matte"},
    {u"Fine Art Matte"},
    {u"Light Matte"},
    {u"Pearl Photo, heavy"},
    {u"Pearl Photo"},
    {u"Gloss Photo"},
    {u"Half-gloss Photo"},
    {u"Soft-matte Photo"},
    {u""},
};

// The value is the gamma times 100: "1.8" is stored as 180.
const OptionRow kGammaList[] = {
    {u"1.5", 150},
    {u"1.8", 180},
    {u"2.2", 220},
    {u"", 0},
};

// The values skip 1, so Vivid sits at row 1 but carries value 2; position and value must not be
// mixed up here.
const OptionRow kQualityList[] = {
    {u"Photo-realistic", 0},
    {u"Vivid", 2},
    {u"", 0},
};

const OptionRow kCutMethodList[] = {
    {u"Standard", 0},
    {u"Thin Paper", 1},
    {u"Thick Paper, Fast", 2},
    {u"Thick Paper, Slow", 3},
    {u"", 0},
};

// Here each value equals its row position, from Auto at 0 to Narrow at 4.
const OptionRow kPlatenGapList[] = {
    {u"Auto", 0},
    {u"Wider", 1},
    {u"Wide", 2},
    {u"Standard", 3},
    {u"Narrow", 4},
    {u"", 0},
};

const OptionRow kEjectRollerList[] = {
    {u"Auto", 0},
    {u"Starwheel-Sheet", 1},
    {u"Starwheel-Roll Curled", 2},
    {u"No Roller-Roll Normal", 3},
    {u"", 0},
};
// clang-format on
