// Conversion between the UTF-16 text of the platform and UTF-8, used where the
// layer meets the operating system.
#pragma once

#include <string>
#include <string_view>

#pragma GCC visibility push(default)

std::string Utf8FromUtf16(std::u16string_view text);
std::u16string Utf16FromUtf8(std::string_view text);

#pragma GCC visibility pop
