// Whatever a command of the host program throws ends it with a one-line
// error and exit status 1, never with an abort.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace plothost {

// The exception as one line: "out of memory" for an allocation that failed,
// else its text with line breaks made blanks.
std::string ExceptionText(const std::exception& error);

// Runs `command` and answers its exit status; an exception that leaves it
// is printed as "plothost: <text>" on standard error and answers 1.
int RunGuarded(const std::function<int()>& command);

}  // namespace plothost
