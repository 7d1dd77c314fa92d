// The texts the dialogs of the plug-in's own resources show besides their
// templates (message boxes, labels set while they run), given by each
// language folder; the string table ids are those of dialog_ids.h.
#pragma once

#include "resources/text_fields.h"

struct DialogStrings {
  RequiredText custom_properties_error;  // the caption of the dialog's messages
  RequiredText definitions_incorrect;    // the advanced-definitions file is damaged
  RequiredText quality_fast;             // the quality label at 360 dpi
  RequiredText quality_high;             // and at any other resolution
  // Export and Import of the advanced definitions.
  RequiredText export_not_committed;   // Export before the settings were confirmed with OK
  RequiredText export_folder_refused;  // the folder of the working copy chosen for export
  RequiredText export_failed;          // the copy could not be written
  RequiredText import_same_file;       // the working copy itself chosen for import
  RequiredText import_wrong_kind;      // a file of another name
  RequiredText import_unreadable;
  RequiredText import_incorrect;    // the file's contents are not valid
  RequiredText definitions_filter;  // of the file dialogs: "description|*.px_||"
  RequiredText export_title;        // of the folder choice
  RequiredText import_title;        // of the file choice
  // OK and the per-paper settings in the definition file.
  RequiredText definitions_not_read;   // the opening could not read the file; it is left
  RequiredText definitions_not_saved;  // the file could not be rewritten
  RequiredText export_not_saved;       // Export after an OK that could not save them
};

extern const DialogStrings kDialogStrings;
