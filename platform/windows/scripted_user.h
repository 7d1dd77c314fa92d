// A person at the screen who follows a script of actions, one after another,
// on whatever is open at the moment: the innermost modal dialog, a message
// box, the colour picker or a file dialog.
//
// Actions (words separated by spaces; double quotes keep a text with spaces
// together, and \" and \\ stand for themselves inside them):
//   click CONTROL               a push button, check box or radio button
//   select CONTROL ENTRY        a combo box entry: #N for position N, else its text
//   type CONTROL TEXT           into an edit, key by key (all its text selected first)
//   paste CONTROL TEXT          into an edit, all at once over its text
//   erase CONTROL               an edit's whole text
//   drag CONTROL N              a slider's thumb to N with the mouse
//   keys CONTROL N              a slider to N with the arrow keys
//   enter | escape | close      the keyboard's Enter or Escape, the close box
//   show                        prints every control of the dialog
//   answer BUTTON               a message box: OK, Cancel, Yes, No, Abort, Retry, Ignore
//   pick N | pick cancel        the colour picker
//   file PATH | file cancel     a file dialog
// A help window that opens is only noted in the transcript.
// CONTROL is a control's id, or its text ("OK", "Reset To Defaults").
//
// A message box, colour picker or file dialog that the next action does not
// answer gets its default answer (the default button, nothing picked,
// Cancel). A dialog action that cannot be done, or an answer for a window
// that is not open, stops the script: the user is then failed, and every
// dialog still open is left to be closed by the layer.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows/win_user.h"

#pragma GCC visibility push(default)

class ScriptedUser : public User {
 public:
  // `show` receives the text of each "show" action (standard output when empty).
  explicit ScriptedUser(const std::vector<std::string>& actions,
                        std::function<void(const std::string&)> show = {});

  // Why an action is malformed, or nothing when it is well formed.
  static std::optional<std::string> CheckAction(const std::string& action);

  int answer_message_box(const MessageBoxRequest& request) override;
  void run_dialog(DialogOnScreen& dialog) override;
  int answer_color_picker(const ColorPickerRequest& request) override;
  std::optional<std::u16string> answer_file_dialog(const FileDialogRequest& request) override;
  void see_help(const HelpRequest& request) override;

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  std::size_t actions_left() const { return actions_.size(); }
  // What the person saw and did, a line each (UTF-8).
  const std::vector<std::string>& transcript() const { return transcript_; }

 private:
  struct Action {
    std::string verb;
    std::vector<std::u16string> words;
    std::string source;
  };
  static std::optional<std::string> Parse(const std::string& text, Action& action);
  bool perform(DialogOnScreen& dialog, const Action& action);
  bool next_is(const char* verb) const;
  void take_answer();
  void fail(const std::string& why);

  std::deque<Action> actions_;
  std::function<void(const std::string&)> show_;
  std::vector<std::string> transcript_;
  std::string error_;
};

#pragma GCC visibility pop
