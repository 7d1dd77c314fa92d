#include "platform/host/configfile/pm_values.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/host/plotcfg/ht_exception.h"
#include "platform/windows/utf.h"

PM_Value_Reader::PM_Value_Reader(const char16_t* where, std::u16string_view file)
    : where_(where), file_(Utf8FromUtf16(file)) {}

void PM_Value_Reader::fail(int line, const std::string& what) const {
  const std::string detail = file_ + ":" + std::to_string(line) + ": " + what;
  throw HT_Error(nullptr, HT_MESSAGE_CONFIG_FILE, where_.c_str(), Utf16FromUtf8(detail).c_str(),
                 u"");
}

std::u16string PM_Value_Reader::text(const PM_Node& node, std::u16string_view key) const {
  const std::u16string* value = node.property(key);
  return value != nullptr ? *value : std::u16string();
}

std::u16string PM_Value_Reader::required_text(const PM_Node& node, std::u16string_view key) const {
  const std::u16string* value = node.property(key);
  if (value == nullptr) {
    fail(node.line, "'" + Utf8FromUtf16(node.name) + "' has no " + Utf8FromUtf16(key));
  }
  return *value;
}

std::vector<float> PM_Value_Reader::numbers(const PM_Node& node, std::u16string_view key,
                                            std::size_t count) const {
  const std::string text = Utf8FromUtf16(required_text(node, key));
  const std::string name = Utf8FromUtf16(key);
  const int line = line_of(node, key);
  std::vector<float> numbers;
  const char* at = text.c_str();
  while (true) {
    char* end = nullptr;
    errno = 0;
    const float number = std::strtof(at, &end);
    if (end == at || errno == ERANGE || !std::isfinite(number)) {
      fail(line, "bad number in " + name + " = " + text);
    }
    numbers.push_back(number);
    while (*end == ' ' || *end == '\t') ++end;
    if (*end == 0) break;
    if (*end != ',') fail(line, "bad number in " + name + " = " + text);
    at = end + 1;
  }
  if (numbers.size() != count) {
    fail(line, name + " needs " + std::to_string(count) + (count == 1 ? " number" : " numbers"));
  }
  return numbers;
}

int PM_Value_Reader::integer(const PM_Node& node, std::u16string_view key) const {
  const float number = numbers(node, key, 1)[0];
  if (number != std::trunc(number) || std::fabs(number) > 2147483520.0f) {
    fail(line_of(node, key), Utf8FromUtf16(key) + " must be a whole number");
  }
  return static_cast<int>(number);
}

int PM_Value_Reader::line_of(const PM_Node& node, std::u16string_view key) {
  for (const PM_Node::Entry& entry : node.entries) {
    if (entry.type == PM_PROPERTY && entry.name == key) return entry.line;
  }
  return node.line;
}
