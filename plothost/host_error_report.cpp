/*
 * Turns host errors into text: DescribeHostError builds the multi-line report, CaughtErrorMessage
 * picks it out of the exception in flight, and ConsoleErrorHandler prints each reported error
 * after the base handler's report.
 */
#include "plothost/host_error_report.h"

#include <cstdio>

#include "platform/windows/utf.h"
#include "platform/windows/win_resources.h"
#include "plothost/plot_script.h"

namespace plothost {

std::string DescribeHostError(const HT_Exception& error) {
  std::u16string message;
  if (error.module() != nullptr) {
    WCHAR text[4096];
    // Looks the text up by message id in the raising module's string table; a failed lookup leaves
    // message empty, reported as "(no message text)".
    if (LoadStringW(error.module(), static_cast<UINT>(error.message_id()), text, 4096) > 0) {
      message = text;
    }
  } else {
    message = HT_Host_Message(error.message_id());
  }
  std::string report =
      "error " + std::to_string(error.message_id()) + ": " +
      (message.empty() ? std::string("(no message text)") : Utf8FromUtf16(message));
  report += "\n  where: " + Utf8FromUtf16(error.where().str());
  report += "\n  what: " + Utf8FromUtf16(error.what().str());
  if (!error.revision().empty()) report += "\n  revision: " + Utf8FromUtf16(error.revision().str());
  for (const HT_String& name : error.trace())
    report += "\n  passed through: " + Utf8FromUtf16(name.str());
  return report;
}

std::string CaughtErrorMessage() {
  try {
    // Rethrows the exception being handled so its type can be matched; outside a handler this
    // would call std::terminate.
    throw;
  } catch (const ScriptError& error) {
    return error.what();
  } catch (HT_Exception* error) {
    // The report is built while `caught` is still alive, before the pointer is freed at the end of
    // this block.
    const HT_Caught_Exception caught(error);
    return DescribeHostError(*error);
  } catch (const HT_Exception& error) {
    return DescribeHostError(error);
  }
}

int Fail(const std::string& subject, const std::string& message) {
  std::fprintf(stderr, "plothost: %s: %s\n", subject.c_str(), message.c_str());
  return 1;
}

void ConsoleErrorHandler::report(const HT_Exception& error) {
  HT_Error_Handler::report(error);
  std::fprintf(stderr, "plothost: reported %s\n", DescribeHostError(error).c_str());
}

}  // namespace plothost
