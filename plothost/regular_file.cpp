#include "plothost/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plothost {
namespace {

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool ReadRegularFile(const std::string& path, std::size_t max_mib, std::string& bytes,
                     std::string& error) {
  const std::size_t max_bytes = max_mib << 20;
  const auto refuse = [&](const std::string& cause) {
    bytes.clear();
    error = path + ": " + cause;
    return false;
  };
  // O_NONBLOCK has no effect on a regular file; anything else is refused
  // before it is read.
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return refuse(std::strerror(errno));
  struct stat info;
  if (::fstat(file.fd, &info) != 0) return refuse(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return refuse("not a regular file");
  const std::string too_large = "larger than " + std::to_string(max_mib) + " MiB";
  if (static_cast<std::size_t>(info.st_size) > max_bytes) return refuse(too_large);
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return refuse(std::strerror(errno));
    if (got == 0) return true;
    // A file that grows while it is read is held to the bound too.
    if (bytes.size() + static_cast<std::size_t>(got) > max_bytes) return refuse(too_large);
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace plothost
