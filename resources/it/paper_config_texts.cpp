#include "resources/template_texts.h"

// clang-format off
constexpr PaperConfigTexts kPaperConfigTexts{
    .caption = u"Configurazione carta",
    .color_density = u"Densità colore",
    .drying_time = u"Tempo di asciugatura per passata",
    .drying_time_unit = u"(0,1 s)",
    .paper_feed = u"Regolazione alimentazione carta",
    .paper_feed_unit = u"(0,01%)",
    .paper_thickness = u"Spessore carta",
    .paper_thickness_unit = u"(0,1 mm)",
    .paper_suction = u"Aspirazione carta",
    .suction_scale = u"Standard   -1     -2     -3      -4",
    .cut_method = u"Metodo di taglio",
    .platen_gap = u"Distanza testina",
    .eject_roller = u"Tipo di rullo di espulsione",
    .reset_to_defaults = u"Valori predefiniti",
    .ok = u"OK",
    .cancel = u"Annulla",
};
// clang-format on
