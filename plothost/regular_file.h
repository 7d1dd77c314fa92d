// Reading an input file: opened without blocking, so that a FIFO or a device
// never keeps the host waiting, and read only when it is a regular file of
// bounded size, so that no input can take memory or time without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace plothost {

// Reads the file at `path` into `bytes`. False, with `error` set to
// "<path>: <cause>", when it cannot be opened or read, is not a regular
// file, or holds more than `max_mib` MiB.
bool ReadRegularFile(const std::string& path, std::size_t max_mib, std::string& bytes,
                     std::string& error);

// Opens the file at `path` for reading from its start under the same rules.
// Null, with `error` set as above, when it is refused.
std::FILE* OpenRegularFile(const std::string& path, std::size_t max_mib, std::string& error);

// A file opened under the same rules and read in parts, at any offset, so
// that a reader can stop at the first fault without reading on.
class RegularFileReader {
 public:
  RegularFileReader() = default;
  ~RegularFileReader();
  RegularFileReader(const RegularFileReader&) = delete;
  RegularFileReader& operator=(const RegularFileReader&) = delete;

  // False, with `error` set as above, when the file is refused.
  bool Open(const std::string& path, std::size_t max_mib, std::string& error);

  // Its size when it was opened: what is read.
  std::uint64_t size() const { return size_; }

  // Fills `into` with the `length` bytes at `offset`, which lie within
  // size(). False, with `cause` set, when they cannot be read.
  bool ReadAt(std::uint64_t offset, char* into, std::size_t length, std::string& cause) const;

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace plothost
