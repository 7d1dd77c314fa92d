#include "resources/progress_window.h"

// clang-format off
constexpr ProgressWindowTexts kProgressWindowTexts{
    .caption = u"Estado de la cola de impresión",
    .copies_caption = u"Estado de la cola de impresión (%d copias)",
    .number_of_copies = u"Copias",
    .current_page = u"Página actual",
};
// clang-format on
