// A test hook: Q_VLTA18_FAIL="ENTRY:CODE[:N][,...]" makes the Nth call
// (default the first) of that entry after the module was loaded answer CODE
// at once, doing nothing else. ENTRY is an entry's exported name.
#pragma once

#include <string>
#include <vector>

namespace printer_output {

class FailureHook {
 public:
  // Reads the hook from the environment; a malformed hook is reported on
  // standard error and ignored.
  static FailureHook FromEnvironment();
  // Parses `text`; false with `error` set when it is malformed.
  bool parse(const std::string& text, std::string& error);

  // Counts a call of `entry`; true with `code` set when the hook fails it.
  bool fails(const char* entry, int& code);

 private:
  struct Rule {
    std::string entry;
    int code;
    long call;
    long calls_seen = 0;
  };
  std::vector<Rule> rules_;
};

}  // namespace printer_output
