// Helpers shared by the tests of the Windows subset.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/windows/path_mapping.h"
#include "platform/windows/win_types.h"

namespace testing_support {

// Makes `folder` the current folder until the end of the scope.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// A text buffer whose cells beyond the size handed to a routine hold a guard
// value, to show the routine wrote nothing past that size.
class GuardedBuffer {
 public:
  static constexpr WCHAR kGuard = u'#';
  static constexpr std::size_t kCapacity = 512;

  GuardedBuffer() { cells_.fill(kGuard); }  // a non-empty text until a routine writes
  WCHAR* data() { return cells_.data(); }
  // Starts the buffer with `text` and its terminator.
  void Put(std::u16string_view text) {
    std::copy(text.begin(), text.end(), cells_.begin());
    cells_[text.size()] = 0;
  }
  // The text up to its terminator (or the whole buffer when there is none).
  std::u16string text() const {
    const auto end = std::find(cells_.begin(), cells_.end(), WCHAR{0});
    return std::u16string(cells_.begin(), end);
  }
  bool IntactFrom(std::size_t first) const {
    return std::all_of(cells_.begin() + static_cast<std::ptrdiff_t>(first), cells_.end(),
                       [](WCHAR c) { return c == kGuard; });
  }

 private:
  std::array<WCHAR, kCapacity> cells_;
};

inline std::string FixtureFile(const std::string& name) {
  return std::string(TALVO_FIXTURE_DIR) + "/" + name;
}

// The Windows-style path the plug-in would use for a fixture module.
inline std::u16string FixturePath(const std::string& name) {
  return winpath::FromUnix(FixtureFile(name));
}

}  // namespace testing_support
