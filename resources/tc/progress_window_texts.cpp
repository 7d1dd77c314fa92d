#include "resources/progress_window.h"

// clang-format off
constexpr ProgressWindowTexts kProgressWindowTexts{
    .caption = u"列印多工緩衝處理狀態",
    .copies_caption = u"列印多工緩衝處理狀態（%d 份）",
    .number_of_copies = u"份數",
    .current_page = u"目前頁面",
};
// clang-format on
