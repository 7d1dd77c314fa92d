/*
 * Reads a whole file in binary mode into a string; a file that cannot be opened yields an empty
 * string.
 */
#include "tests/support/read_file_text.h"

#include <fstream>
#include <iterator>

namespace testing_support {

std::string ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testing_support
