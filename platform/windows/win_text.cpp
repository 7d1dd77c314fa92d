/*
 * Provides C runtime wide-string routines for 16-bit WCHAR text: length, comparison, search,
 * bounded copy and append, and a small printf. The copying functions follow the _s rules: a null
 * or zero-sized destination answers EINVAL and is left untouched, and any other failure leaves an
 * empty string in the destination. vswprintf_s builds its whole output in a std::u16string and
 * copies it out only when it fits with its terminator.
 */
#include "platform/windows/win_text.h"

#include <string>

#include "platform/windows/path_mapping.h"

std::size_t wcslen(const WCHAR* s) {
  std::size_t n = 0;
  while (s[n] != 0) ++n;
  return n;
}

int wcscmp(const WCHAR* a, const WCHAR* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  // Stops at the first differing unit or at the end of a; the sign of the difference orders by
  // code unit value.
  return static_cast<int>(*a) - static_cast<int>(*b);
}

int _wcsicmp(const WCHAR* a, const WCHAR* b) {
  // A null argument compares as the empty string; both sides are folded by winpath::FoldCase
  // before an exact comparison.
  const std::u16string folded_a = winpath::FoldCase(a != nullptr ? a : u"");
  const std::u16string folded_b = winpath::FoldCase(b != nullptr ? b : u"");
  return wcscmp(folded_a.c_str(), folded_b.c_str());
}

const WCHAR* wcsrchr(const WCHAR* s, WCHAR c) {
  const WCHAR* found = nullptr;
  // c is tested before the end check, so searching for 0 answers the address of the terminator.
  for (;; ++s) {
    if (*s == c) found = s;
    if (*s == 0) return found;
  }
}

WCHAR* wcsrchr(WCHAR* s, WCHAR c) {
  return const_cast<WCHAR*>(wcsrchr(static_cast<const WCHAR*>(s), c));
}

errno_t wcsncpy_s(WCHAR* dest, std::size_t size, const WCHAR* src, std::size_t count) {
  if (dest == nullptr || size == 0) return EINVAL;
  if (src == nullptr) {
    dest[0] = 0;
    return EINVAL;
  }
  std::size_t n = 0;
  while (n < count && src[n] != 0) ++n;
  // The copy needs a slot for its terminator: with size 4 at most 3 units fit.
  if (n >= size) {
    dest[0] = 0;
    return ERANGE;
  }
  for (std::size_t i = 0; i < n; ++i) dest[i] = src[i];
  dest[n] = 0;
  return 0;
}

errno_t wcscpy_s(WCHAR* dest, std::size_t size, const WCHAR* src) {
  return wcsncpy_s(dest, size, src, static_cast<std::size_t>(-1));
}

errno_t wcscat_s(WCHAR* dest, std::size_t size, const WCHAR* src) {
  if (dest == nullptr || size == 0) return EINVAL;
  std::size_t used = 0;
  while (used < size && dest[used] != 0) ++used;
  if (used == size) {  // not terminated within its size
    dest[0] = 0;
    return EINVAL;
  }
  // Appending is copying into the free tail: "ab" in a buffer of 5 leaves 3 slots, so at most 2
  // more units fit.
  const errno_t result = wcscpy_s(dest + used, size - used, src);
  if (result != 0) dest[0] = 0;
  return result;
}

int swprintf_s(WCHAR* buffer, std::size_t size, const WCHAR* format, ...) {
  std::va_list args;
  va_start(args, format);
  const int result = vswprintf_s(buffer, size, format, args);
  va_end(args);
  return result;
}

namespace {

void Pad(std::u16string& out, const std::u16string& body, int width, bool left, char16_t fill) {
  const int pad = width - static_cast<int>(body.size());
  if (pad <= 0) {
    out += body;
  } else if (left) {
    out += body;
    out.append(static_cast<std::size_t>(pad), u' ');
  } else if (fill == u'0' && !body.empty() && body[0] == u'-') {
    out += u'-';
    out.append(static_cast<std::size_t>(pad), u'0');
    out.append(body, 1);
  } else {
    out.append(static_cast<std::size_t>(pad), fill);
    out += body;
  }
}

std::u16string Digits(unsigned long long value, unsigned base, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::u16string text;
  do {
    // Digits come out least significant first and are put in front each time; the do loop makes 0
    // give "0".
    text.insert(text.begin(), static_cast<char16_t>(digits[value % base]));
    value /= base;
  } while (value != 0);
  return text;
}

}  // namespace

int vswprintf_s(WCHAR* buffer, std::size_t size, const WCHAR* format, std::va_list args) {
  if (buffer == nullptr || size == 0) return -1;
  buffer[0] = 0;
  if (format == nullptr) return -1;
  std::u16string out;
  for (const WCHAR* p = format; *p != 0; ++p) {
    if (*p != u'%') {
      out += *p;
      continue;
    }
    ++p;
    bool left = false;
    char16_t fill = u' ';
    // Flags may come in any order and repeat; '-' asks for left alignment and '0' for zero fill.
    for (; *p == u'-' || *p == u'0'; ++p) {
      if (*p == u'-') left = true;
      if (*p == u'0') fill = u'0';
    }
    int width = 0;
    for (; *p >= u'0' && *p <= u'9'; ++p) width = width * 10 + (*p - u'0');
    std::u16string body;
    switch (*p) {
      case u'%':
        body = u"%";
        break;
      case u's': {
        const WCHAR* text = va_arg(args, const WCHAR*);
        body = text != nullptr ? text : u"(null)";
        // Zero fill applies to numbers only; text and characters are padded with spaces.
        fill = u' ';
        break;
      }
      case u'c':
        body.assign(1, static_cast<char16_t>(va_arg(args, int)));
        fill = u' ';
        break;
      case u'd':
      case u'i': {
        // The int is widened and its magnitude taken as an unsigned negation, so -2147483648 gives
        // the digits 2147483648 without overflow.
        const long long value = va_arg(args, int);
        body = Digits(value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                : static_cast<unsigned long long>(value),
                      10, false);
        if (value < 0) body.insert(body.begin(), u'-');
        break;
      }
      case u'u':
        body = Digits(va_arg(args, unsigned int), 10, false);
        break;
      case u'x':
      case u'X':
        body = Digits(va_arg(args, unsigned int), 16, *p == u'X');
        break;
      default:
        // A format that ends just after '%' also lands here with *p == 0, so the loop never steps
        // past the terminator; the buffer was emptied at the start.
        return -1;  // not a conversion this formatter knows
    }
    // Left alignment always pads with spaces, so "%-05d" of 7 gives "7    ".
    Pad(out, body, width, left, left ? u' ' : fill);
  }
  // Output of exactly size units leaves no room for the terminator and fails.
  if (out.size() >= size) return -1;
  out.copy(buffer, out.size());
  buffer[out.size()] = 0;
  return static_cast<int>(out.size());
}
