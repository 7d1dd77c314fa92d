/*
 * Runs a command so that any exception leaving it becomes one line on standard error and exit
 * status 1, with ExceptionText keeping that line single.
 */
#include "plothost/command_guard.h"

#include <cstdio>
#include <new>

namespace plothost {

std::string ExceptionText(const std::exception& error) {
  // The text of bad_alloc's what() differs between libraries, so it gets a fixed wording.
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return "out of memory";
  std::string text = error.what();
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

int RunGuarded(const std::function<int()>& command) {
  std::string text;
  try {
    return command();
  } catch (const std::exception& error) {
    text = ExceptionText(error);
  } catch (...) {
    text = "unexpected error";
  }
  std::fprintf(stderr, "plothost: %s\n", text.c_str());
  return 1;
}

}  // namespace plothost
