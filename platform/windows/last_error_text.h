// Inside the Windows stand-ins: a last error with the text of what the
// failing call found, for FormatMessageW.
#pragma once

#include <string>

#include "platform/windows/win_types.h"

namespace winerrors {

// SetLastError(code), and FormatMessageW answers `text` for it until the
// next SetLastError.
void SetLastErrorText(DWORD code, std::u16string text);

// The errno value's text, as strerror gives it.
std::u16string ErrnoText(int error);

}  // namespace winerrors
