// The labels of the option lists, one a row in the order of the list's table.
#include "resources/option_lists.h"

// clang-format off
constexpr OptionLabels<kMatteBlackPaperRows> kMatteBlackPaperLabels{
    u"办公用纸",
    u"办公用纸（线条图）",
    u"办公用纸（快速）",
    u"绘图胶片",
    u"涂布纸",
    u"厚哑光纸",
    u"艺术哑光纸",
    u"轻质哑光纸",
};

constexpr OptionLabels<kPhotoBlackPaperRows> kPhotoBlackPaperLabels{
    kMatteBlackPaperLabels,
    u"厚珍珠面照片纸",
    u"珍珠面照片纸",
    u"光面照片纸",
    u"半光面照片纸",
    u"柔哑光照片纸",
};

constexpr OptionLabels<std::size(kGammaValues)> kGammaLabels{
    u"1.5",
    u"1.8",
    u"2.2",
};

constexpr OptionLabels<std::size(kQualityValues)> kQualityLabels{
    u"照片级",
    u"鲜艳",
};

constexpr OptionLabels<std::size(kCutMethodValues)> kCutMethodLabels{
    u"标准",
    u"薄纸",
    u"厚纸，快速",
    u"厚纸，慢速",
};

constexpr OptionLabels<std::size(kPlatenGapValues)> kPlatenGapLabels{
    u"自动",
    u"更宽",
    u"宽",
    u"标准",
    u"窄",
};

constexpr OptionLabels<std::size(kEjectRollerValues)> kEjectRollerLabels{
    u"自动",
    u"星形轮 - 单张纸",
    u"星形轮 - 卷筒纸（卷曲）",
    u"无滚轮 - 卷筒纸（正常）",
};
// clang-format on
