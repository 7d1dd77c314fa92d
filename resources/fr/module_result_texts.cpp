#include "resources/module_result_texts.h"
#include "driver/printer_output_records.h"

const ModuleResultRow kModuleResultTexts[5] = {
    {kModuleResultCallOrder, u"Violation de la procédure d'appel de l'API"},
    {kModuleResultMemoryWrite, u"Échec de l'écriture en mémoire."},
    {kModuleResultBadHandle, u"Descripteur incorrect utilisé."},
    {kModuleResultUnknownCause,
     u"Une erreur s'est produite. La cause ne peut pas être identifiée."},
    {kModuleResultSpooler, u"Erreur du spouleur"},
};

const WCHAR kModuleOtherErrorText[] = u"Autre erreur";
