/*
 * Opens and reads input files through settingsfile, which applies the regular-file and size rules,
 * and turns each refusal into a "<path>: <cause>" message through Refused. ReadRegularFile reads
 * the whole file at once, and OpenRegularFile hands back a stdio stream. RegularFileReader keeps
 * the descriptor and the size taken at opening, so that ReadAt can fetch any range with pread.
 */
#include "plothost/regular_file.h"

#include <sys/stat.h>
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
  // The last three cases take their text from errno as settingsfile left it.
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
  // max_mib << 20 turns MiB into bytes: 4096 becomes 4294967296.
  return !Refused(settingsfile::ReadWhole(path, max_mib << 20, false, bytes), path, max_mib, error);
}

std::FILE* OpenRegularFile(const std::string& path, std::size_t max_mib, std::string& error) {
  int fd = -1;
  if (Refused(settingsfile::OpenForReading(path, max_mib << 20, false, fd), path, max_mib, error)) {
    return nullptr;
  }
  // On success the FILE owns fd and fclose closes it; on failure fd is closed here.
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) {
    error = path + ": " + std::strerror(errno);
    ::close(fd);
  }
  return file;
}

RegularFileReader::~RegularFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool RegularFileReader::Open(const std::string& path, std::size_t max_mib, std::string& error) {
  if (Refused(settingsfile::OpenForReading(path, max_mib << 20, false, fd_), path, max_mib,
              error)) {
    return false;
  }
  struct stat info;
  // On failure fd_ stays open until the destructor closes it.
  if (::fstat(fd_, &info) != 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  // size_ is fixed here, so later reads stay within it even if the file grows.
  size_ = static_cast<std::uint64_t>(info.st_size);
  return true;
}

bool RegularFileReader::ReadAt(std::uint64_t offset, char* into, std::size_t length,
                               std::string& cause) const {
  while (length > 0) {
    // pread reads at an explicit offset with no shared file position; short counts loop for the
    // rest, and EINTR retries.
    const ssize_t got = ::pread(fd_, into, length, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      cause = std::strerror(errno);
      return false;
    }
    // Zero bytes inside the range means the file shrank after Open.
    if (got == 0) {
      cause = "shorter than when it was opened";
      return false;
    }
    into += got;
    offset += static_cast<std::uint64_t>(got);
    length -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace plothost
