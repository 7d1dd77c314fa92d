// How the host program tells a person about a host error.
#pragma once

#include <string>

#include "platform/host/plotcfg/ht_error_handler.h"
#include "platform/host/plotcfg/ht_exception.h"

namespace plothost {

// The error as the host reports it: the message text (from the string table
// of the module that raised it, or the host's own), where, what, the
// revision string and the trace, one item a line.
std::string DescribeHostError(const HT_Exception& error);

// The host program's message for the exception being handled, asked for in a
// catch block: a host error, thrown by pointer (freed here) or by value, as
// DescribeHostError tells it, and a script error by its text. Any other
// exception is thrown on.
std::string CaughtErrorMessage();

// Prints "plothost: SUBJECT: MESSAGE" on standard error and answers the exit
// status of a command that failed, 1.
int Fail(const std::string& subject, const std::string& message);

// The host program's error handler: prints what objects report.
class ConsoleErrorHandler : public HT_Error_Handler {
 public:
  void report(const HT_Exception& error) override;
};

}  // namespace plothost
