// The labels of the option lists, one a row in the order of the list's table.
#include "resources/option_lists.h"

// clang-format off
constexpr OptionLabels<kMatteBlackPaperRows> kMatteBlackPaperLabels{
    u"Office Paper",
    u"Office Paper (lines)",
    u"Office Paper (fast)",
    u"Drafting Film",
    u"Coated Paper",
    u"Heavy Matte",
    u"Fine Art Matte",
    u"Light Matte",
};

// Starts from the matte-black labels and adds five more, so rows 0 to 7 name the same papers in
// both lists and the photo papers take rows 8 to 12.
constexpr OptionLabels<kPhotoBlackPaperRows> kPhotoBlackPaperLabels{
    kMatteBlackPaperLabels,
    u"Pearl Photo, heavy",
    u"Pearl Photo",
    u"Gloss Photo",
    u"Half-gloss Photo",
    u"Soft-matte Photo",
};

// Sized by its value table, so each label stands at the position of the value it names.
constexpr OptionLabels<std::size(kGammaValues)> kGammaLabels{
    u"1.5",
    u"1.8",
    u"2.2",
};

constexpr OptionLabels<std::size(kQualityValues)> kQualityLabels{
    u"Photo-realistic",
    u"Vivid",
};

// Four labels in the order of kCutMethodValues, from Standard at row 0 to Thick Paper, Slow at row
// 3.
constexpr OptionLabels<std::size(kCutMethodValues)> kCutMethodLabels{
    u"Standard",
    u"Thin Paper",
    u"Thick Paper, Fast",
    u"Thick Paper, Slow",
};

constexpr OptionLabels<std::size(kPlatenGapValues)> kPlatenGapLabels{
    u"Auto",
    u"Wider",
    u"Wide",
    u"Standard",
    u"Narrow",
};

// Auto first, as in kPlatenGapLabels above, so the first row of both lists is the automatic
// choice.
constexpr OptionLabels<std::size(kEjectRollerValues)> kEjectRollerLabels{
    u"Auto",
    u"Starwheel-Sheet",
    u"Starwheel-Roll Curled",
    u"No Roller-Roll Normal",
};
// clang-format on
