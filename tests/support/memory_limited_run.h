// Running a piece of a test in a child process whose memory is limited, so
// that running out of memory can be tested without taking the machine's.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace testing_support {

// Whether a limit on the address space works in this build: not under
// AddressSanitizer, which reserves terabytes of it at the start.
bool MemoryLimitWorks();

// Runs `body` in a child process whose address space may grow by at most
// `headroom` bytes beyond what it held when the child started. What `body`
// answers, or why it answered nothing ("threw ...", "ended by signal N").
std::string RunWithMemoryHeadroom(std::size_t headroom, const std::function<std::string()>& body);

}  // namespace testing_support
