#include "resources/template_texts.h"

// clang-format off
constexpr PaperConfigTexts kPaperConfigTexts{
    .caption = u"Configuración del papel",
    .color_density = u"Densidad del color",
    .drying_time = u"Tiempo de secado por pasada",
    .drying_time_unit = u"(0,1 s)",
    .paper_feed = u"Ajuste de alimentación del papel",
    .paper_feed_unit = u"(0,01 %)",
    .paper_thickness = u"Grosor del papel",
    .paper_thickness_unit = u"(0,1 mm)",
    .paper_suction = u"Succión del papel",
    .suction_scale = u"Estándar   -1     -2     -3      -4",
    .cut_method = u"Método de corte",
    .platen_gap = u"Separación del rodillo",
    .eject_roller = u"Tipo de rodillo de expulsión",
    .reset_to_defaults = u"Valores predeterminados",
    .ok = u"Aceptar",
    .cancel = u"Cancelar",
};
// clang-format on
