/*
 * Traditional Chinese texts for the language resources, with the language identifier of this
 * build.
 */
#include "resources/language_resources.h"

// 0x0404 is the Windows language identifier for Chinese (Taiwan).
const WORD kLanguageId = 0x0404;

// clang-format off
constexpr LanguageStrings kLanguageStrings{
    .custom_properties_title = u" 驅動程式 - TALVO 出品 : 自訂內容",
    .maker_pattern = u" - %s 出品",
    .colors = {
        u"白色",
        u"紅色",
        u"黃色",
        u"綠色",
        u"青色",
        u"藍色",
        u"洋紅色",
        u"黑色",
    },
    .other_colors = u"其他色彩",
};
// clang-format on
