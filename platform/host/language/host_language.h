// The host's user-interface language: the name of the language folder that
// holds the language-dependent files of plug-ins. The host program sets it.
#pragma once

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

const WCHAR* GetLanguage();
void SetLanguage(const WCHAR* folder_name);

#pragma GCC visibility pop
