#include "resources/module_result_texts.h"

// clang-format off
constexpr ModuleResultTexts kModuleResultTexts{
    .call_order = u"Infracción del procedimiento de llamada a la API",
    .memory_write = u"Error al escribir en la memoria.",
    .bad_handle = u"Se ha usado un identificador incorrecto.",
    .unknown_cause = u"Se ha producido un error. No se puede identificar la causa.",
    .spooler = u"Error de la cola de impresión",
    .other = u"Otro error",
};
// clang-format on
