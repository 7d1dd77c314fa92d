#include "resources/template_texts.h"

// clang-format off
constexpr CustomPropertiesTexts kCustomPropertiesTexts{
    .caption = u"TALVO Benutzerdefinierte Eigenschaften",
    .print_color_conversion = u"Druckfarbenkonvertierung",
    .apply_color_conversion = u"Farben konvertieren",
    .convert_all_to_black = u"Alles in Schwarz",
    .substitution = u"Ersetzung",
    .original_screen_color = u"Bildschirmfarbe",
    .print_converted_color = u"Druckfarbe",
    .apply = u"Aktiv",
    .print_settings = u"Druckeinstellungen",
    .cartridge_option = u"Schwarzpatrone",
    .photo_black = u"Fotoschwarz",
    .matte_black = u"Mattschwarz",
    .paper_type = u"Papiertyp",
    .bidirectional = u"Bidirektional",
    .mode_settings = u"Moduseinstellungen",
    .quality = u"Qualität: Hoch",
    .paper_config = u"Papier-Konfig...",
    .gamma = u"Gamma",
    .import = u"Import...",
    .export_ = u"Export...",
    .ok = u"OK",
    .cancel = u"Abbrechen",
    .help = u"Hilfe",
};
// clang-format on
