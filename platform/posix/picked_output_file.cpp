/*
 * Opens a write stream on a picked name, refusing links, non-regular files and files with more
 * than one link, and only then empties the file or moves to its end.
 */
#include "platform/posix/picked_output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/settings_file.h"

namespace settingsfile {

int OpenPickedOutputFile(const std::string& path, bool append, std::FILE*& file) {
  file = nullptr;
  // Not emptied on opening: a hard link is known only once it is open.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  // O_NOFOLLOW turns a link at the name into ELOOP, reported as kLink.
  if (fd < 0) return errno == ELOOP ? kLink : errno;
  struct stat info;
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    error = kNotRegular;
  } else if (info.st_nlink != 1) {
    // O_NONBLOCK is cleared only once the file is known to be regular.
    error = kManyLinks;
  } else if (::fcntl(fd, F_SETFL, O_WRONLY) != 0 ||
             (append ? ::lseek(fd, 0, SEEK_END) < 0 : ::ftruncate(fd, 0) != 0)) {
    error = errno;
  } else if ((file = ::fdopen(fd, append ? "ab" : "wb")) == nullptr) {
    error = errno;
  }
  // On any failure the descriptor is closed and file stays null; on success the stream owns it.
  if (error != 0) ::close(fd);
  return error;
}

}  // namespace settingsfile
