#include "resources/progress_window.h"

// clang-format off
constexpr ProgressWindowTexts kProgressWindowTexts{
    .caption = u"Druckspooler-Status",
    .copies_caption = u"Druckspooler-Status (%d Exemplare)",
    .number_of_copies = u"Exemplare",
    .current_page = u"Aktuelle Seite",
};
// clang-format on
