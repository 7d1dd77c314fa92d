// The host's text: UTF-16, as the platform's wide text.
#pragma once

#include <string>
#include <string_view>

#pragma GCC visibility push(default)

// Owns its UTF-16 text by value, so c_str() stays valid only until the string is appended to or
// destroyed.
class HT_String {
 public:
  HT_String() = default;
  // Implicit, so a literal such as u"text" passes wherever an HT_String is wanted.
  HT_String(const char16_t* text);  // NOLINT: host texts convert implicitly
  HT_String(std::u16string_view text) : text_(text) {}

  const char16_t* c_str() const { return text_.c_str(); }
  std::size_t length() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  const std::u16string& str() const { return text_; }

  HT_String& operator+=(std::u16string_view more) {
    text_ += more;
    return *this;
  }
  // Equal only when both hold the same code units in the same order.
  friend bool operator==(const HT_String& a, const HT_String& b) { return a.text_ == b.text_; }

 private:
  std::u16string text_;
};

#pragma GCC visibility pop
