#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"自定义属性错误",
    .definitions_incorrect = u"定义文件的内容不正确。\n将使用默认值。",
    .quality_fast = u"质量选择：快速",
    .quality_high = u"质量选择：高",
};
// clang-format on
