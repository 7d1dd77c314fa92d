#include "resources/template_texts.h"

// clang-format off
constexpr CustomPropertiesTexts kCustomPropertiesTexts{
    .caption = u"Proprietà personalizzate TALVO",
    .print_color_conversion = u"Conversione colori di stampa",
    .apply_color_conversion = u"Converti colori",
    .convert_all_to_black = u"Tutto in nero",
    .substitution = u"Sostituzione",
    .original_screen_color = u"Colore a schermo",
    .print_converted_color = u"Colore di stampa",
    .apply = u"Applica",
    .print_settings = u"Impostazioni di stampa",
    .cartridge_option = u"Cartuccia del nero",
    .photo_black = u"Nero foto",
    .matte_black = u"Nero opaco",
    .paper_type = u"Tipo carta",
    .bidirectional = u"Bidirezionale",
    .mode_settings = u"Modalità",
    .quality = u"Qualità: Alta",
    .paper_config = u"Config. carta...",
    .gamma = u"Gamma",
    .import = u"Importa...",
    .export_ = u"Esporta...",
    .ok = u"OK",
    .cancel = u"Annulla",
    .help = u"Guida",
};
// clang-format on
