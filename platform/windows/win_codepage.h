// Conversion between UTF-16 and the 8-bit Western code page 1252, the one
// code page the plug-in and its printer-output module exchange text in.
#pragma once

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

inline constexpr UINT CP_1252 = 1252;

// Converts `count` UTF-16 code units (-1: up to and with the terminator) to
// code page 1252. A character the code page lacks becomes `default_char`
// ('?' when null) and sets *used_default. With `size` 0 answers the bytes
// needed; otherwise the bytes written, or 0 when they do not fit
// (ERROR_INSUFFICIENT_BUFFER) or the code page is not 1252
// (ERROR_INVALID_PARAMETER).
int WideCharToMultiByte(UINT code_page, DWORD flags, LPCWSTR text, int count, LPSTR buffer,
                        int size, LPCSTR default_char, BOOL* used_default);

// Converts `count` bytes of code page 1252 (-1: up to and with the
// terminator) to UTF-16; answers as WideCharToMultiByte does.
int MultiByteToWideChar(UINT code_page, DWORD flags, LPCSTR text, int count, LPWSTR buffer,
                        int size);

#pragma GCC visibility pop
