// Reading typed values out of the properties of a configuration file, with
// errors that name the file and line of a bad value.
#pragma once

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
  // A comma-separated list of exactly `count` numbers.
  std::vector<float> numbers(const PM_Node& node, std::u16string_view key, std::size_t count) const;
  // One whole number.
  int integer(const PM_Node& node, std::u16string_view key) const;

  // The line of the property, or of the node when it has none of that key.
  static int line_of(const PM_Node& node, std::u16string_view key);

 private:
  std::u16string where_;
  std::string file_;
};

#pragma GCC visibility pop
