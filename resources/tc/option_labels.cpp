// The labels of the option lists, one a row in the order of the list's table.
#include "resources/option_lists.h"

// clang-format off
constexpr OptionLabels<kMatteBlackPaperRows> kMatteBlackPaperLabels{
    u"辦公用紙",
    u"辦公用紙（線條圖）",
    u"辦公用紙（快速）",
    u"繪圖膠片",
    u"塗佈紙",
    u"厚磅霧面紙",
    u"藝術霧面紙",
    u"輕磅霧面紙",
};

constexpr OptionLabels<kPhotoBlackPaperRows> kPhotoBlackPaperLabels{
    kMatteBlackPaperLabels,
    u"厚磅珍珠面相片紙",
    u"珍珠面相片紙",
    u"光面相片紙",
    u"半光面相片紙",
    u"柔霧面相片紙",
};

constexpr OptionLabels<std::size(kGammaValues)> kGammaLabels{
    u"1.5",
    u"1.8",
    u"2.2",
};

constexpr OptionLabels<std::size(kQualityValues)> kQualityLabels{
    u"相片級",
    u"鮮豔",
};

constexpr OptionLabels<std::size(kCutMethodValues)> kCutMethodLabels{
    u"標準",
    u"薄紙",
    u"厚紙，快速",
    u"厚紙，慢速",
};

constexpr OptionLabels<std::size(kPlatenGapValues)> kPlatenGapLabels{
    u"自動",
    u"更寬",
    u"寬",
    u"標準",
    u"窄",
};

constexpr OptionLabels<std::size(kEjectRollerValues)> kEjectRollerLabels{
    u"自動",
    u"星形輪 - 單張紙",
    u"星形輪 - 捲筒紙（捲曲）",
    u"無滾輪 - 捲筒紙（一般）",
};
// clang-format on
