// The texts the dialogs of the plug-in's own resources show besides their
// templates, under their string table ids, in the build's language.
#include "resources/dialog_texts.h"

#include <iterator>

#include "resources/dialog_ids.h"
#include "resources/language_resources.h"

const ResourceString kDialogTexts[] = {
    {kTextCustomPropertiesError, kDialogStrings.custom_properties_error.text},
    {kTextDefinitionsIncorrect, kDialogStrings.definitions_incorrect.text},
    {kTextQualityFast, kDialogStrings.quality_fast.text},
    {kTextQualityHigh, kDialogStrings.quality_high.text},
};

const std::size_t kDialogTextCount = std::size(kDialogTexts);
