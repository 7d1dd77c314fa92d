#include "resources/template_texts.h"

// clang-format off
constexpr PaperConfigTexts kPaperConfigTexts{
    .caption = u"Paper Config",
    .color_density = u"Color Density",
    .drying_time = u"Drying Time Per Head Pass",
    .drying_time_unit = u"(0.1sec.)",
    .paper_feed = u"Paper Feed Adjustment",
    .paper_feed_unit = u"(0.01%)",
    .paper_thickness = u"Paper Thickness",
    .paper_thickness_unit = u"(0.1mm)",
    .paper_suction = u"Paper Suction",
    .suction_scale = u"Standard   -1     -2     -3      -4",
    .cut_method = u"Cut Method",
    .platen_gap = u"Platen Gap",
    .eject_roller = u"Eject Roller Type",
    .reset_to_defaults = u"Reset To Defaults",
    .ok = u"OK",
    .cancel = u"Cancel",
};
// clang-format on
