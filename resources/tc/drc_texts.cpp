#include "resources/drc/drc_texts.h"

// clang-format off
constexpr DrcTexts kDrcTexts{
    .model = u"KQ7D 24 吋大尺寸噴墨印表機",
    .family_info = u"KQ7D 系列大尺寸噴墨印表機",
    .model_info = u"捲筒紙、手動進紙及紙匣，最大 A2 及 ANSI C，360 及 720 dpi",
    .sources = {
        u"捲筒紙",
        u"省紙捲筒紙",
        u"無邊界捲筒紙",
        u"手動進紙",
        u"紙匣",
    },
    .resolutions = {
        u"360 dpi, 256 色",
        u"360 dpi, 256 階灰階",
        u"360 dpi, 全彩",
        u"360 dpi, 灰階",
        u"360 dpi, 黑白",
        u"720 dpi, 256 色",
        u"720 dpi, 256 階灰階",
        u"720 dpi, 全彩",
        u"720 dpi, 灰階",
        u"720 dpi, 黑白",
    },
};
// clang-format on
