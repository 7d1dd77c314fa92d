// The resources of one language build: each language folder defines these,
// and a deliverable links exactly one of them.
#pragma once

#include <vector>

#include "platform/windows/resource_table.h"
#include "resources/text_fields.h"

// Texts 1 to 11, given by each language folder.
struct LanguageStrings {
  RequiredText custom_properties_title;  // text 1, carried and read by nobody
  RequiredText maker_pattern;            // text 2: " - by %s", %s the maker's name
  // Texts 3 to 10, the colour names: white, red, yellow, green, cyan, blue,
  // magenta, black.
  RequiredText colors[8];
  RequiredText other_colors;  // text 11
};
extern const LanguageStrings kLanguageStrings;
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
