#include "resources/template_texts.h"

// clang-format off
constexpr CustomPropertiesTexts kCustomPropertiesTexts{
    .caption = u"TALVO Custom Properties",
    .print_color_conversion = u"Print Color Conversion",
    .apply_color_conversion = u"Apply Color Conversion",
    .convert_all_to_black = u"Convert all to black",
    .substitution = u"Substitution",
    .original_screen_color = u"Original Screen Color",
    .print_converted_color = u"Print Converted Color",
    .apply = u"Apply",
    .print_settings = u"Print settings",
    .cartridge_option = u"Cartridge Option",
    .photo_black = u"Photo Black",
    .matte_black = u"Matte Black",
    .paper_type = u"Paper Type",
    .bidirectional = u"Bidirectional Printing",
    .mode_settings = u"Mode Settings",
    .quality = u"Quality Selection; High",
    .paper_config = u"Paper Config...",
    .gamma = u"Gamma",
    .import = u"Import...",
    .export_ = u"Export...",
    .ok = u"OK",
    .cancel = u"Cancel",
    .help = u"Help",
};
// clang-format on
