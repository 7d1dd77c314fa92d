/*
 * Makes a uniquely named folder with mkdtemp and removes it, with everything in it, on
 * destruction; the helpers write, copy and make folders under it by relative path.
 */
#include "tests/support/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testing_support {

ScratchFolder::ScratchFolder(const std::filesystem::path& parent) {
  // mkdtemp replaces the six X's in place, which is why the pattern is a mutable string.
  std::string pattern = (parent / "talvo-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a scratch folder " + pattern + ": " +
                             std::strerror(errno));
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // The error_code form keeps a failed removal from throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::MakeFolder(const std::filesystem::path& relative) const {
  std::filesystem::create_directories(path_ / relative);
}

std::filesystem::path ScratchFolder::Write(const std::filesystem::path& relative,
                                           std::string_view bytes) const {
  const std::filesystem::path file = path_ / relative;
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  // Closing flushes the buffer first, so a write that fails while flushing also shows in the
  // check.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file;
}

std::filesystem::path ScratchFolder::Copy(const std::filesystem::path& source,
                                          const std::filesystem::path& relative) const {
  const std::filesystem::path target = path_ / relative;
  // copy_file makes no folders, so the target's folders are made first.
  std::filesystem::create_directories(target.parent_path());
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
  return target;
}

}  // namespace testing_support
