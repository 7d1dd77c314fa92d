// The progress window of a plot as the host program shows it: one line on
// the terminal with the window's caption and each of its progress bars,
// redrawn as the bars move.
#pragma once

#include <cstdio>
#include <string>

#include "platform/windows/win_user.h"

namespace plothost {

// The window of `bar` as one line: its caption, then each bar with the text
// that labels it (the window's texts label its bars in order) and its
// filling, e.g. "Print Spool Status  Current Page [#####     ]  50%".
std::string ProgressLine(HWND bar);

// The person at the terminal: sees the progress bars on `terminal` (a line
// redrawn in place whenever it changes) and answers message boxes as nobody
// would, printing them to standard error.
class TerminalUser : public User {
 public:
  explicit TerminalUser(std::FILE* terminal) : terminal_(terminal) {}
  int answer_message_box(const MessageBoxRequest& request) override;
  void watch_progress(HWND bar) override;
  // Leaves the last line shown as it stands and goes to the next one.
  void finish_line();

 private:
  std::FILE* terminal_;
  std::string shown_;
};

}  // namespace plothost
