#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"Erreur des propriétés personnalisées",
    .definitions_incorrect = u"Le contenu du fichier de définitions est incorrect.\nLes valeurs par défaut seront utilisées.",
    .quality_fast = u"Qualité : Rapide",
    .quality_high = u"Qualité : Élevée",
    .export_not_committed = u"Vous ne pouvez pas exporter tant que les propriétés personnalisées n'ont pas été validées.\n\nCliquez sur OK pour fermer les propriétés personnalisées,\npuis rouvrez-les pour exporter.",
    .export_folder_refused = u"Le dossier sélectionné ne peut pas être utilisé pour l'exportation.",
    .export_failed = u"Le fichier de définitions n'a pas pu être exporté dans le dossier sélectionné.",
    .import_same_file = u"Vous ne pouvez pas importer le fichier sélectionné.",
    .import_wrong_kind = u"Vous ne pouvez pas importer ce type de fichier.",
    .import_unreadable = u"Le fichier sélectionné ne peut pas être lu.",
    .import_incorrect = u"Le contenu du fichier sélectionné est incorrect.",
    .definitions_filter = u"Définitions avancées (talvo7d.px_)|*.px_||",
    .export_title = u"Sélectionner un dossier",
    .import_title = u"Sélectionner le fichier de définitions avancées à importer",
    .definitions_not_read = u"Les réglages par papier n'ont pas pu être lus dans le fichier de définitions.\nIls n'ont pas été enregistrés et le fichier a été laissé tel quel.",
    .definitions_not_saved = u"Les réglages par papier n'ont pas pu être enregistrés dans le fichier de définitions.",
    .export_not_saved = u"Vous ne pouvez pas exporter : les réglages par papier n'ont pas pu être enregistrés dans le fichier de définitions.",
};
// clang-format on
