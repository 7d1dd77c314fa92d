/*
 * Provides the platform's WideCharToMultiByte and MultiByteToWideChar for code page CP_1252 alone.
 * Both share CheckArguments, which also measures a -1 length, and Put, which only counts when size
 * is 0, so a caller can first ask for the length it needs. Bytes 0x80 to 0x9F go through the
 * table; every other byte maps to the code unit of equal value.
 */
#include "platform/windows/win_codepage.h"

#include <algorithm>
#include <iterator>

namespace {

// Bytes 0x80 to 0x9F; the five bytes the code page leaves undefined keep
// their own value, as the platform's conversion does.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t FromByte(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t{byte};
}

// The byte of `unit`; false when the code page has none.
bool ToByte(char16_t unit, unsigned char& byte) {
  // The inverse of FromByte: a unit below 0x80 or from 0xA0 to 0xFF is its own byte; otherwise the
  // table is searched and the found position gives 0x80 plus its index.
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
    byte = static_cast<unsigned char>(unit);
    return true;
  }
  const char16_t* found = std::find(std::begin(kHighControls), std::end(kHighControls), unit);
  if (found == std::end(kHighControls)) return false;
  byte = static_cast<unsigned char>(0x80 + (found - kHighControls));
  return true;
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

// Fails with ERROR_INVALID_PARAMETER on any other code page, a null text, a count below -1, a
// negative size, or a null buffer with a size to fill.
template <typename Unit>
bool CheckArguments(UINT code_page, const Unit* text, int& count, int size, const void* buffer) {
  if (code_page != CP_1252 || text == nullptr || count < -1 || size < 0 ||
      (size > 0 && buffer == nullptr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // -1 means the text ends at a null, and the null is counted: "ab" gives 3, so the output is
  // null-terminated too.
  if (count == -1) {
    count = 0;
    while (text[count] != 0) ++count;
    ++count;
  }
  return true;
}

// Stores `value` at `written` when there is room; false when the buffer is
// full.
template <typename Unit>
bool Put(Unit* buffer, int size, int& written, Unit value) {
  // Once written reaches size, ERROR_INSUFFICIENT_BUFFER stops the conversion.
  if (size > 0) {
    if (written == size) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return false;
    }
    buffer[written] = value;
  }
  ++written;
  return true;
}

}  // namespace

int WideCharToMultiByte(UINT code_page, DWORD, LPCWSTR text, int count, LPSTR buffer, int size,
                        LPCSTR default_char, BOOL* used_default) {
  if (!CheckArguments(code_page, text, count, size, buffer)) return 0;
  // Each unit with no byte becomes the caller's default character, or '?' when none is given;
  // used_default reports whether that happened.
  const char fallback = default_char != nullptr ? *default_char : '?';
  if (used_default != nullptr) *used_default = FALSE;
  int written = 0;
  for (int i = 0; i < count; ++i) {
    unsigned char byte = 0;
    char out = fallback;
    if (ToByte(text[i], byte)) {
      out = static_cast<char>(byte);
    } else {
      if (used_default != nullptr) *used_default = TRUE;
      // A surrogate pair is one character, and one default character.
      if (IsHighSurrogate(text[i]) && i + 1 < count && IsLowSurrogate(text[i + 1])) ++i;
    }
    // A full buffer makes the whole call return 0, though the bytes already put stay in the
    // buffer.
    if (!Put(buffer, size, written, out)) return 0;
  }
  return written;
}

int MultiByteToWideChar(UINT code_page, DWORD, LPCSTR text, int count, LPWSTR buffer, int size) {
  if (!CheckArguments(code_page, text, count, size, buffer)) return 0;
  int written = 0;
  for (int i = 0; i < count; ++i) {
    if (!Put(buffer, size, written, FromByte(static_cast<unsigned char>(text[i])))) return 0;
  }
  return written;
}
