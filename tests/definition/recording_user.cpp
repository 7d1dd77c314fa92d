/*
 * RecordingUser replaces the current User from construction to destruction, keeps every message
 * box request and answers it with IDOK, and passes progress bars to on_progress when one is set.
 */
#include "tests/definition/recording_user.h"

#include "platform/windows/path_mapping.h"

namespace testing_support {

std::u16string WindowsPath(const std::filesystem::path& path) {
  return winpath::FromUnix(path.string());
}

RecordingUser::RecordingUser() : previous_(SetUser(this)) {}

RecordingUser::~RecordingUser() {
  // Restores the user in place before construction, so later code does not reach a destroyed
  // recorder.
  SetUser(previous_);
}

int RecordingUser::answer_message_box(const MessageBoxRequest& request) {
  boxes.push_back(request);
  return IDOK;
}

void RecordingUser::watch_progress(HWND bar) {
  if (on_progress) on_progress(bar);
}

}  // namespace testing_support
