/*
 * Tests the text form of one paper's ten settings and the 42 per-paper blocks kept in
 * g_paper_blocks. ParsePaperValueText turns an element's text into a number; FormatPaperBlock and
 * ParsePaperBlock convert ten values to and from a block's text. CheckPaperBlock finds one paper
 * inside a section's text. PaperSlotNumber and PaperBlockBuffer map a list index, resolution and
 * photo flag to a slot number and a block buffer, and StorePaperBlock and LoadPaperBlock write and
 * read through that buffer. PaperDefaultRow gives the default row for each slot.
 */
#include "dialogs/paper_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <ostream>
#include <string>

#include "dialogs/definitions_state.h"
#include "dialogs/definitions_text.h"
#include "dialogs/paper_defaults.h"
#include "dialogs/paper_slots.h"
#include "tests/dialogs/definitions_fixture.h"

namespace {

using testing_support::BlockText;
using testing_support::DefaultValues;
using testing_support::PaperValues;

struct ValueCase {
  const char* text;
  int value;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class ValueTextTest : public testing::TestWithParam<ValueCase> {};

// Leading whitespace and one sign are accepted, and reading stops at the first non-digit. Text
// with no digits gives 0, and numbers past the 32-bit range stop at INT_MAX or INT_MIN instead of
// wrapping.
TEST_P(ValueTextTest, ReadsAsAtoiSaturatedTo32Bits) {
  EXPECT_EQ(ParsePaperValueText(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueTextTest,
    testing::Values(ValueCase{"", 0}, ValueCase{"abc", 0}, ValueCase{" -3", -3},
                    ValueCase{"\t\r\n+12", 12}, ValueCase{"7x", 7}, ValueCase{"0042", 42},
                    ValueCase{"- 3", 0}, ValueCase{"--3", 0}, ValueCase{"2147483647", INT_MAX},
                    ValueCase{"2147483648", INT_MAX}, ValueCase{"-2147483648", INT_MIN},
                    ValueCase{"-99999999999999999999", INT_MIN}));

// Works on a copy of `values` (all zeros unless given), so each element that is not parsed keeps
// its earlier value. The ten pointers are passed in block order.
PaperValues Parse(const std::string& block, int* result, PaperValues values = {}) {
  auto& v = values;
  *result =
      ParsePaperBlock(block, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
  return values;
}

std::string Format(const PaperValues& v) {
  // Sized for the longest block any ten ints can produce, plus the terminating NUL.
  char text[kLongestPaperBlockText + 1];
  FormatPaperBlock(text, sizeof text, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
  return text;
}

TEST(PaperBlockTest, FormatsAndParsesTheTenValuesInBlockOrder) {
  const PaperValues defaults = DefaultValues(1, 0);
  EXPECT_EQ(Format(defaults),
            "<gamma>1</gamma><bothway>1</bothway><inkdensity>0</inkdensity>"
            "<delaytime>0</delaytime><feedoffset>0</feedoffset><vacuum>0</vacuum>"
            "<adjustmode>0</adjustmode><paperthick>1</paperthick><gap>0</gap><roller>0</roller>");
  // Each of the ten single-digit values adds its element name twice plus five bracket characters;
  // together they come to 212 characters.
  EXPECT_EQ(Format(defaults).size(), 212u);

  const PaperValues extremes = {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
                                INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN};
  // INT_MIN has the most characters of any int (eleven with its sign), so ten of them make the
  // longest possible block.
  EXPECT_EQ(Format(extremes).size(), kLongestPaperBlockText);

  for (const PaperValues& values :
       {defaults, extremes, PaperValues{-50, 0, 50, 7, -70, 4, 3, 15, 4, INT_MAX}}) {
    int result = -1;
    EXPECT_EQ(Parse(Format(values), &result), values);
    EXPECT_EQ(result, 1);
  }
}

TEST(PaperBlockTest, FormatNeverWritesPastItsDestination) {
  char text[20];
  std::memset(text, '#', sizeof text);
  // A size of 10 leaves room for 9 characters and the NUL; text[10] and beyond must still hold the
  // '#' fill.
  FormatPaperBlock(text, 10, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0);
  EXPECT_EQ(std::string(text), "<gamma>1<");
  EXPECT_EQ(text[10], '#');
}

TEST(PaperBlockTest, ParseStopsAtTheFirstMissingElement) {
  const std::string block =
      "<gamma>2</gamma><bothway>0</bothway><inkdensity>-5</inkdensity>"
      "<delaytime>9</delaytime><feedoffset>-70</feedoffset>"
      "<adjustmode>3</adjustmode><paperthick>4</paperthick><gap>2</gap>"
      "<roller>1</roller>";
  int result = -1;
  const PaperValues before = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  // <vacuum>, the sixth element, is missing. Parsing fills the first five and then stops, so
  // vacuum and every later value keep `before` (16 to 20) even though their elements are present.
  // The result is 0.
  EXPECT_EQ(Parse(block, &result, before), (PaperValues{2, 0, -5, 9, -70, 16, 17, 18, 19, 20}));
  EXPECT_EQ(result, 0);
}

TEST(PaperBlockTest, ElementsAreFoundAnywhereInTheBlockAndByExactName) {
  // Order and surroundings do not matter; <Gap> is not <gap>, and a value too
  // long for the layout counts as missing.
  const std::string reordered =
      "\r\n  <roller>3</roller> x <gap> -3</gap><Gap>9</Gap>"
      "<paperthick>7x</paperthick><adjustmode></adjustmode>"
      "<vacuum>abc</vacuum><feedoffset>1</feedoffset>"
      "<delaytime>2</delaytime><inkdensity>3</inkdensity>"
      "<bothway>1</bothway><gamma>0</gamma>";
  int result = -1;
  // An empty <adjustmode> and the "abc" in <vacuum> both read as 0, "7x" reads as 7, " -3" reads
  // as -3, and <Gap>9 is ignored because names are matched case by case.
  EXPECT_EQ(Parse(reordered, &result), (PaperValues{0, 1, 3, 2, 1, 0, 0, 7, -3, 3}));
  EXPECT_EQ(result, 1);

  const std::string long_value =
      Format(DefaultValues(1, 0)).replace(std::strlen("<gamma>"), 1, std::string(99, ' ') + "2");
  EXPECT_EQ(Parse(long_value, &result)[0], 0);
  EXPECT_EQ(result, 0);
  const std::string longest_value =
      Format(DefaultValues(1, 0)).replace(std::strlen("<gamma>"), 1, std::string(98, ' ') + "2");
  EXPECT_EQ(Parse(longest_value, &result)[0], 2);
  EXPECT_EQ(result, 1);
}

TEST(PaperBlockTest, CheckReadsThePaperOfTheListIndex) {
  const std::string section = "<paper03>" + BlockText({2, 0, 1, 1, 1, 1, 1, 1, 1, 1}) +
                              "</paper03><paper11>" + BlockText({1, 1, 5, 5, 5, 5, 5, 5, 5, 5}) +
                              "</paper11>";
  struct {
    int photo;
    int index;
    int result;
    int gamma;
  } cases[] = {{0, 2, 1, 2},    // matte-black index 2: paper 3
               {1, 2, 1, 1},    // photo-black index 2: paper 11
               {7, 2, 1, 1},    // any non-zero flag is the photo-black list
               {0, 3, 0, -1},   // paper 4 is missing
               {0, 10, 0, -1},  // outside the matte-black list, though paper 11 is there
               {1, 13, 0, -1}, {0, -1, 0, -1}};
  for (const auto& c : cases) {
    PaperValues v;
    v.fill(-1);
    EXPECT_EQ(CheckPaperBlock(section, c.photo, c.index, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                              &v[6], &v[7], &v[8], &v[9]),
              c.result)
        << c.photo << "/" << c.index;
    EXPECT_EQ(v[0], c.gamma) << c.photo << "/" << c.index;
  }
}

TEST(PaperSlotTest, SlotNumbersAndBlocks) {
  struct {
    int index;
    float resolution;
    int photo;
    int slot;
    int block;  // -1: none
  } cases[] = {
      {0, 360.0f, 0, 0, 0},    {0, 720.0f, 0, 32, 1},   {7, 360.0f, 0, 7, 14},
      {0, 360.0f, 1, 8, 16},   {3, 720.0f, 1, 43, 23},  {12, 360.0f, 1, 20, 40},
      {12, 720.0f, 1, 52, 41}, {3, 360.0f, 5, 11, 22},  {2, 300.0f, 0, 2, -1},
      {8, 360.0f, 0, -1, -1},  {13, 720.0f, 1, -1, -1}, {-1, 360.0f, 0, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " at " << c.resolution << ", photo " << c.photo);
    EXPECT_EQ(PaperSlotNumber(c.index, c.resolution, c.photo), c.slot);
    const char* expected = c.block < 0 ? nullptr : g_paper_blocks[c.block];
    EXPECT_EQ(PaperBlockBuffer(c.resolution, c.photo, c.index), expected);
  }
}

class PaperBlockStoreTest : public testing_support::DefinitionsTest {};

TEST_F(PaperBlockStoreTest, StoreLeavesExactlyTheBlockTextAndLoadReadsItBack) {
  ExtractPaperBlocks(testing_support::DefinitionsText(DefaultValues));
  // The block copied out of the file keeps its surrounding line breaks and indentation, so it is
  // longer than the bare BlockText.
  EXPECT_EQ(std::strlen(g_paper_blocks[23]), 224u);  // raw: line breaks and indentation
  StorePaperBlock(3, 720.0f, 1, 2, 0, -50, 50, 70, 4, 3, 15, 4, 3);
  EXPECT_EQ(std::string(g_paper_blocks[23]), BlockText({2, 0, -50, 50, 70, 4, 3, 15, 4, 3}));
  // Only the stored block changes; its neighbour, paper 12 at 360 dpi, still holds the raw text
  // with its surrounding whitespace.
  EXPECT_EQ(std::string(g_paper_blocks[22]),
            "\n      " + BlockText(DefaultValues(12, 0)) + "\n    ");

  PaperValues v{};
  EXPECT_EQ(LoadPaperBlock(3, 720.0f, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                           &v[8], &v[9]),
            1);
  EXPECT_EQ(v, (PaperValues{2, 0, -50, 50, 70, 4, 3, 15, 4, 3}));
}

TEST_F(PaperBlockStoreTest, NoBlockMeansNothingReadAndNothingStored) {
  ExtractPaperBlocks(testing_support::DefinitionsText(DefaultValues));
  char before[kPaperBlockCount][kPaperBlockSize];
  std::memcpy(before, g_paper_blocks, sizeof before);
  const struct {
    int index;
    float resolution;
    int photo;
  } outside[] = {{0, 300.0f, 0}, {8, 360.0f, 0}, {13, 720.0f, 1}, {-1, 720.0f, 1}};
  for (const auto& c : outside) {
    PaperValues v;
    v.fill(-7);
    EXPECT_EQ(LoadPaperBlock(c.index, c.resolution, c.photo, &v[0], &v[1], &v[2], &v[3], &v[4],
                             &v[5], &v[6], &v[7], &v[8], &v[9]),
              0);
    EXPECT_EQ(v, (PaperValues{-7, -7, -7, -7, -7, -7, -7, -7, -7, -7}));
    StorePaperBlock(c.index, c.resolution, c.photo, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2);
  }
  // No case had a block, so every store must have been dropped: the whole array is byte for byte
  // as it was before the loop.
  EXPECT_EQ(std::memcmp(before, g_paper_blocks, sizeof before), 0);
}

TEST(PaperDefaultsTest, RowsOfTheTable) {
  for (int paper = 1; paper <= 21; ++paper) {
    for (int section = 0; section < 2; ++section) {
      // Slot 32 × section + paper − 1 puts papers 1 to 21 at slots 0 to 20 and, for the second
      // section, at 32 to 52.
      const int* row = PaperDefaultRow(32 * section + paper - 1);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(PaperValues({row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8],
                             row[9]}),
                DefaultValues(paper, section))
          << "paper " << paper << " section " << section;
    }
  }
  // The slots just past each section's 21 papers (21 and 31, 53 and 63) still have rows, all zero;
  // only -1 and 64 fall outside the table.
  for (int slot : {21, 31, 53, 63}) {
    const int* row = PaperDefaultRow(slot);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(std::all_of(row, row + 10, [](int v) { return v == 0; })) << slot;
  }
  EXPECT_EQ(PaperDefaultRow(-1), nullptr);
  EXPECT_EQ(PaperDefaultRow(64), nullptr);
  EXPECT_EQ(PaperDefaultRow(48)[kPaperThickValue], 3);  // photo-black entry 9 at 720 dpi
}

}  // namespace
