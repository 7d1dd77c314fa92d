#include "resources/module_result_texts.h"
#include "driver/printer_output_records.h"

const ModuleResultRow kModuleResultTexts[5] = {
    {kModuleResultCallOrder, u"Infracción del procedimiento de llamada a la API"},
    {kModuleResultMemoryWrite, u"Error al escribir en la memoria."},
    {kModuleResultBadHandle, u"Se ha usado un identificador incorrecto."},
    {kModuleResultUnknownCause, u"Se ha producido un error. No se puede identificar la causa."},
    {kModuleResultSpooler, u"Error de la cola de impresión"},
};

const WCHAR kModuleOtherErrorText[] = u"Otro error";
