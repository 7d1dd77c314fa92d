// What the last failed platform call found, in words, for a message that
// names the file before it.
#pragma once

#include <string>

// FormatMessageW's text of GetLastError() ("No space left on device");
// "error N" when the system has none.
std::u16string LastErrorText();
