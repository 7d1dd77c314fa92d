#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// The whole content of the file at `path`, byte for byte; "" when it cannot
// be read.
std::string ReadFileText(const std::filesystem::path& path);

}  // namespace testing_support
