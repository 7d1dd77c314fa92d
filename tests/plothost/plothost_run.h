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

// The build's plothost under the shell's `ulimit OPTIONS` (-f counts blocks
// of 512 or 1024 bytes) with its file-size signal ignored, so that a write
// beyond the limit fails with EFBIG instead of ending it: a `program` for
// Plothost.
inline std::string Limited(const std::string& options) {
  return "sh -c 'trap \"\" XFSZ; ulimit " + options +
         "; exec \"$0\" \"$@\"' " TALVO_BUILD_DIR "/bin/plothost";
}

}  // namespace plothost_testing
