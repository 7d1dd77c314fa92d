#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"Errore delle proprietà personalizzate",
    .definitions_incorrect = u"Il contenuto del file di definizioni non è corretto.\nVerranno utilizzati i valori predefiniti.",
    .quality_fast = u"Qualità: Veloce",
    .quality_high = u"Qualità: Alta",
    .export_not_committed = u"Non è possibile esportare finché le proprietà personalizzate non sono state confermate.\n\nFare clic su OK per chiudere le proprietà personalizzate,\nquindi riaprirle per esportare.",
    .export_folder_refused = u"La cartella selezionata non può essere utilizzata per l'esportazione.",
    .export_failed = u"Impossibile esportare il file di definizioni nella cartella selezionata.",
    .import_same_file = u"Impossibile importare il file selezionato.",
    .import_wrong_kind = u"Impossibile importare questo tipo di file.",
    .import_unreadable = u"Impossibile leggere il file selezionato.",
    .import_incorrect = u"Il contenuto del file selezionato non è corretto.",
    .definitions_filter = u"Definizioni avanzate (talvo7d.px_)|*.px_||",
    .export_title = u"Seleziona cartella",
    .import_title = u"Seleziona il file di definizioni avanzate da importare",
    .definitions_not_read = u"Impossibile leggere le impostazioni per carta dal file di definizioni.\nNon sono state salvate e il file è rimasto invariato.",
    .definitions_not_saved = u"Impossibile salvare le impostazioni per carta nel file di definizioni.",
    .export_not_saved = u"Impossibile esportare: non è stato possibile salvare le impostazioni per carta nel file di definizioni.",
};
// clang-format on
