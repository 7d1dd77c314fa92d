// The framework's string of wide characters.
#pragma once

#include <string>

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

class CString {
 public:
  CString() = default;
  CString(LPCTSTR text)
      : text_(text != nullptr ? text : u"") {}          // NOLINT: converts like the original
  CString(const std::u16string& text) : text_(text) {}  // NOLINT

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  // The character at `index`, or 0 past the end (the terminator).
  TCHAR GetAt(int index) const;
  TCHAR operator[](int index) const { return GetAt(index); }
  operator LPCTSTR() const { return text_.c_str(); }  // NOLINT
  const std::u16string& str() const { return text_; }

  // The first `count` characters (all of them when there are fewer).
  CString Left(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  int Compare(LPCTSTR other) const;
  int CompareNoCase(LPCTSTR other) const;

  // printf-style, as swprintf_s formats (win_text.h). An unformattable text
  // leaves the string empty.
  void Format(LPCTSTR format, ...);
  // String `id` of the resource module the framework works for now.
  BOOL LoadString(UINT id);

  // A buffer of at least `min_length` characters and a terminator, whose
  // text becomes the string's at ReleaseBuffer (up to the first NUL when
  // `length` is -1).
  LPTSTR GetBuffer(int min_length);
  void ReleaseBuffer(int length = -1);

  CString& operator+=(const CString& other);
  CString& operator+=(TCHAR c);

  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator==(const CString& a, LPCTSTR b) {
    return a.text_ == (b != nullptr ? b : u"");
  }

 private:
  std::u16string text_;
};

#pragma GCC visibility pop
