/*
 * Converts property text from a PM_Node into checked strings, whole numbers, reals and number
 * lists. Any bad or missing value goes through fail, which throws an HT_Error by value whose
 * detail names the file, a line and the offending text, so callers either get a value or leave by
 * exception. The line comes from line_of, which finds the property's entry and falls back to the
 * node's own line when the key is missing.
 */
#include "platform/host/configfile/pm_values.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/host/plotcfg/ht_exception.h"
#include "platform/windows/utf.h"

namespace {

// Only spaces and tabs count as blanks, and all-blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Nothing when `text` is not a whole number or lies outside 64 bits.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
  // Example: ' -0x10 ' gives -16. '0x' alone is read in base 10 and fails at the 'x', and a second
  // sign fails because from_chars takes no sign for an unsigned type.
  text = Trimmed(text);
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  std::uint64_t magnitude = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
  // The whole remaining text must be digits of the base; empty text, trailing characters, or a
  // value beyond 64 unsigned bits is refused.
  if (text.empty() || stop != end || error != std::errc()) return std::nullopt;
  constexpr std::uint64_t kLargest = static_cast<std::uint64_t>(INT64_MAX);
  // Negative numbers may reach one past INT64_MAX: '-9223372036854775808' gives INT64_MIN. That
  // case is handled apart because negating its magnitude as int64 would overflow.
  if (magnitude > kLargest + (negative ? 1 : 0)) return std::nullopt;
  if (!negative) return static_cast<std::int64_t>(magnitude);
  return magnitude == kLargest + 1 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
}

}  // namespace

PM_Value_Reader::PM_Value_Reader(const char16_t* where, std::u16string_view file)
    : where_(where), file_(Utf8FromUtf16(file)) {}

// Example detail: 'plot.cfg:12: bad number in scale = 1,x'.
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
  // Read by strtof, which skips leading blanks itself; after each number only blanks, then a comma
  // or the end, may follow. Example with count 3: '1, 2.5 ,3' gives 1, 2.5 and 3, while '1,,2' or
  // '1,' fails because strtof finds no number in the empty field.
  const std::string text = Utf8FromUtf16(required_text(node, key));
  const std::string name = Utf8FromUtf16(key);
  const int line = line_of(node, key);
  std::vector<float> numbers;
  const char* at = text.c_str();
  while (true) {
    char* end = nullptr;
    errno = 0;
    const float number = std::strtof(at, &end);
    // Infinity and NaN parse, but they are refused as not finite.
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

int PM_Value_Reader::integer(const PM_Node& node, std::u16string_view key, int min, int max) const {
  // min and max are ints, so a value that passes the range check always fits the cast.
  return static_cast<int>(whole_number(Utf8FromUtf16(required_text(node, key)), min, max,
                                       line_of(node, key), Utf8FromUtf16(key)));
}

std::int64_t PM_Value_Reader::whole_number(std::string_view text, std::int64_t min,
                                           std::int64_t max, int line,
                                           const std::string& subject) const {
  const std::optional<std::int64_t> number = WholeNumber(text);
  if (!number || *number < min || *number > max) {
    fail(line, subject + " must be a whole number from " + std::to_string(min) + " to " +
                   std::to_string(max) + ": " + std::string(text));
  }
  return *number;
}

double PM_Value_Reader::real_number(std::string_view text, int line,
                                    const std::string& subject) const {
  // The copy supplies the NUL terminator that strtod needs and drops outer blanks, so *end != 0
  // catches any trailing text.
  const std::string copy(Trimmed(text));
  char* end = nullptr;
  const double number = std::strtod(copy.c_str(), &end);
  // Beyond the range of a double, strtod answers infinity.
  if (copy.empty() || *end != 0 || !std::isfinite(number)) {
    fail(line, subject + " must be a finite number: " + std::string(text));
  }
  return number;
}

int PM_Value_Reader::line_of(const PM_Node& node, std::u16string_view key) {
  for (const PM_Node::Entry& entry : node.entries) {
    if (entry.type == PM_PROPERTY && entry.name == key) return entry.line;
  }
  return node.line;
}
