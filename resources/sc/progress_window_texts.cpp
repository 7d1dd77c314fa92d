#include "resources/progress_window.h"

// clang-format off
constexpr ProgressWindowTexts kProgressWindowTexts{
    .caption = u"打印后台处理状态",
    .copies_caption = u"打印后台处理状态（%d 份）",
    .number_of_copies = u"份数",
    .current_page = u"当前页",
};
// clang-format on
