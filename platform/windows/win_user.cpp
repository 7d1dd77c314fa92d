/*
 * Routes message boxes, colour picks and help requests to the process-wide User installed by
 * SetUser. When no User is installed, it prints to standard error and answers with the default.
 * Every request first paints the windows waiting to be painted, so whoever answers sees them
 * current.
 */
#include "platform/windows/win_user.h"

#include <cstdio>

#include "platform/windows/utf.h"
#include "platform/windows/window_object.h"

namespace {
// This file does not own the User. SetUser hands back the one it replaces, so a caller can put it
// back later.
User* current_user = nullptr;
}

User::~User() = default;

void User::run_dialog(DialogOnScreen& /*dialog*/) {}

// Returning the start index is what ShowColorPicker treats as "nothing new picked".
int User::answer_color_picker(const ColorPickerRequest& request) {
  return request.start_index;
}

std::optional<std::u16string> User::answer_file_dialog(const FileDialogRequest& /*request*/) {
  return std::nullopt;
}

void User::watch_progress(HWND /*bar*/) {}

void User::see_help(const HelpRequest& /*request*/) {}

User* SetUser(User* user) {
  User* previous = current_user;
  current_user = user;
  return previous;
}

User* GetUser() {
  return current_user;
}

int DefaultMessageBoxButton(UINT type) {
  // Rows are indexed by the MB_ type and columns by the default-button number. For example,
  // MB_YESNO | MB_DEFBUTTON2 is 0x104: kind 4 and which 1 give IDNO.
  static constexpr int kButtons[][3] = {
      {IDOK, IDOK, IDOK},      {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL},
  };
  const UINT kind = type & MB_TYPEMASK;
  const UINT which = (type & MB_DEFMASK) >> 8;
  // An unlisted type, or a default button past the third, answers IDOK.
  if (kind >= std::size(kButtons) || which > 2) return IDOK;
  return kButtons[kind][which];
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  // A null text becomes empty and a null caption becomes "Error". The request then holds its own
  // copies of both strings.
  MessageBoxRequest request{owner, text != nullptr ? text : u"",
                            caption != nullptr ? caption : u"Error", type};
  winwindow::PaintPending();  // the box's own loop paints what waits
  if (current_user != nullptr) return current_user->answer_message_box(request);
  std::fprintf(stderr, "[%s] %s\n", Utf8FromUtf16(request.caption).c_str(),
               Utf8FromUtf16(request.text).c_str());
  return DefaultMessageBoxButton(type);
}

int ShowColorPicker(const ColorPickerRequest& request) {
  winwindow::PaintPending();
  return current_user != nullptr ? current_user->answer_color_picker(request) : request.start_index;
}

void ShowHelpWindow(const HelpRequest& request) {
  winwindow::PaintPending();
  if (current_user != nullptr) {
    current_user->see_help(request);
    return;
  }
  std::fprintf(stderr, "[help] %s: %s\n", Utf8FromUtf16(request.help_file).c_str(),
               Utf8FromUtf16(request.topic).c_str());
}
