/*
 * Checks FindTagRange and CopyTagContent against one table of texts. Each searches from a start
 * offset for the first open tag, then for the first close tag after it. On a hit it returns 0 with
 * the content's start and end offsets; on a miss it returns -1 and leaves its outputs as they
 * were. CopyTagContent also copies the content, with a terminator, into a buffer, and content that
 * does not fit counts as a miss.
 */
#include "dialogs/tag_scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

// One row of the parameterized table; content is compared only when result is 0.
struct ScanCase {
  const char* name;
  const char* text;
  std::size_t start_offset;
  int result;
  std::string content;  // when found
};

// GoogleTest prints parameters through this overload, so a failing case is labelled by its name
// alone.
void PrintTo(const ScanCase& c, std::ostream* os) {
  *os << c.name;
}

class TagScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(TagScanTest, FindsTheFirstElementFromTheOffset) {
  const ScanCase& c = GetParam();
  // 999 is a sentinel: on a miss both offsets must still hold it.
  std::size_t start = 999;
  std::size_t end = 999;
  ASSERT_EQ(FindTagRange(c.text, "<a>", "</a>", c.start_offset, &start, &end), c.result);
  char destination[64];
  // The '#' fill shows whether anything was written; even empty content would put a terminator at
  // byte 0.
  std::memset(destination, '#', sizeof destination);
  std::size_t copy_start = 999;
  std::size_t copy_end = 999;
  ASSERT_EQ(CopyTagContent(c.text, "<a>", "</a>", c.start_offset, &copy_start, &copy_end,
                           destination, sizeof destination),
            c.result);
  if (c.result == 0) {
    // end - start is the content's length: for "x<a>1</a>" start is 4 and end is 5, giving "1".
    EXPECT_EQ(std::string(c.text).substr(start, end - start), c.content);
    // Compared as a C string, so the copy must end with its terminator.
    EXPECT_EQ(destination, c.content);
    EXPECT_EQ(copy_start, start);
    EXPECT_EQ(copy_end, end);
  } else {
    EXPECT_EQ(start, 999u);
    EXPECT_EQ(end, 999u);
    EXPECT_EQ(copy_start, 999u);
    EXPECT_EQ(destination[0], '#');
  }
}

// The rows show that the search does not nest, since "<a>1<a>2</a>" yields "1<a>2". Tags match
// case-sensitively, and a close tag before the first open tag is skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, TagScanTest,
    testing::Values(ScanCase{"Simple", "x<a>1</a>", 0, 0, "1"},
                    ScanCase{"FirstOccurrenceWins", "<a>1</a><a>2</a>", 0, 0, "1"},
                    ScanCase{"FromTheOffset", "<a>1</a><a>2</a>", 1, 0, "2"},
                    ScanCase{"EmptyContent", "<a></a>", 0, 0, ""},
                    ScanCase{"ContentHoldsTags", "<a>1<a>2</a>", 0, 0, "1<a>2"},
                    ScanCase{"CaseSensitive", "<A>1</A><a>2</a>", 0, 0, "2"},
                    ScanCase{"CloseOnlyAfterItsOpen", "</a><a>1</a>", 0, 0, "1"},
                    ScanCase{"NoOpen", "1</a>", 0, -1, ""},
                    ScanCase{"NoClose", "<a>1<b>2</b>", 0, -1, ""},
                    ScanCase{"OpenAtTheEnd", "text<a>", 0, -1, ""},
                    ScanCase{"OffsetPastTheText", "<a>1</a>", 9, -1, ""},
                    ScanCase{"EmptyText", "", 0, -1, ""}));

// Seven characters need eight bytes with the terminator: a size of 7 fails and writes nothing, a
// size of 8 succeeds, and byte 8 keeps its '#'. The null offset pointers are accepted.
TEST(TagScanTest, ContentThatDoesNotFitCountsAsMissing) {
  const std::string text = "<a>" + std::string(7, 'v') + "</a>";
  char destination[9];
  std::memset(destination, '#', sizeof destination);
  ASSERT_EQ(CopyTagContent(text, "<a>", "</a>", 0, nullptr, nullptr, destination, 7), -1);
  EXPECT_EQ(destination[0], '#');
  ASSERT_EQ(CopyTagContent(text, "<a>", "</a>", 0, nullptr, nullptr, destination, 8), 0);
  EXPECT_EQ(std::string(destination), std::string(7, 'v'));
  EXPECT_EQ(destination[8], '#');
}

}  // namespace
