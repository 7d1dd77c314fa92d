/*
 * Traditional Chinese option tables, laid out row for row like the Spanish ones: the same row
 * counts, the same values and the same closing empty row, so only the shown labels differ.
 */
#include "resources/option_lists.h"

// One row a line, since settings store the row position.
// clang-format off

const OptionLabel kMatteBlackPaperList[] = {
    {u"辦公用紙"},
    {u"辦公用紙（線條）"},
    {u"辦公用紙（快速）"},
    {u"繪圖膠片"},
    {u"塗佈紙"},
    {u"厚磅霧面紙"},
    {u"美術霧面紙"},
    {u"輕磅霧面紙"},
    {u""},
};

// Rows 0 to 7 repeat kMatteBlackPaperList, so the two lists must be edited together.
const OptionLabel kPhotoBlackPaperList[] = {
    // The matte-black papers first, at the same positions.
    {u"辦公用紙"},
    {u"辦公用紙（線條）"},
    {u"辦公用紙（快速）"},
    {u"繪圖膠片"},
    {u"塗佈紙"},
    {u"厚磅霧面紙"},
    {u"美術霧面紙"},
    {u"輕磅霧面紙"},
    {u"厚磅珍珠面相片紙"},
    {u"珍珠面相片紙"},
    {u"光面相片紙"},
    {u"半光面相片紙"},
    {u"柔霧面相片紙"},
    {u""},
};

// The values match the Spanish table. Only the decimal mark in the labels differs, a point here
// against a comma there.
const OptionRow kGammaList[] = {
    {u"1.5", 150},
    {u"1.8", 180},
    {u"2.2", 220},
    {u"", 0},
};

// The values stay 0 and 2 as in the Spanish table, whatever the label says.
const OptionRow kQualityList[] = {
    {u"相片寫實", 0},
    {u"鮮豔", 2},
    {u"", 0},
};

const OptionRow kCutMethodList[] = {
    {u"標準", 0},
    {u"薄紙", 1},
    {u"厚紙，快速", 2},
    {u"厚紙，慢速", 3},
    {u"", 0},
};

const OptionRow kPlatenGapList[] = {
    {u"自動", 0},
    {u"更寬", 1},
    {u"寬", 2},
    {u"標準", 3},
    {u"窄", 4},
    {u"", 0},
};

const OptionRow kEjectRollerList[] = {
    {u"自動", 0},
    {u"星形輪 - 單張紙", 1},
    {u"星形輪 - 捲筒紙（捲曲）", 2},
    {u"無滾輪 - 捲筒紙（一般）", 3},
    {u"", 0},
};
// clang-format on
