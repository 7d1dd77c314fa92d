/*
 * Keeps the framework string's text in a std::u16string, clamping every index and count into range
 * instead of failing, and grows a buffer for formatting until the text fits or the limit is
 * reached.
 */
#include "platform/mfc/mfc_string.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

#include "platform/mfc/mfc_app.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/win_resources.h"
#include "platform/windows/win_text.h"

namespace {
// Format tries buffers of 256, 1024, 4096, 16384 and 65536 characters, no larger.
constexpr std::size_t kFormatLimit = 1 << 16;
}

TCHAR CString::GetAt(int index) const {
  return index >= 0 && index < GetLength() ? text_[static_cast<std::size_t>(index)] : 0;
}

CString CString::Left(int count) const {
  // Left(-3) is empty and Left(99) of "abc" is "abc".
  return CString(text_.substr(0, static_cast<std::size_t>(std::clamp(count, 0, GetLength()))));
}

CString CString::Mid(int first) const {
  return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
  first = std::clamp(first, 0, GetLength());
  // Count is clamped after first, so Mid(2, 10) of "abcd" gives "cd".
  count = std::clamp(count, 0, GetLength() - first);
  return CString(text_.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

int CString::Compare(LPCTSTR other) const {
  // std::u16string::compare may return any negative or positive value; it is reduced to -1, 0 or
  // 1.
  const int order = text_.compare(other != nullptr ? other : u"");
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int CString::CompareNoCase(LPCTSTR other) const {
  const int order =
      winpath::FoldCase(text_).compare(winpath::FoldCase(other != nullptr ? other : u""));
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

void CString::Format(LPCTSTR format, ...) {
  text_.clear();
  if (format == nullptr) return;
  // The argument list is started anew for each try, since a try consumes it; when even 65536
  // characters fail, the text stays empty.
  for (std::size_t size = 256; size <= kFormatLimit; size *= 4) {
    std::vector<WCHAR> buffer(size);
    std::va_list args;
    va_start(args, format);
    const int written = vswprintf_s(buffer.data(), size, format, args);
    va_end(args);
    if (written >= 0) {
      text_.assign(buffer.data(), static_cast<std::size_t>(written));
      return;
    }
  }
}

BOOL CString::LoadString(UINT id) {
  const WCHAR* text = nullptr;
  // As with LoadStringW, a buffer size of 0 asks for a pointer to the resource text itself, which
  // need not end in NUL, so the returned length bounds the copy.
  const int length = LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || text == nullptr) {
    text_.clear();
    return FALSE;
  }
  text_.assign(text, static_cast<std::size_t>(length));
  return TRUE;
}

LPTSTR CString::GetBuffer(int min_length) {
  // The string only grows here; a smaller min_length keeps the whole text.
  if (min_length > GetLength()) text_.resize(static_cast<std::size_t>(min_length));
  return text_.data();
}

void CString::ReleaseBuffer(int length) {
  // With -1, a buffer holding "ab" then NUL becomes "ab"; a given length past the text is held to
  // its size.
  if (length < 0) {
    const std::size_t end = text_.find(u'\0');
    if (end != std::u16string::npos) text_.resize(end);
  } else {
    text_.resize(std::min(static_cast<std::size_t>(length), text_.size()));
  }
}

CString& CString::operator+=(const CString& other) {
  text_ += other.text_;
  return *this;
}

CString& CString::operator+=(TCHAR c) {
  text_ += c;
  return *this;
}
