/*
 * Simplified Chinese texts 1 to 11 and this build's language identifier.
 */
#include "resources/language_resources.h"

// 0x0804 has primary language 0x04, Chinese, and sublanguage 2, PRC.
const WORD kLanguageId = 0x0804;

// clang-format off
constexpr LanguageStrings kLanguageStrings{
    .custom_properties_title = u" 驱动程序 - TALVO 出品 : 自定义属性",
    .maker_pattern = u" - %s 出品",
    .colors = {
        u"白色",
        u"红色",
        u"黄色",
        u"绿色",
        u"青色",
        u"蓝色",
        u"洋红色",
        u"黑色",
    },
    .other_colors = u"其他颜色",
};
// clang-format on
