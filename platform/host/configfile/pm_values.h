// Reading typed values out of the properties of a configuration file, with
// errors that name the file and line of a bad value.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/configfile/pm_object.h"

#pragma GCC visibility push(default)

class PM_Value_Reader {
 public:
  // `where` names the operation in the errors; `file` the file read.
  PM_Value_Reader(const char16_t* where, std::u16string_view file);

  // Throws the host's HT_Error (HT_MESSAGE_CONFIG_FILE) with the detail
  // "<file>:<line>: <what>".
  [[noreturn]] void fail(int line, const std::string& what) const;

  // The property's value; empty when absent.
  std::u16string text(const PM_Node& node, std::u16string_view key) const;
  // The property's value; a missing property is an error.
  std::u16string required_text(const PM_Node& node, std::u16string_view key) const;
  // A comma-separated list of exactly `count` finite numbers.
  std::vector<float> numbers(const PM_Node& node, std::u16string_view key, std::size_t count) const;
  // One whole number from `min` to `max`, read by whole_number().
  int integer(const PM_Node& node, std::u16string_view key, int min = INT_MIN,
              int max = INT_MAX) const;

  // `text` as a whole number from `min` to `max`: an optional sign, then
  // decimal digits or "0x" and hexadecimal digits, blanks around it allowed.
  // Anything else fails on `line`, naming `subject` and the range.
  std::int64_t whole_number(std::string_view text, std::int64_t min, std::int64_t max, int line,
                            const std::string& subject) const;
  // `text` as a finite number in double precision; anything else fails on
  // `line`, naming `subject`.
  double real_number(std::string_view text, int line, const std::string& subject) const;

  // The line of the property, or of the node when it has none of that key.
  static int line_of(const PM_Node& node, std::u16string_view key);

 private:
  std::u16string where_;
  std::string file_;
};

#pragma GCC visibility pop
