/*
 * Turns the thread's last platform error into the system's message for it, or into "error N" when
 * FormatMessageW has no text.
 */
#include "common/last_error_text.h"

#include "platform/windows/win_errors.h"

std::u16string LastErrorText() {
  const DWORD error = GetLastError();
  WCHAR text[512];
  if (FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                     text, sizeof text / sizeof text[0], nullptr) > 0) {
    return text;
  }
  const std::string number = "error " + std::to_string(error);
  return std::u16string(number.begin(), number.end());
}
