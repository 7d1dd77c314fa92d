// The host's user-interface language (the name of the language folder that
// holds the language-dependent files of plug-ins; the host program sets it)
// and its HTML help.
#pragma once

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

const WCHAR* GetLanguage();
void SetLanguage(const WCHAR* folder_name);

// The folder beside a plug-in built for `host_interface` that holds its
// language-dependent files: the language's. Null for interface 10, whose
// hosts have no language folders and keep those files beside the plug-in.
const WCHAR* GetLanguageFolder(int host_interface);

inline constexpr UINT HH_DISPLAY_TOPIC = 0;

// Shows a topic of an HTML help file in the help window (command
// HH_DISPLAY_TOPIC). FALSE, showing nothing, for another command or without
// a help file.
BOOL _DoHtmlHelp(const WCHAR* help_file, const WCHAR* topic, UINT command);

#pragma GCC visibility pop
