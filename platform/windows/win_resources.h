// String tables and version information of modules.
#pragma once

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

// Copies string `id` of the module into `buffer`, cut to size - 1 characters,
// and answers the count copied; 0 when the module or the string is absent.
// With size 0, `buffer` receives a pointer to the read-only text itself.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size);

DWORD GetFileVersionInfoSizeW(LPCWSTR file_name, DWORD* handle);
BOOL GetFileVersionInfoW(LPCWSTR file_name, DWORD handle, DWORD size, LPVOID data);
// Understands "\VarFileInfo\Translation".
BOOL VerQueryValueW(LPCVOID block, LPCWSTR sub_block, LPVOID* buffer, UINT* length);

#pragma GCC visibility pop
