// For start-up tests: a user that records the message boxes it is shown, and
// the Windows-style path of a file the test copied.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/windows/win_user.h"

namespace testing_support {

// The Windows-style path of a Unix path, as the layer reports module paths.
std::u16string WindowsPath(const std::filesystem::path& path);

class RecordingUser : public User {
 public:
  RecordingUser();
  ~RecordingUser() override;
  int answer_message_box(const MessageBoxRequest& request) override;
  void watch_progress(HWND bar) override;

  std::vector<MessageBoxRequest> boxes;
  std::function<void(HWND bar)> on_progress;  // what the person sees of a progress bar

 private:
  User* previous_;
};

}  // namespace testing_support
