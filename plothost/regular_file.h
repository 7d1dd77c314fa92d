// Reading an input file whole: opened without blocking, so that a FIFO or a
// device never keeps the host waiting, and read only when it is a regular
// file of bounded size, so that no input can take memory without end.
#pragma once

#include <cstddef>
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

}  // namespace plothost
