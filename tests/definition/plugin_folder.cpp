/*
 * PluginFolder creates a unique folder under the system temporary directory, Put copies files
 * below it, and the destructor removes the whole tree. WindowsPath maps a Unix path to the Windows
 * form the host layer reports. RecordingUser installs itself as the current User for its lifetime,
 * records message boxes and forwards progress bars.
 */
#include "tests/definition/plugin_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/windows/path_mapping.h"

namespace testing_support {

PluginFolder::PluginFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "talvo-test-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so pattern then holds the created folder's name; a
  // failure to create it throws.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  root_ = pattern;
}

PluginFolder::~PluginFolder() {
  // The error_code overload of remove_all keeps the destructor from throwing if removal fails.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path PluginFolder::Put(const std::filesystem::path& source,
                                        const std::string& relative) const {
  const std::filesystem::path target = root_ / relative;
  std::filesystem::create_directories(target.parent_path());
  // overwrite_existing lets a test copy to the same relative path more than once.
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
  return target;
}

std::u16string WindowsPath(const std::filesystem::path& path) {
  return winpath::FromUnix(path.string());
}

// SetUser returns the user it replaced, which is kept to be restored.
RecordingUser::RecordingUser() : previous_(SetUser(this)) {}

RecordingUser::~RecordingUser() {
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
