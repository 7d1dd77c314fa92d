#include "resources/progress_window.h"

// clang-format off
constexpr ProgressWindowTexts kProgressWindowTexts{
    .caption = u"État du spouleur d'impression",
    .copies_caption = u"État du spouleur d'impression (%d exemplaires)",
    .number_of_copies = u"Exemplaires",
    .current_page = u"Page en cours",
};
// clang-format on
