#include "resources/template_texts.h"

// clang-format off
constexpr PaperConfigTexts kPaperConfigTexts{
    .caption = u"Papierkonfiguration",
    .color_density = u"Farbdichte",
    .drying_time = u"Trocknungszeit pro Kopfdurchgang",
    .drying_time_unit = u"(0,1 s)",
    .paper_feed = u"Papiervorschubkorrektur",
    .paper_feed_unit = u"(0,01 %)",
    .paper_thickness = u"Papierstärke",
    .paper_thickness_unit = u"(0,1 mm)",
    .paper_suction = u"Papieransaugung",
    .suction_scale = u"Standard   -1     -2     -3      -4",
    .cut_method = u"Schneidemethode",
    .platen_gap = u"Walzenabstand",
    .eject_roller = u"Typ der Auswurfwalze",
    .reset_to_defaults = u"Standardwerte",
    .ok = u"OK",
    .cancel = u"Abbrechen",
};
// clang-format on
