#include "resources/progress_window.h"

// clang-format off
constexpr ProgressWindowTexts kProgressWindowTexts{
    .caption = u"Print Spool Status",
    .copies_caption = u"Print Spool Status (%d Copies)",
    .number_of_copies = u"Number of Copies",
    .current_page = u"Current Page",
};
// clang-format on
