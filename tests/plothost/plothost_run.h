// Runs the host program as a person does from the shell.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace plothost_testing {

struct CommandRun {
  int exit_code;
  std::string output;  // standard output and error, unless redirected
};

// Runs `program` (by default the build's plothost) with the arguments, its
// standard output and error together unless `redirect` says otherwise.
inline CommandRun Plothost(const std::string& arguments,
                           const std::string& program = TALVO_BUILD_DIR "/bin/plothost",
                           const std::string& redirect = " 2>&1") {
  // The library path lets plug-ins copied elsewhere find the host's libraries;
  // the timeout ends a run that would wait for ever (`program` may begin with
  // more variables of the environment).
  const std::string command = "timeout 60 env LD_LIBRARY_PATH=" TALVO_BUILD_DIR "/lib " + program +
                              " " + arguments + redirect;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, {}};
  std::string output;
  std::array<char, 512> chunk;
  while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) output += chunk.data();
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace plothost_testing
