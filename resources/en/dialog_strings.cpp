#include "resources/dialog_texts.h"

// clang-format off
constexpr DialogStrings kDialogStrings{
    .custom_properties_error = u"Custom Properties Error",
    .definitions_incorrect = u"The contents of the definition file are incorrect.\nDefaults will be used.",
    .quality_fast = u"Quality Selection: Fast",
    .quality_high = u"Quality Selection: High",
    .export_not_committed = u"You cannot export until the Custom Properties settings have been set.\n\nPush the OK button to close Custom Properties,\nthen re-open Custom Properties to export.",
    .export_folder_refused = u"The selected folder cannot be used for export.",
    .export_failed = u"The definition file could not be exported to the selected folder.",
    .import_same_file = u"You cannot import the selected file.",
    .import_wrong_kind = u"You cannot import this kind of file.",
    .import_unreadable = u"The selected file cannot be read.",
    .import_incorrect = u"Contents of the selected file are incorrect.",
    .definitions_filter = u"Advanced Definitions (talvo7d.px_)|*.px_||",
    .export_title = u"Select Folder",
    .import_title = u"Select Advanced Definitions File to Import",
    .definitions_not_read = u"The per-paper settings could not be read from the definition file.\nThey were not saved, and the file was left as it is.",
    .definitions_not_saved = u"The per-paper settings could not be saved in the definition file.",
    .export_not_saved = u"You cannot export: the per-paper settings could not be saved in the definition file.",
};
// clang-format on
