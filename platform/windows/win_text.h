// Wide-text routines of the C runtime for WCHAR (UTF-16) strings. The checked
// forms never write past the given size: a result that does not fit leaves an
// empty string and answers ERANGE instead of aborting the process.
#pragma once

#include <cstdarg>

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

std::size_t wcslen(const WCHAR* s);
int wcscmp(const WCHAR* a, const WCHAR* b);
const WCHAR* wcsrchr(const WCHAR* s, WCHAR c);
// Compares as wcscmp does after folding both texts to one case, as the file
// system compares names.
int _wcsicmp(const WCHAR* a, const WCHAR* b);
WCHAR* wcsrchr(WCHAR* s, WCHAR c);

errno_t wcscpy_s(WCHAR* dest, std::size_t size, const WCHAR* src);
errno_t wcscat_s(WCHAR* dest, std::size_t size, const WCHAR* src);
errno_t wcsncpy_s(WCHAR* dest, std::size_t size, const WCHAR* src, std::size_t count);

// printf-style formatting of wide text: %s takes a WCHAR string, %c a WCHAR,
// %d/%i an int, %u/%x/%X an unsigned int; flags '-' and '0' and a field width
// are understood. Answers the number of characters written, or -1 (with an
// empty result) when the result does not fit or the format is not understood.
int swprintf_s(WCHAR* buffer, std::size_t size, const WCHAR* format, ...);
int vswprintf_s(WCHAR* buffer, std::size_t size, const WCHAR* format, std::va_list args);

#pragma GCC visibility pop
