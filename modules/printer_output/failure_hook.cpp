/*
 * Parses the Q_VLTA18_FAIL test hook into rules and counts the module's entry calls against them.
 * FromEnvironment reads the variable and hands it to parse, which splits it at commas, then each
 * item at colons, and keeps a rule only when the entry name, code and optional call number all
 * check. fails is then called once per entry call and answers the code of a rule whose count has
 * just reached its call number.
 */
#include "modules/printer_output/failure_hook.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace printer_output {
namespace {

constexpr const char* kEntries[] = {"InitJob",    "InitPage", "BandOut",        "TerminatePage",
                                    "DestroyJob", "ResetJob", "TerminatePageEx"};

// Refuses empty text, overflow (errno set), trailing characters and values outside [low, high];
// "3x" fails on the trailing 'x'.
bool ParseLong(const std::string& text, long low, long high, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0' && value >= low && value <= high;
}

}  // namespace

FailureHook FailureHook::FromEnvironment() {
  FailureHook hook;
  const char* text = std::getenv("Q_VLTA18_FAIL");
  std::string error;
  // An empty variable means no hook, not a malformed one.
  if (text != nullptr && *text != '\0' && !hook.parse(text, error)) {
    std::fprintf(stderr, "Q_VLTA18.DLL: ignoring Q_VLTA18_FAIL=%s: %s\n", text, error.c_str());
    hook.rules_.clear();
  }
  return hook;
}

bool FailureHook::parse(const std::string& text, std::string& error) {
  rules_.clear();
  std::istringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) {
    std::istringstream parts(item);
    std::string entry, code, call;
    std::getline(parts, entry, ':');
    std::getline(parts, code, ':');
    // "InitJob:5:" gives a third field that is present but empty, which ParseLong then refuses.
    const bool has_call = static_cast<bool>(std::getline(parts, call, ':'));
    std::string rest;
    Rule rule{entry, 0, 1};
    long value = 0;
    bool known = false;
    for (const char* name : kEntries) known = known || entry == name;
    if (!known) {
      error = "unknown entry '" + entry + "'";
    } else if (!ParseLong(code, INT_MIN, INT_MAX, value)) {
      error = "bad result code '" + code + "'";
    } else if (has_call && !ParseLong(call, 1, LONG_MAX, rule.call)) {
      error = "bad call number '" + call + "' (1 is the first call)";
    } else if (std::getline(parts, rest)) {
      error = "expected ENTRY:CODE[:N]";
    } else {
      rule.code = static_cast<int>(value);
      rules_.push_back(rule);
      continue;
    }
    // One bad item drops the rules read before it too, so a hook applies whole or not at all.
    rules_.clear();
    return false;
  }
  return true;
}

bool FailureHook::fails(const char* entry, int& code) {
  bool failed = false;
  for (Rule& rule : rules_) {
    if (rule.entry != entry) continue;
    // Every matching rule counts the call even after another has answered. With
    // "BandOut:1:2,BandOut:3:2" both reach 2 together, and the first in list order wins. The test
    // is equality, so each rule fires once.
    if (++rule.calls_seen == rule.call && !failed) {
      code = rule.code;
      failed = true;
    }
  }
  return failed;
}

}  // namespace printer_output
