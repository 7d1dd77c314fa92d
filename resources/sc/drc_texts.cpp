#include "resources/drc/drc_texts.h"

// clang-format off
constexpr DrcTexts kDrcTexts{
    .model = u"KQ7D 24 英寸大幅面喷墨打印机",
    .family_info = u"KQ7D 系列大幅面喷墨打印机",
    .model_info = u"卷筒纸、手动进纸和纸盒，最大 A2 和 ANSI C，360 和 720 dpi",
    .sources = {
        u"卷筒纸",
        u"节纸卷筒纸",
        u"无边距卷筒纸",
        u"手动进纸",
        u"纸盒",
    },
    .resolutions = {
        u"360 dpi, 256 色",
        u"360 dpi, 256 级灰度",
        u"360 dpi, 真彩色",
        u"360 dpi, 灰度",
        u"360 dpi, 黑白",
        u"720 dpi, 256 色",
        u"720 dpi, 256 级灰度",
        u"720 dpi, 真彩色",
        u"720 dpi, 灰度",
        u"720 dpi, 黑白",
    },
};
// clang-format on
