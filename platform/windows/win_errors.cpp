/*
 * Keeps a Windows-style last error for each thread, optionally paired with the text a failing call
 * found, and turns error codes into text for FormatMessageW. SetLastError stores a bare code and
 * drops any saved text, while winerrors::SetLastErrorText stores a code and its text together.
 * FormatMessageW prefers the saved text while its code is still the last error. Otherwise it looks
 * the code up in a fixed table.
 */
#include "platform/windows/win_errors.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/windows/last_error_text.h"
#include "platform/windows/utf.h"

namespace {

// Each thread has its own copy, starting at ERROR_SUCCESS, so calls on one thread never see
// another thread's failure.
thread_local DWORD last_error = ERROR_SUCCESS;
// What the call that set the last error found, when it said.
thread_local std::u16string last_error_text;

// One entry of the fixed code-to-text table used by FormatMessageW.
struct SystemText {
  DWORD code;
  std::u16string_view text;
};

// Only these codes have text without a saved one; any other code makes FormatMessageW fail with
// ERROR_MR_MID_NOT_FOUND.
constexpr SystemText kSystemTexts[] = {
    {ERROR_SUCCESS, u"The operation completed successfully."},
    {ERROR_FILE_NOT_FOUND, u"The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, u"The system cannot find the path specified."},
    {ERROR_ACCESS_DENIED, u"Access is denied."},
    {ERROR_INVALID_HANDLE, u"The handle is invalid."},
    {ERROR_NOT_SAME_DEVICE, u"The system cannot move the file to a different disk drive."},
    {ERROR_NO_MORE_FILES, u"There are no more files."},
    {ERROR_WRITE_FAULT, u"The system cannot write to the specified device."},
    {ERROR_READ_FAULT, u"The system cannot read from the specified device."},
    {ERROR_LOCK_VIOLATION,
     u"The process cannot access the file because another process has locked a portion of the "
     u"file."},
    {ERROR_FILE_EXISTS, u"The file exists."},
    {ERROR_INVALID_PARAMETER, u"The parameter is incorrect."},
    {ERROR_DISK_FULL, u"There is not enough space on the disk."},
    {ERROR_INSUFFICIENT_BUFFER, u"The data area passed to a system call is too small."},
    {ERROR_MOD_NOT_FOUND, u"The specified module could not be found."},
    {ERROR_ALREADY_EXISTS, u"Cannot create a file when that file already exists."},
    {ERROR_BAD_FILE_TYPE, u"The file type being saved or retrieved has been blocked."},
    {ERROR_FILENAME_EXCED_RANGE, u"The filename or extension is too long."},
};

}  // namespace

DWORD GetLastError() {
  return last_error;
}

void SetLastError(DWORD error) {
  last_error = error;
  // Clearing keeps an older text from being shown if the same code is later set again without one.
  last_error_text.clear();
}

namespace winerrors {

void SetLastErrorText(DWORD code, std::u16string text) {
  last_error = code;
  last_error_text = std::move(text);
}

// Converts the C library's UTF-8 text for an errno value to UTF-16, e.g. ENOSPC gives "No space
// left on device".
std::u16string ErrnoText(int error) {
  return Utf16FromUtf8(std::strerror(error));
}

}  // namespace winerrors

DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD message_id, DWORD /*language_id*/,
                     LPWSTR buffer, DWORD size, va_list* /*arguments*/) {
  // A failure here calls SetLastError itself, which replaces the caller's last error and drops its
  // saved text.
  if ((flags & ~(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS)) != 0 ||
      (flags & FORMAT_MESSAGE_FROM_SYSTEM) == 0 || source != nullptr || buffer == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::u16string_view text;
  // A saved text is used only while its code is still the last error, so a lookup of any other
  // code falls through to the table.
  if (message_id == last_error && !last_error_text.empty()) {
    text = last_error_text;
  } else {
    for (const SystemText& known : kSystemTexts) {
      if (known.code == message_id) text = known.text;
    }
    if (text.empty()) {
      SetLastError(ERROR_MR_MID_NOT_FOUND);
      return 0;
    }
  }
  // `size` counts characters including the terminator, so "Access is denied." (17 characters)
  // needs a size of at least 18.
  if (size <= text.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  text.copy(buffer, text.size());
  buffer[text.size()] = 0;
  return static_cast<DWORD>(text.size());
}
