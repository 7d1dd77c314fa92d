#include "resources/drc/drc_texts.h"

// clang-format off
constexpr DrcTexts kDrcTexts{
    .model = u"KQ7D 24-inch large-format inkjet printer",
    .family_info = u"Large-format inkjet printers of the KQ7D family",
    .model_info = u"Roll paper, manual feed and paper tray up to A2 and ANSI C at 360 and 720 dpi",
    .sources = {
        u"Roll Paper",
        u"Save Roll Paper",
        u"Roll Paper Borderless",
        u"Manual Feed",
        u"Paper Tray",
    },
    .resolutions = {
        u"360 dpi, 256 Colors",
        u"360 dpi, 256 Grays",
        u"360 dpi, True Color",
        u"360 dpi, Grayscale",
        u"360 dpi, Monochrome",
        u"720 dpi, 256 Colors",
        u"720 dpi, 256 Grays",
        u"720 dpi, True Color",
        u"720 dpi, Grayscale",
        u"720 dpi, Monochrome",
    },
};
// clang-format on
