// Runs the host program as a person does from the shell.
#pragma once

#include <string>

#include "tests/support/command_run.h"

namespace plothost_testing {

using testing_support::CommandRun;

// Runs `program` (by default the build's plothost) with the arguments, its
// standard output and error together unless `redirect` says otherwise.
inline CommandRun Plothost(const std::string& arguments,
                           const std::string& program = TALVO_BUILD_DIR "/bin/plothost",
                           const std::string& redirect = " 2>&1") {
  // The library path lets plug-ins copied elsewhere find the host's libraries;
  // the timeout ends a run that would wait for ever (`program` may begin with
  // more variables of the environment).
  return testing_support::RunCommand("timeout 60 env LD_LIBRARY_PATH=" TALVO_BUILD_DIR "/lib " +
                                     program + " " + arguments + redirect);
}

}  // namespace plothost_testing
