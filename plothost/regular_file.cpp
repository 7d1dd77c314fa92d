#include "plothost/regular_file.h"

#include <cerrno>
#include <cstring>

#include "platform/posix/settings_file.h"

namespace plothost {

bool ReadRegularFile(const std::string& path, std::size_t max_mib, std::string& bytes,
                     std::string& error) {
  using settingsfile::ReadResult;
  const ReadResult result = settingsfile::ReadWhole(path, max_mib << 20, false, bytes);
  switch (result) {
    case ReadResult::kRead:
      return true;
    case ReadResult::kNotTrusted:
      error = path + ": not a regular file";
      break;
    case ReadResult::kTooLong:
      error = path + ": larger than " + std::to_string(max_mib) + " MiB";
      break;
    case ReadResult::kAbsent:
    case ReadResult::kNotOpened:
    case ReadResult::kUnreadable:
      error = path + ": " + std::strerror(errno);
      break;
  }
  return false;
}

}  // namespace plothost
