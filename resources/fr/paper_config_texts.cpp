#include "resources/template_texts.h"

// clang-format off
constexpr PaperConfigTexts kPaperConfigTexts{
    .caption = u"Configuration du papier",
    .color_density = u"Densité des couleurs",
    .drying_time = u"Temps de séchage par passage",
    .drying_time_unit = u"(0,1 s)",
    .paper_feed = u"Réglage de l'avance papier",
    .paper_feed_unit = u"(0,01 %)",
    .paper_thickness = u"Épaisseur du papier",
    .paper_thickness_unit = u"(0,1 mm)",
    .paper_suction = u"Aspiration du papier",
    .suction_scale = u"Standard   -1     -2     -3      -4",
    .cut_method = u"Méthode de coupe",
    .platen_gap = u"Écart du cylindre",
    .eject_roller = u"Type de rouleau d'éjection",
    .reset_to_defaults = u"Valeurs par défaut",
    .ok = u"OK",
    .cancel = u"Annuler",
};
// clang-format on
