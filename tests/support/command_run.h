#pragma once

#include <string>

namespace testing_support {

struct CommandRun {
  int exit_code;       // -1 when the command did not exit by itself
  std::string output;  // what it wrote to standard output
};

// Runs `command` through the shell and waits for its end.
CommandRun RunCommand(const std::string& command);

}  // namespace testing_support
