/*
 * Checks the code page 1252 conversions in both directions. WideCharToMultiByte is tried per case
 * with a size query and then a real conversion, and MultiByteToWideChar is run over every non-zero
 * byte and back again. The last test covers the refusals for short buffers and for other code
 * pages. Each case also checks whether a default character had to stand in.
 */
#include "platform/windows/win_codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One conversion: the UTF-16 text, the bytes expected, and whether some character had no byte of
// its own.
struct CodePageCase {
  std::u16string text;
  std::string bytes;  // what the text becomes
  bool used_default;
};

TEST(CodePage1252Test, ConvertsEachCharacterToItsByte) {
  const CodePageCase cases[] = {
      {u"Z:\\work\\bin\\drv\\", "Z:\\work\\bin\\drv\\", false},
      {u"caf\u00E9 \u00FF\u00A0", "caf\xE9 \xFF\xA0", false},
      // The 0x80 to 0x9F range holds other characters than Latin-1 does.
      {u"\u20AC\u201A\u0152\u017E\u0178", "\x80\x82\x8C\x9E\x9F", false},
      {u"\u0080\u0081", "?\x81", true},
      {u"\u4E2D\u6587", "??", true},
      {u"a\U0001F600b", "a?b", true},  // a surrogate pair is one character
      {u"\xD800x", "?x", true},        // a lone surrogate is one too
  };
  for (const CodePageCase& c : cases) {
    SCOPED_TRACE(std::string(c.bytes));
    const int count = static_cast<int>(c.text.size());
    char buffer[32] = {};
    // Starts as neither TRUE nor FALSE, so the last check shows the call wrote it.
    BOOL used = -1;
    // With no output buffer the call answers the byte count it would need.
    EXPECT_EQ(WideCharToMultiByte(CP_1252, 0, c.text.data(), count, nullptr, 0, nullptr, nullptr),
              static_cast<int>(c.bytes.size()));
    ASSERT_EQ(WideCharToMultiByte(CP_1252, 0, c.text.data(), count, buffer, sizeof buffer, nullptr,
                                  &used),
              static_cast<int>(c.bytes.size()));
    EXPECT_EQ(std::string(buffer, c.bytes.size()), c.bytes);
    EXPECT_EQ(used, c.used_default ? TRUE : FALSE);
  }
}

TEST(CodePage1252Test, BytesComeBackAsTheSameCharacters) {
  std::string every_byte;
  // Byte 0 is left out so that the -1 length stops at the terminator the string adds.
  for (int byte = 1; byte < 256; ++byte) every_byte.push_back(static_cast<char>(byte));
  char16_t wide[256] = {};
  // 255 characters plus the terminator counted by the -1 length give 256.
  ASSERT_EQ(MultiByteToWideChar(CP_1252, 0, every_byte.c_str(), -1, wide, 256), 256);
  // Byte b sits at index b - 1 because the bytes start at 1.
  EXPECT_EQ(wide[0x80 - 1], u'\u20AC');
  EXPECT_EQ(wide[0x9F - 1], u'\u0178');
  EXPECT_EQ(wide[0xE9 - 1], u'\u00E9');
  EXPECT_EQ(wide[255], u'\0');
  char back[256] = {};
  BOOL used = FALSE;
  ASSERT_EQ(WideCharToMultiByte(CP_1252, 0, wide, -1, back, 256, nullptr, &used), 256);
  EXPECT_EQ(std::string(back), every_byte);
  EXPECT_FALSE(used);
}

TEST(CodePage1252Test, RefusesWhatDoesNotFitAndOtherCodePages) {
  char small[3] = {'x', 'x', 'x'};
  SetLastError(0);
  // "abcd" with its terminator needs 5 bytes, more than 3, so the call answers 0.
  EXPECT_EQ(WideCharToMultiByte(CP_1252, 0, u"abcd", -1, small, 3, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  char16_t wide[2] = {};
  EXPECT_EQ(MultiByteToWideChar(CP_1252, 0, "abc", 3, wide, 2), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // A code page other than CP_1252 is refused outright.
  EXPECT_EQ(WideCharToMultiByte(65001, 0, u"a", -1, small, 3, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  const char dash = '-';
  // The given default byte replaces the character, and the terminator makes the count 2.
  EXPECT_EQ(WideCharToMultiByte(CP_1252, 0, u"\u4E2D", -1, small, 3, &dash, nullptr), 2);
  EXPECT_EQ(small[0], '-');
}

}  // namespace
