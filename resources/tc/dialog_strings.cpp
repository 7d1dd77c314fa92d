#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"自訂內容錯誤",
    .definitions_incorrect = u"定義檔的內容不正確。\n將使用預設值。",
    .quality_fast = u"品質選擇：快速",
    .quality_high = u"品質選擇：高",
};
// clang-format on
