/*
 * Checks the job-parameter tables against a copy written out from the printer's documentation.
 * Each of the four sets (colour or mono, four or eight colours) should hold two rows per paper
 * kind, first the 360 dpi row and then the 720 dpi row. The expected row is built from three
 * sources: per-kind values in `kKinds`, per-set values in `Set`, and constants. A
 * pointer-to-member in `Set` chooses which of a kind's column groups fills columns 6 to 9 of its
 * 360 dpi row.
 */
#include "driver/output/job_parameter_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// The tables as the printer's documentation gives them: per paper kind the
// media code and column 12, and the 360 dpi columns 6 to 9 of each set; a
// 720 dpi row always has 720, 720, 3, 2 there.
using Columns = std::array<int, 4>;
// One paper kind: its media code for column 0, its column-12 value, and one group of columns 6 to
// 9 for the 360 dpi row of each set.
struct Kind {
  int media_code, column12;
  Columns color, color_eight, mono, mono_eight;
};
constexpr Columns kFine = {720, 360, 3, 2};
constexpr Columns kFast = {360, 360, 0, 1};
constexpr Columns kFilm = {360, 360, 1, 2};
constexpr Columns kHeavy = {360, 720, 3, 2};
constexpr Columns kWide = {720, 360, 3, 2};
constexpr Columns kFull = {720, 720, 3, 2};
constexpr Columns kLow = {360, 360, 1, 2};
constexpr Columns kNone = {};
// In table order, so kind k gives rows 2k and 2k+1. The four-colour sets use the first eight kinds
// and the eight-colour sets use all 13. Media codes repeat (1 twice, 321 twice), so a row is found
// by position, not by code.
const Kind kKinds[] = {
    {1, 1, kFine, kLow, kFine, kLow},       {332, 1, kFine, kFine, kFine, kFine},
    {1, 1, kFast, kFast, kFast, kFast},     {305, 1, kFilm, kFilm, kFilm, kFilm},
    {318, 1, kHeavy, kWide, kHeavy, kFull}, {306, 2, kHeavy, kWide, kHeavy, kFull},
    {274, 2, kHeavy, kWide, kHeavy, kFull}, {330, 1, kHeavy, kWide, kHeavy, kFull},
    {321, 3, kNone, kFull, kNone, kFull},   {321, 3, kNone, kFull, kNone, kFull},
    {307, 3, kNone, kFull, kNone, kFull},   {308, 3, kNone, kFull, kNone, kFull},
    {309, 3, kNone, kFull, kNone, kFull},
};

// What stays fixed across one set: the two flags passed to `JobParameterSet`, the number of kinds,
// and columns 2, 3 and 10. `columns` picks the Kind member that feeds the 360 dpi rows.
struct Set {
  const char* name;
  bool color, eight;
  int kinds, column2, column3, column10;
  Columns Kind::*columns;
};

TEST(JobParameterTablesTest, EveryRowOfTheFourSets) {
  const Set sets[] = {
      {"colour", true, false, 8, 1, 1, 2, &Kind::color},
      {"colour eight-colour", true, true, 13, 9, 9, 2, &Kind::color_eight},
      {"mono", false, false, 8, 1, 0, 0, &Kind::mono},
      {"mono eight-colour", false, true, 13, 9, 0, 0, &Kind::mono_eight},
  };
  for (const Set& set : sets) {
    SCOPED_TRACE(set.name);
    const auto table = JobParameterSet(set.color, set.eight);
    // Two rows per kind, so the colour set has 16 rows and each eight-colour set has 26.
    ASSERT_EQ(table.size(), static_cast<std::size_t>(2 * set.kinds));
    for (int row = 0; row < 2 * set.kinds; ++row) {
      SCOPED_TRACE(testing::Message() << "row " << row);
      // Integer halving maps both rows of a kind to that kind. For example, row 5 is kind 2 at 720
      // dpi, so its columns 6 to 9 are kFull rather than kFast.
      const Kind& kind = kKinds[row / 2];
      const bool high = row % 2 == 1;
      const int dpi = high ? 720 : 360;
      const Columns middle = high ? kFull : kind.*set.columns;
      // 17 values, ordered by column index. Columns 4 and 5 both carry the row's dpi, and columns
      // 14 to 16 are zero.
      const std::vector<int> expected = {kind.media_code,
                                         7,
                                         set.column2,
                                         set.column3,
                                         dpi,
                                         dpi,
                                         middle[0],
                                         middle[1],
                                         middle[2],
                                         middle[3],
                                         set.column10,
                                         1024,
                                         kind.column12,
                                         100,
                                         0,
                                         0,
                                         0};
      // Reads exactly kJobParameterColumns ints from the row, so this comparison also fails if
      // that constant is not 17.
      EXPECT_EQ(std::vector<int>(table[row], table[row] + kJobParameterColumns), expected);
    }
  }
}

}  // namespace
