#include "plothost/regular_file.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "platform/posix/settings_file.h"

namespace plothost {

namespace {

// True, with `error` saying why, for anything but kRead.
bool Refused(settingsfile::ReadResult result, const std::string& path, std::size_t max_mib,
             std::string& error) {
  using settingsfile::ReadResult;
  switch (result) {
    case ReadResult::kRead:
      return false;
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
  return true;
}

}  // namespace

bool ReadRegularFile(const std::string& path, std::size_t max_mib, std::string& bytes,
                     std::string& error) {
  return !Refused(settingsfile::ReadWhole(path, max_mib << 20, false, bytes), path, max_mib, error);
}

std::FILE* OpenRegularFile(const std::string& path, std::size_t max_mib, std::string& error) {
  int fd = -1;
  if (Refused(settingsfile::OpenForReading(path, max_mib << 20, false, fd), path, max_mib, error)) {
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) {
    error = path + ": " + std::strerror(errno);
    ::close(fd);
  }
  return file;
}

}  // namespace plothost
