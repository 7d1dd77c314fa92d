// Message boxes and the person at the screen. There is no screen: a
// process-wide User answers what would have been shown.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr UINT MB_DEFBUTTON1 = 0x000;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
inline constexpr UINT MB_DEFMASK = 0xF00;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct MessageBoxRequest {
  HWND owner;
  std::u16string text;
  std::u16string caption;
  UINT type;
};

// The colour picker of the colour-picker library: it offers the indexes 0 to
// count - 1 and opens at the start index.
struct ColorPickerRequest {
  int start_index;
  int count;
};

// An open-file or save-file dialog as the person sees it.
struct FileDialogRequest {
  HWND owner;
  bool save;
  std::u16string title;
  std::u16string initial_folder;
  std::u16string file_name;
  std::u16string default_extension;
  std::vector<std::pair<std::u16string, std::u16string>> filters;  // description, pattern
  DWORD flags;
};

// A topic of a help file, as the help window shows it.
struct HelpRequest {
  std::u16string help_file;
  std::u16string topic;
};

class DialogOnScreen;

// The person at the screen. Tests install a scripted one; the host program
// installs one from its command line.
class User {
 public:
  virtual ~User();
  // Answers the button the person pressed (IDOK, IDCANCEL, ...).
  virtual int answer_message_box(const MessageBoxRequest& request) = 0;
  // Acts on a modal dialog until it ends. A dialog left open is closed as
  // with its close box. The default leaves it open.
  virtual void run_dialog(DialogOnScreen& dialog);
  // The index the person picks; the start index changes nothing. The
  // default picks nothing.
  virtual int answer_color_picker(const ColorPickerRequest& request);
  // The path the person chooses (absolute, or relative to the initial
  // folder), or nothing for Cancel. The default cancels.
  virtual std::optional<std::u16string> answer_file_dialog(const FileDialogRequest& request);
  // A progress bar on the screen changed its range or position; the person
  // may look at it and its window. The default looks away.
  virtual void watch_progress(HWND bar);
  // The help window opens beside what is open; the person need not answer
  // it. The default ignores it.
  virtual void see_help(const HelpRequest& request);
};

// Installs `user` for the process and answers the one it replaces. With no
// user, a message box is printed to standard error and answered with its
// default button.
User* SetUser(User* user);
User* GetUser();

// The button a message box of this type answers when nobody is asked.
int DefaultMessageBoxButton(UINT type);

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

// Shows the colour picker to the user: answers the index picked, the start
// index when nothing new was picked or there is no user.
int ShowColorPicker(const ColorPickerRequest& request);

// Shows a help topic to the user; with no user it is printed to standard
// error as "[help] FILE: TOPIC".
void ShowHelpWindow(const HelpRequest& request);

#pragma GCC visibility pop
