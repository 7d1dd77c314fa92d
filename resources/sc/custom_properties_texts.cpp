#include "resources/template_texts.h"

// clang-format off
constexpr CustomPropertiesTexts kCustomPropertiesTexts{
    .caption = u"TALVO 自定义属性",
    .print_color_conversion = u"打印颜色转换",
    .apply_color_conversion = u"应用颜色转换",
    .convert_all_to_black = u"全部转换为黑色",
    .substitution = u"替换",
    .original_screen_color = u"原屏幕颜色",
    .print_converted_color = u"打印转换颜色",
    .apply = u"应用",
    .print_settings = u"打印设置",
    .cartridge_option = u"墨盒选项",
    .photo_black = u"照片黑",
    .matte_black = u"哑光黑",
    .paper_type = u"纸张类型",
    .bidirectional = u"双向打印",
    .mode_settings = u"模式设置",
    .quality = u"质量选择：高",
    .paper_config = u"纸张配置...",
    .gamma = u"伽马",
    .import = u"导入...",
    .export_ = u"导出...",
    .ok = u"确定",
    .cancel = u"取消",
    .help = u"帮助",
};
// clang-format on
