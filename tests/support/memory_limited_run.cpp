/*
 * Runs a function in a forked child under an address-space limit set just above the child's
 * current size, and sends its string answer back through a pipe. The parent reads the pipe to its
 * end and then waits for the child, so a child killed by a signal is reported as such rather than
 * by its partial answer.
 */
#include "tests/support/memory_limited_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <fstream>

namespace testing_support {
namespace {

// The bytes of address space the process holds now; 0 when unknown.
std::size_t AddressSpaceNow() {
  std::size_t pages = 0;
  // The first field of statm is the total size in pages; a failed read leaves 0, which the caller
  // takes as unknown.
  std::ifstream("/proc/self/statm") >> pages;
  return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

void WriteAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count <= 0) return;
    done += static_cast<std::size_t>(count);
  }
}

}  // namespace

bool MemoryLimitWorks() {
#if defined(__SANITIZE_ADDRESS__)
  return false;
#else
  return true;
#endif
}

std::string RunWithMemoryHeadroom(std::size_t headroom, const std::function<std::string()>& body) {
  int answer[2];
  if (::pipe(answer) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(answer[0]);
    ::close(answer[1]);
    return "no child";
  }
  if (child == 0) {
    ::close(answer[0]);
    std::string result;
    const std::size_t now = AddressSpaceNow();
    const rlimit limit{now + headroom, now + headroom};
    // With now at 0 the limit would be the headroom alone, below what the child already holds.
    if (now == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) {
      result = "no memory limit";
    } else {
      try {
        result = body();
      } catch (const std::exception& error) {
        result = std::string("threw ") + error.what();
      }
    }
    WriteAll(answer[1], result);
    ::_exit(0);
  }
  ::close(answer[1]);
  std::string result;
  char chunk[4096];
  // End of file comes only once the child closes its write end, because the parent closed its own
  // copy above.
  for (ssize_t count; (count = ::read(answer[0], chunk, sizeof chunk)) > 0;) {
    result.append(chunk, static_cast<std::size_t>(count));
  }
  ::close(answer[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return result;
}

}  // namespace testing_support
