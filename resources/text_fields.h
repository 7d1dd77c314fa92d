// Texts of a language build, checked when the build compiles them: a text
// that does not fit its field, or a text that is missing, stops the build
// rather than being cut or left empty when it runs.
#pragma once

#include <cstddef>

#include "platform/windows/win_types.h"

// Labels and names live in fields of this many UTF-16 code units, the
// terminator included (at most 59 characters).
inline constexpr std::size_t kTextFieldLength = 60;

// Copies `text` (N code units with its terminator) into `field`.
template <std::size_t N>
consteval void FillField(WCHAR (&field)[kTextFieldLength], const WCHAR (&text)[N]) {
  static_assert(N <= kTextFieldLength, "a text does not fit its field of 60 UTF-16 code units");
  static_assert(N > 1, "a text of a list may not be empty: the empty row ends the list");
  for (std::size_t i = 0; i < N; ++i) field[i] = text[i];
}

// A name that the plug-in compares or copies into a field of
// kTextFieldLength units; it is held where it was written.
struct FieldName {
  template <std::size_t N>
  consteval FieldName(const WCHAR (&name)[N]) : text(name) {
    static_assert(N <= kTextFieldLength, "a name does not fit its field of 60 UTF-16 code units");
    static_assert(N > 1, "a name may not be empty");
  }
  const WCHAR* text;
};

// A text that a language build must give (a dialog's caption or control
// text, a text of its DRC file): a structure of them cannot be written with
// one left out.
struct RequiredText {
  template <std::size_t N>
  consteval RequiredText(const WCHAR (&given)[N]) : text(given) {
    static_assert(N > 1, "a required text may not be empty");
  }
  const WCHAR* text;
};
