#include "resources/template_texts.h"

// clang-format off
constexpr CustomPropertiesTexts kCustomPropertiesTexts{
    .caption = u"Propiedades personalizadas de TALVO",
    .print_color_conversion = u"Conversión de colores de impresión",
    .apply_color_conversion = u"Convertir colores",
    .convert_all_to_black = u"Todo a negro",
    .substitution = u"Sustitución",
    .original_screen_color = u"Color en pantalla",
    .print_converted_color = u"Color impreso",
    .apply = u"Aplicar",
    .print_settings = u"Ajustes de impresión",
    .cartridge_option = u"Cartucho de negro",
    .photo_black = u"Negro foto",
    .matte_black = u"Negro mate",
    .paper_type = u"Tipo papel",
    .bidirectional = u"Bidireccional",
    .mode_settings = u"Ajustes de modo",
    .quality = u"Calidad: Alta",
    .paper_config = u"Config. papel...",
    .gamma = u"Gamma",
    .import = u"Importar...",
    .export_ = u"Exportar...",
    .ok = u"Aceptar",
    .cancel = u"Cancelar",
    .help = u"Ayuda",
};
// clang-format on
