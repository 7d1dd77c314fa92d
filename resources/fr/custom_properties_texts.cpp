#include "resources/template_texts.h"

// clang-format off
constexpr CustomPropertiesTexts kCustomPropertiesTexts{
    .caption = u"Propriétés personnalisées TALVO",
    .print_color_conversion = u"Conversion des couleurs d'impression",
    .apply_color_conversion = u"Convertir les couleurs",
    .convert_all_to_black = u"Tout convertir en noir",
    .substitution = u"Substitution",
    .original_screen_color = u"Couleur à l'écran",
    .print_converted_color = u"Couleur imprimée",
    .apply = u"Appliquer",
    .print_settings = u"Paramètres d'impression",
    .cartridge_option = u"Cartouche de noir",
    .photo_black = u"Noir photo",
    .matte_black = u"Noir mat",
    .paper_type = u"Support",
    .bidirectional = u"Bidirectionnelle",
    .mode_settings = u"Mode d'impression",
    .quality = u"Qualité : Élevée",
    .paper_config = u"Config. papier...",
    .gamma = u"Gamma",
    .import = u"Importer...",
    .export_ = u"Exporter...",
    .ok = u"OK",
    .cancel = u"Annuler",
    .help = u"Aide",
};
// clang-format on
