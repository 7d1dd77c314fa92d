// The texts the dialogs of the plug-in's own resources show besides their
// templates, under their string table ids, in the build's language.
#include "resources/dialog_texts.h"

#include <iterator>

#include "resources/dialog_ids.h"
#include "resources/language_resources.h"

// Maps each string table id of dialog_ids.h to the build language's text in kDialogStrings, in the
// ResourceString form that BuildStrings also uses; there is one row for each id from 200 to 216,
// none skipped.
const ResourceString kDialogTexts[] = {
    {kTextCustomPropertiesError, kDialogStrings.custom_properties_error.text},
    {kTextDefinitionsIncorrect, kDialogStrings.definitions_incorrect.text},
    {kTextQualityFast, kDialogStrings.quality_fast.text},
    {kTextQualityHigh, kDialogStrings.quality_high.text},
    {kTextExportNotCommitted, kDialogStrings.export_not_committed.text},
    {kTextExportFolderRefused, kDialogStrings.export_folder_refused.text},
    {kTextExportFailed, kDialogStrings.export_failed.text},
    {kTextImportSameFile, kDialogStrings.import_same_file.text},
    {kTextImportWrongKind, kDialogStrings.import_wrong_kind.text},
    {kTextImportUnreadable, kDialogStrings.import_unreadable.text},
    {kTextImportIncorrect, kDialogStrings.import_incorrect.text},
    {kTextDefinitionsFilter, kDialogStrings.definitions_filter.text},
    {kTextExportTitle, kDialogStrings.export_title.text},
    {kTextImportTitle, kDialogStrings.import_title.text},
    {kTextDefinitionsNotRead, kDialogStrings.definitions_not_read.text},
    {kTextDefinitionsNotSaved, kDialogStrings.definitions_not_saved.text},
    {kTextExportNotSaved, kDialogStrings.export_not_saved.text},
};

// Counted by std::size, so a row added above is taken in without touching this line.
const std::size_t kDialogTextCount = std::size(kDialogTexts);
