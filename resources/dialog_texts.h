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
};

extern const DialogStrings kDialogStrings;
