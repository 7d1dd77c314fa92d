// Files opened by Windows-style path.
#pragma once

#include <cstdio>

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

// Opens a file as fopen does; a name that does not exist exactly is matched
// without regard to case. Null when it cannot be opened.
std::FILE* _wfopen(const WCHAR* path, const WCHAR* mode);

#pragma GCC visibility pop
