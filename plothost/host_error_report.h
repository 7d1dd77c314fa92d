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

// The host program's error handler: prints what objects report.
class ConsoleErrorHandler : public HT_Error_Handler {
 public:
  void report(const HT_Exception& error) override;
};

}  // namespace plothost
