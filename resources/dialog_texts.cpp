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
};

const std::size_t kDialogTextCount = std::size(kDialogTexts);
