#include "resources/progress_window.h"

// clang-format off
constexpr ProgressWindowTexts kProgressWindowTexts{
    .caption = u"Stato dello spooler di stampa",
    .copies_caption = u"Stato dello spooler di stampa (%d copie)",
    .number_of_copies = u"Numero copie",
    .current_page = u"Pagina attuale",
};
// clang-format on
