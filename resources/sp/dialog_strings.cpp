#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"Error de propiedades personalizadas",
    .definitions_incorrect = u"El contenido del archivo de definiciones no es correcto.\nSe utilizarán los valores predeterminados.",
    .quality_fast = u"Calidad: Rápida",
    .quality_high = u"Calidad: Alta",
    .export_not_committed = u"No se puede exportar hasta que se hayan aceptado las propiedades personalizadas.\n\nHaga clic en Aceptar para cerrar las propiedades personalizadas\ny vuelva a abrirlas para exportar.",
    .export_folder_refused = u"La carpeta seleccionada no se puede usar para exportar.",
    .export_failed = u"No se ha podido exportar el archivo de definiciones a la carpeta seleccionada.",
    .import_same_file = u"No se puede importar el archivo seleccionado.",
    .import_wrong_kind = u"No se puede importar este tipo de archivo.",
    .import_unreadable = u"No se puede leer el archivo seleccionado.",
    .import_incorrect = u"El contenido del archivo seleccionado no es correcto.",
    .definitions_filter = u"Definiciones avanzadas (talvo7d.px_)|*.px_||",
    .export_title = u"Seleccionar carpeta",
    .import_title = u"Seleccione el archivo de definiciones avanzadas que desea importar",
    .definitions_not_read = u"No se han podido leer los ajustes por papel del archivo de definiciones.\nNo se han guardado y el archivo se ha dejado como estaba.",
    .definitions_not_saved = u"No se han podido guardar los ajustes por papel en el archivo de definiciones.",
    .export_not_saved = u"No se puede exportar: no se han podido guardar los ajustes por papel en el archivo de definiciones.",
};
// clang-format on
