#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"Fehler der benutzerdefinierten Eigenschaften",
    .definitions_incorrect = u"Der Inhalt der Definitionsdatei ist fehlerhaft.\nEs werden die Standardwerte verwendet.",
    .quality_fast = u"Qualität: Schnell",
    .quality_high = u"Qualität: Hoch",
    .export_not_committed = u"Der Export ist erst möglich, wenn die benutzerdefinierten Eigenschaften übernommen wurden.\n\nKlicken Sie auf OK, um die benutzerdefinierten Eigenschaften zu schließen,\nund öffnen Sie sie dann erneut, um zu exportieren.",
    .export_folder_refused = u"Der ausgewählte Ordner kann nicht für den Export verwendet werden.",
    .export_failed = u"Die Definitionsdatei konnte nicht in den ausgewählten Ordner exportiert werden.",
    .import_same_file = u"Die ausgewählte Datei kann nicht importiert werden.",
    .import_wrong_kind = u"Dieser Dateityp kann nicht importiert werden.",
    .import_unreadable = u"Die ausgewählte Datei kann nicht gelesen werden.",
    .import_incorrect = u"Der Inhalt der ausgewählten Datei ist fehlerhaft.",
    .definitions_filter = u"Erweiterte Definitionen (talvo7d.px_)|*.px_||",
    .export_title = u"Ordner auswählen",
    .import_title = u"Zu importierende Datei mit erweiterten Definitionen auswählen",
    .definitions_not_read = u"Die papierbezogenen Einstellungen konnten nicht aus der Definitionsdatei gelesen werden.\nSie wurden nicht gespeichert, und die Datei blieb unverändert.",
    .definitions_not_saved = u"Die papierbezogenen Einstellungen konnten nicht in der Definitionsdatei gespeichert werden.",
    .export_not_saved = u"Export nicht möglich: Die papierbezogenen Einstellungen konnten nicht in der Definitionsdatei gespeichert werden.",
};
// clang-format on
