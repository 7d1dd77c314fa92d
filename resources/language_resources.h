// The resources of one language build: each language folder defines these,
// and a deliverable links exactly one of them.
#pragma once

#include "platform/windows/resource_table.h"

// Texts 1 to 11 in the build's language.
extern const ResourceString kLanguageStrings[];
extern const std::size_t kLanguageStringCount;
// The language identifier of the build's version information.
extern const WORD kLanguageId;

// Texts 100 to 117, the same English texts in every build.
extern const ResourceString kMessageStrings[];
extern const std::size_t kMessageStringCount;
