// The resources of one language build: each language folder defines these,
// and a deliverable links exactly one of them.
#pragma once

#include <vector>

#include "platform/windows/resource_table.h"

// Texts 1 to 11 in the build's language.
extern const ResourceString kLanguageStrings[];
extern const std::size_t kLanguageStringCount;
// The language identifier of the build's version information.
extern const WORD kLanguageId;

// Texts 100 to 117, the same English texts in every build.
extern const ResourceString kMessageStrings[];
extern const std::size_t kMessageStringCount;

// Both together, as every resource table of the build carries them.
const std::vector<ResourceString>& BuildStrings();
// The build's \VarFileInfo\Translation entry.
const DWORD* BuildTranslation();

// The dialog templates of the plug-in's own resources, and the texts its
// dialogs show besides them.
extern const DialogTemplate kPluginDialogs[];
extern const std::size_t kPluginDialogCount;
extern const ResourceString kDialogTexts[];
extern const std::size_t kDialogTextCount;
