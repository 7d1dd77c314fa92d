// The texts of the system's error codes.
#pragma once

#include <cstdarg>

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

inline constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
inline constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;

inline constexpr DWORD ERROR_MR_MID_NOT_FOUND = 317;

// The text of `message_id` into `buffer` (FORMAT_MESSAGE_FROM_SYSTEM, with or
// without FORMAT_MESSAGE_IGNORE_INSERTS; no other source, no inserts, any
// language). When the code is this thread's last error and a file call set
// it, the text is what that call found, said after its subject and a colon
// ("No space left on device", "owned by another user"); the temporary-folder
// query names its folder too, since the caller has no path to put before it.
// Answers the length of the text without the terminator; 0, with the last
// error set, for an unknown code or a buffer too small.
DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD message_id, DWORD language_id,
                     LPWSTR buffer, DWORD size, va_list* arguments);

#pragma GCC visibility pop
