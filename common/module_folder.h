// The folder a file lies in, from its path or from the module loaded from it:
// where the plug-in looks for the files that come beside it.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/windows/win_types.h"

// The length of the folder part of `path`: its drive ("C:") and all up to and
// with its last separator; 0 when it has neither.
std::size_t FolderPartLength(std::u16string_view path);

// The folder part of `path` into `folder` (`size` characters with the
// terminating null). False, with `folder` emptied, when it does not fit.
bool PathFolder(const WCHAR* path, WCHAR* folder, std::size_t size);

// The folder of the file `module` was loaded from (null: the program) into
// `folder`. False, with `folder` emptied, when the module is unknown or its
// whole path does not fit in `size` characters.
bool ModuleFolder(HMODULE module, WCHAR* folder, std::size_t size);
