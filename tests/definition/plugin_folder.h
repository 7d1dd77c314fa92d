// A throw-away host installation folder for start-up tests, and a user that
// records the message boxes it is shown.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/windows/win_user.h"

namespace testing_support {

class PluginFolder {
 public:
  PluginFolder();
  ~PluginFolder();
  PluginFolder(const PluginFolder&) = delete;
  PluginFolder& operator=(const PluginFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // Copies `source` to `relative` below the root, making its folders.
  std::filesystem::path Put(const std::filesystem::path& source, const std::string& relative) const;

 private:
  std::filesystem::path root_;
};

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
