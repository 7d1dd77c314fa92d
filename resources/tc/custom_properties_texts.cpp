#include "resources/template_texts.h"

// clang-format off
constexpr CustomPropertiesTexts kCustomPropertiesTexts{
    .caption = u"TALVO 自訂內容",
    .print_color_conversion = u"列印色彩轉換",
    .apply_color_conversion = u"套用色彩轉換",
    .convert_all_to_black = u"全部轉換為黑色",
    .substitution = u"取代",
    .original_screen_color = u"原始螢幕色彩",
    .print_converted_color = u"列印轉換色彩",
    .apply = u"套用",
    .print_settings = u"列印設定",
    .cartridge_option = u"墨水匣選項",
    .photo_black = u"相片黑",
    .matte_black = u"消光黑",
    .paper_type = u"紙張類型",
    .bidirectional = u"雙向列印",
    .mode_settings = u"模式設定",
    .quality = u"品質選擇：高",
    .paper_config = u"紙張設定...",
    .gamma = u"Gamma",
    .import = u"匯入...",
    .export_ = u"匯出...",
    .ok = u"確定",
    .cancel = u"取消",
    .help = u"說明",
};
// clang-format on
