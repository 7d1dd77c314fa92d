/*
 * Simplified Chinese option lists, each ended by an empty row. The paper lists hold labels only;
 * the others pair each label with the value the printer receives.
 */
#include "resources/option_lists.h"

// One row a line, since settings store the row position.
// clang-format off

const OptionLabel kMatteBlackPaperList[] = {
    {u"办公用纸"},
    {u"办公用纸（线条）"},
    {u"办公用纸（快速）"},
    {u"绘图胶片"},
    {u"涂层纸"},
    {u"厚哑光纸"},
    {u"美术哑光纸"},
    {u"轻质哑光纸"},
    {u""},
};

// 13 rows plus the empty end row, matching kPhotoBlackPaperRows.
const OptionLabel kPhotoBlackPaperList[] = {
    // The matte-black papers first, at the same positions.
    {u"办公用纸"},
    {u"办公用纸（线条）"},
    {u"办公用纸（快速）"},
    {u"绘图胶片"},
    {u"涂层纸"},
    {u"厚哑光纸"},
    {u"美术哑光纸"},
    {u"轻质哑光纸"},
    {u"厚珍珠面照片纸"},
    {u"珍珠面照片纸"},
    {u"光面照片纸"},
    {u"半光面照片纸"},
    {u"柔哑光照片纸"},
    {u""},
};

// The values match kGammaValues row for row, so row 1, labelled 1.8, sends 180.
const OptionRow kGammaList[] = {
    {u"1.5", 150},
    {u"1.8", 180},
    {u"2.2", 220},
    {u"", 0},
};

// The quality values skip 1: row 0 sends 0 and row 1 sends 2, as in kQualityValues.
const OptionRow kQualityList[] = {
    {u"照片写实", 0},
    {u"鲜艳", 2},
    {u"", 0},
};

const OptionRow kCutMethodList[] = {
    {u"标准", 0},
    {u"薄纸", 1},
    {u"厚纸，快速", 2},
    {u"厚纸，慢速", 3},
    {u"", 0},
};

const OptionRow kPlatenGapList[] = {
    {u"自动", 0},
    {u"更宽", 1},
    {u"宽", 2},
    {u"标准", 3},
    {u"窄", 4},
    {u"", 0},
};

// Four rows plus the end row, with values 0 to 3 as in kEjectRollerValues.
const OptionRow kEjectRollerList[] = {
    {u"自动", 0},
    {u"星形轮 - 单张纸", 1},
    {u"星形轮 - 卷筒纸（卷曲）", 2},
    {u"无滚轮 - 卷筒纸（正常）", 3},
    {u"", 0},
};
// clang-format on
