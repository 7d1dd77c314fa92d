// The texts the dialogs of the plug-in's own resources show besides their
// templates: message boxes and labels set while they run (English texts).
#include <iterator>

#include "resources/dialog_ids.h"
#include "resources/language_resources.h"

const ResourceString kDialogTexts[] = {
    {kTextCustomPropertiesError, u"Custom Properties Error"},
    {kTextDefinitionsIncorrect,
     u"The contents of the definition file are incorrect.\nDefaults will be used."},
    {kTextQualityFast, u"Quality Selection: Fast"},
    {kTextQualityHigh, u"Quality Selection: High"},
    {kTextExportNotCommitted,
     u"You cannot export until the Custom Properties settings have been set.\n\nPush the OK "
     u"button to close Custom Properties,\nthen re-open Custom Properties to export."},
    {kTextExportFolderRefused, u"The selected folder cannot be used for export."},
    {kTextExportFailed, u"The definition file could not be exported to the selected folder."},
    {kTextImportSameFile, u"You cannot import the selected file."},
    {kTextImportWrongKind, u"You cannot import this kind of file."},
    {kTextImportUnreadable, u"The selected file cannot be read."},
    {kTextImportIncorrect, u"Contents of the selected file are incorrect."},
    {kTextDefinitionsFilter, u"Advanced Definitions (talvo7d.px_)|*.px_||"},
    {kTextExportTitle, u"Select Folder"},
    {kTextImportTitle, u"Select Advanced Definitions File to Import"},
};

const std::size_t kDialogTextCount = std::size(kDialogTexts);
