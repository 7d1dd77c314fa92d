// The progress window's texts without the one-copy text.
#include "resources/progress_window.h"

constexpr ProgressWindowTexts kProgressWindowTexts{
    .caption = u"Print Spool Status",
    .copies_caption = u"Print Spool Status (%d Copies)",
    .number_of_copies = u"Number of Copies",
};
