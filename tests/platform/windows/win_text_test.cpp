/*
 * Tests the wide-string helpers and swprintf_s against a GuardedBuffer: each call writes into
 * buffer.data(), the result is read back with text(), and IntactFrom is given the first cell the
 * call may not touch. Copy and append take a size in cells that must also hold the terminator, and
 * on ERANGE or EINVAL with a usable destination they leave that destination empty. swprintf_s is
 * checked one conversion at a time through tables that share ExpectFormats. It is then checked for
 * room for the terminator, for refused formats and for a missing buffer.
 */
#include "platform/windows/win_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "tests/platform/windows/test_support.h"

namespace {

using testing_support::GuardedBuffer;

// ---------------------------------------------------------------- copy/cat

struct CopyCase {
  // Shown as the test's name, both by PrintTo and in the generated parameter name.
  const char* name;
  std::u16string source;
  // Destination size in cells, terminator included.
  std::size_t size;
  errno_t result;
  std::u16string text;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
  *os << c.name;
}

class WcscpyTest : public testing::TestWithParam<CopyCase> {};

TEST_P(WcscpyTest, CopiesOrEmptiesWithinSize) {
  const CopyCase& c = GetParam();
  GuardedBuffer buffer;
  EXPECT_EQ(wcscpy_s(buffer.data(), c.size, c.source.c_str()), c.result);
  EXPECT_EQ(buffer.text(), c.text);
  // Cells from size on lie outside the destination, so the call must leave them alone even when it
  // fails.
  EXPECT_TRUE(buffer.IntactFrom(c.size));
}

// Each fit needs the source length plus one cell: "abcd" fills size 5 exactly, "abcde" needs 6 and
// gets ERANGE, and even one character cannot go into size 1.
INSTANTIATE_TEST_SUITE_P(Cases, WcscpyTest,
                         testing::Values(CopyCase{"Roomy", u"abc", 10, 0, u"abc"},
                                         CopyCase{"ExactFit", u"abcd", 5, 0, u"abcd"},
                                         CopyCase{"OneShort", u"abcde", 5, ERANGE, u""},
                                         CopyCase{"EmptyIntoOne", u"", 1, 0, u""},
                                         CopyCase{"CharIntoOne", u"a", 1, ERANGE, u""}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct CatCase {
  const char* name;
  std::u16string start;
  std::u16string more;
  std::size_t size;
  errno_t result;
  std::u16string text;
};

void PrintTo(const CatCase& c, std::ostream* os) {
  *os << c.name;
}

class WcscatTest : public testing::TestWithParam<CatCase> {};

TEST_P(WcscatTest, AppendsOrEmptiesWithinSize) {
  const CatCase& c = GetParam();
  GuardedBuffer buffer;
  buffer.Put(c.start);
  EXPECT_EQ(wcscat_s(buffer.data(), c.size, c.more.c_str()), c.result);
  EXPECT_EQ(buffer.text(), c.text);
  // Put writes the start text and its terminator itself, so the untouched region begins after
  // whichever is larger, the size or that text. For UnterminatedDestination, "abcdef" takes 7
  // cells while size is 4, so checking starts at 7.
  EXPECT_TRUE(buffer.IntactFrom(std::max(c.size, c.start.size() + 1)));
}

// Appending fits when start length, added length and terminator fit the size: "abc" plus "def"
// needs 7 cells, so size 7 succeeds and size 6 fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, WcscatTest,
    testing::Values(CatCase{"Roomy", u"abc", u"def", 10, 0, u"abcdef"},
                    CatCase{"ExactFit", u"abc", u"def", 7, 0, u"abcdef"},
                    // The whole destination is emptied, not just the appended part.
                    CatCase{"OneShort", u"abc", u"def", 6, ERANGE, u""},
                    CatCase{"OntoEmpty", u"", u"xy", 3, 0, u"xy"},
                    CatCase{"NothingMore", u"abc", u"", 4, 0, u"abc"},
                    // No terminator within the size: the destination is not a string.
                    CatCase{"UnterminatedDestination", u"abcdef", u"x", 4, EINVAL, u""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(WideText, NullArgumentsAreRefused) {
  GuardedBuffer buffer;
  // A null destination or a zero size gives EINVAL before anything is written; with a real
  // destination but a null source, the destination is still emptied.
  EXPECT_EQ(wcscpy_s(nullptr, 10, u"abc"), EINVAL);
  EXPECT_EQ(wcscpy_s(buffer.data(), 0, u"abc"), EINVAL);
  EXPECT_TRUE(buffer.IntactFrom(0));
  EXPECT_EQ(wcscpy_s(buffer.data(), 10, nullptr), EINVAL);
  EXPECT_EQ(buffer.text(), u"");

  // Appending a null source clears the existing text as well.
  buffer.Put(u"abc");
  EXPECT_EQ(wcscat_s(buffer.data(), 10, nullptr), EINVAL);
  EXPECT_EQ(buffer.text(), u"");
}

TEST(WideText, NcopyStopsAtCountOrTerminator) {
  GuardedBuffer buffer;
  EXPECT_EQ(wcsncpy_s(buffer.data(), 10, u"abcdef", 3), 0);
  EXPECT_EQ(buffer.text(), u"abc");
  // The count, not the source length, has to fit.
  EXPECT_EQ(wcsncpy_s(buffer.data(), 4, u"abcdef", 3), 0);
  EXPECT_EQ(buffer.text(), u"abc");
  // Three characters plus the terminator need four cells, so size 3 fails and empties the
  // destination.
  EXPECT_EQ(wcsncpy_s(buffer.data(), 3, u"abcdef", 3), ERANGE);
  EXPECT_EQ(buffer.text(), u"");
  // A count past the source's end stops at its terminator: five are asked for and "ab" is copied.
  EXPECT_EQ(wcsncpy_s(buffer.data(), 10, u"ab", 5), 0);
  EXPECT_EQ(buffer.text(), u"ab");
  // No call here used a size above 10.
  EXPECT_TRUE(buffer.IntactFrom(10));
}

TEST(WideText, SearchAndCompare) {
  const WCHAR* path = u"a\\b\\c";
  // The last backslash in a\b\c is at index 3; searching for the terminator finds it at index 5
  // rather than returning null.
  EXPECT_EQ(wcsrchr(path, u'\\'), path + 3);
  EXPECT_EQ(wcsrchr(path, u'z'), nullptr);
  EXPECT_EQ(wcsrchr(path, u'\0'), path + 5);
  EXPECT_EQ(wcslen(path), 5u);
  EXPECT_EQ(wcslen(u""), 0u);
  EXPECT_EQ(wcscmp(u"abc", u"abc"), 0);
  EXPECT_LT(wcscmp(u"ab", u"abc"), 0);
  EXPECT_GT(wcscmp(u"abd", u"abc"), 0);
  // Characters compare as unsigned code units.
  EXPECT_GT(wcscmp(u"\u00e9", u"z"), 0);
}

// ---------------------------------------------------------------- swprintf_s

template <class T>
struct FormatCase {
  // Test name used by PrintTo and CaseName.
  const char* name;
  const WCHAR* format;
  // Passed as the one argument after the format, so T must match what the format's conversion
  // reads.
  T value;
  std::u16string expected;
};

template <class T>
void PrintTo(const FormatCase<T>& c, std::ostream* os) {
  *os << c.name;
}

template <class T>
std::string CaseName(const testing::TestParamInfo<FormatCase<T>>& info) {
  return info.param.name;
}

template <class T>
void ExpectFormats(const FormatCase<T>& c) {
  GuardedBuffer buffer;
  // A size of 64 cells leaves room for every expected text in the tables.
  const int written = swprintf_s(buffer.data(), 64, c.format, c.value);
  EXPECT_EQ(buffer.text(), c.expected);
  // The return value counts the characters written, without the terminator.
  EXPECT_EQ(written, static_cast<int>(c.expected.size()));
  EXPECT_TRUE(buffer.IntactFrom(64));
}

using IntCase = FormatCase<int>;
class FormatIntTest : public testing::TestWithParam<IntCase> {};
TEST_P(FormatIntTest, Formats) {
  ExpectFormats(GetParam());
}
// Flags follow printf rules: zero fill goes after the sign and the sign counts toward the width
// ("-0042"), '-' wins over '0' and pads with spaces on the right, and a width smaller than the
// number does not cut it. %c takes a code unit in an int, so 0x00DF with width 3 gets two spaces
// before it.
INSTANTIATE_TEST_SUITE_P(Cases, FormatIntTest,
                         testing::Values(IntCase{"Zero", u"%d", 0, u"0"},
                                         IntCase{"Negative", u"%i", -7, u"-7"},
                                         IntCase{"Smallest", u"%d", INT_MIN, u"-2147483648"},
                                         IntCase{"Largest", u"%d", INT_MAX, u"2147483647"},
                                         IntCase{"Width", u"[%5d]", 42, u"[   42]"},
                                         IntCase{"LeftJustified", u"[%-5d]", 42, u"[42   ]"},
                                         IntCase{"ZeroFilled", u"[%05d]", 42, u"[00042]"},
                                         IntCase{"ZeroFilledNegative", u"[%05d]", -42, u"[-0042]"},
                                         IntCase{"LeftBeatsZero", u"[%-05d]", -42, u"[-42  ]"},
                                         IntCase{"WidthTooSmall", u"[%2d]", 12345, u"[12345]"},
                                         IntCase{"Char", u"[%c]", u'Z', u"[Z]"},
                                         IntCase{"WideChar", u"[%3c]", 0x00DF, u"[  \u00df]"},
                                         IntCase{"Percent", u"%d%%", 50, u"50%"}),
                         CaseName<int>);

using UnsignedCase = FormatCase<unsigned>;
class FormatUnsignedTest : public testing::TestWithParam<UnsignedCase> {};
TEST_P(FormatUnsignedTest, Formats) {
  ExpectFormats(GetParam());
}
// %X prints no leading zeros, so 0x04B00409 gives seven digits until %08X pads it back to eight;
// %04x of zero gives four zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatUnsignedTest,
    testing::Values(UnsignedCase{"Largest", u"%u", 4294967295u, u"4294967295"},
                    UnsignedCase{"HexLower", u"%x", 0xBEEFu, u"beef"},
                    UnsignedCase{"HexUpper", u"%X", 0x04B00409u, u"4B00409"},
                    UnsignedCase{"HexZeroFilled", u"%08X", 0x04B00409u, u"04B00409"},
                    UnsignedCase{"HexZero", u"%04x", 0u, u"0000"},
                    UnsignedCase{"HexLargest", u"%x", 0xFFFFFFFFu, u"ffffffff"},
                    UnsignedCase{"UnsignedWidth", u"[%-4u]", 7u, u"[7   ]"}),
    CaseName<unsigned>);

using TextCase = FormatCase<const WCHAR*>;
class FormatTextTest : public testing::TestWithParam<TextCase> {};
TEST_P(FormatTextTest, Formats) {
  ExpectFormats(GetParam());
}
// %s reads a wide string here, and non-ASCII code units, including a CJK character, are copied
// unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, FormatTextTest,
                         testing::Values(TextCase{"Plain", u"%s", u"abc", u"abc"},
                                         TextCase{"Surrounded", u"<%s>", u"abc", u"<abc>"},
                                         TextCase{"Width", u"[%5s]", u"abc", u"[  abc]"},
                                         TextCase{"LeftJustified", u"[%-5s]", u"abc", u"[abc  ]"},
                                         TextCase{"Empty", u"[%s]", u"", u"[]"},
                                         TextCase{"NonAscii", u"%s!", u"Gr\u00fc\u00dfe \u4e2d",
                                                  u"Gr\u00fc\u00dfe \u4e2d!"}),
                         CaseName<const WCHAR*>);

TEST(Swprintf, SeveralConversionsInOrder) {
  GuardedBuffer buffer;
  // Conversions use the arguments in order; the count 10 is the length of "id:-3:AB:q".
  EXPECT_EQ(swprintf_s(buffer.data(), 64, u"%s:%d:%X:%c", u"id", -3, 0xABu, u'q'), 10);
  EXPECT_EQ(buffer.text(), u"id:-3:AB:q");
}

// The needed size is the length plus the terminator: size 6 fits "12345" and returns 5, while size
// 5 returns -1 and leaves an empty string.
TEST(Swprintf, ResultMustLeaveRoomForTerminator) {
  struct Case {
    std::size_t size;
    int answer;
    std::u16string text;
  };
  // "12345" needs six cells.
  for (const Case& c :
       {Case{7, 5, u"12345"}, Case{6, 5, u"12345"}, Case{5, -1, u""}, Case{1, -1, u""}}) {
    SCOPED_TRACE(c.size);
    GuardedBuffer buffer;
    EXPECT_EQ(swprintf_s(buffer.data(), c.size, u"%d", 12345), c.answer);
    EXPECT_EQ(buffer.text(), c.text);
    // Even a refused write stays within size cells, which includes the one terminator it stores.
    EXPECT_TRUE(buffer.IntactFrom(c.size));
  }
}

TEST(Swprintf, UnknownConversionGivesEmptyResult) {
  // A float conversion, a length modifier, a pointer, a lone trailing percent and a width with no
  // conversion letter are each refused as a whole: the call returns -1, the destination is empty
  // and no partial output is left.
  for (const WCHAR* format : {u"%f", u"value %ld", u"%p", u"ends with %", u"%5"}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(format)));
    GuardedBuffer buffer;
    EXPECT_EQ(swprintf_s(buffer.data(), 64, format, 1), -1);
    EXPECT_EQ(buffer.text(), u"");
  }
}

TEST(Swprintf, NoBufferIsRefused) {
  // With no destination, or with size 0, there is no cell even for a terminator, so the call
  // returns -1 and writes nothing.
  EXPECT_EQ(swprintf_s(nullptr, 10, u"%d", 1), -1);
  GuardedBuffer buffer;
  EXPECT_EQ(swprintf_s(buffer.data(), 0, u"%d", 1), -1);
  EXPECT_TRUE(buffer.IntactFrom(0));
}

}  // namespace
