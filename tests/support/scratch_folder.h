// A folder of a unique name for the files a test or benchmark writes,
// removed with everything in it at the end of its scope.
#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support {

class ScratchFolder {
 public:
  // Made below `parent`; a folder that cannot be made throws
  // std::runtime_error, which the test framework reports as the failure.
  explicit ScratchFolder(const std::filesystem::path& parent = "/tmp");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const {
    return path_ / relative;
  }

  // Makes the folder `relative` and those above it.
  void MakeFolder(const std::filesystem::path& relative) const;
  // Writes `bytes` to the file `relative`; its path. A write that fails
  // throws, as the folder's making does.
  std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const;
  // Copies `source` to `relative`, making its folders and replacing a file
  // there; its path.
  std::filesystem::path Copy(const std::filesystem::path& source,
                             const std::filesystem::path& relative) const;

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
