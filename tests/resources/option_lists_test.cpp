#include "resources/option_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kLabelUnits = kOptionLabelLength;
constexpr std::size_t kSharedPaperRows = 8;

using Label = WCHAR[kOptionLabelLength];

// kLabelUnits when the label has no terminator.
std::size_t LabelLength(const Label& label) {
  std::size_t length = 0;
  while (length < kLabelUnits && label[length] != u'\0') ++length;
  return length;
}

std::u16string_view LabelText(const Label& label) {
  return {label, LabelLength(label)};
}

// Rows before the empty one. Looks at most one row past `expected`, so neither
// a short nor a long list is read beyond its end.
template <typename Row>
std::size_t RowCount(const Row* rows, std::size_t expected) {
  std::size_t count = 0;
  while (count <= expected && rows[count].label[0] != u'\0') ++count;
  return count;
}

struct PaperList {
  const char* name;
  const OptionLabel* rows;
  std::size_t count;
};

struct ValueList {
  const char* name;
  const OptionRow* rows;
  std::vector<std::int32_t> values;
};

const PaperList kPaperLists[] = {
    {"matte black paper", kMatteBlackPaperList, 8},
    {"photo black paper", kPhotoBlackPaperList, 13},
};

// The printer receives these values, whatever the language.
const ValueList kValueLists[] = {
    {"gamma", kGammaList, {150, 180, 220}},
    {"quality", kQualityList, {0, 2}},
    {"cut method", kCutMethodList, {0, 1, 2, 3}},
    {"platen gap", kPlatenGapList, {0, 1, 2, 3, 4}},
    {"eject roller", kEjectRollerList, {0, 1, 2, 3}},
};

// Every label fits the fixed-size field with its terminator, and no two rows
// of a list read the same, or the user could not tell them apart.
template <typename Row>
void ExpectRowsAndLabels(const char* name, const Row* rows, std::size_t expected) {
  SCOPED_TRACE(name);
  const std::size_t count = RowCount(rows, expected);
  EXPECT_EQ(count, expected);
  std::set<std::u16string_view> seen;
  for (std::size_t row = 0; row < std::min(count, expected); ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    EXPECT_LT(LabelLength(rows[row].label), kLabelUnits);
    EXPECT_TRUE(seen.insert(LabelText(rows[row].label)).second) << "repeated label";
  }
}

TEST(OptionListsTest, RowCountsAndLabels) {
  for (const PaperList& list : kPaperLists) {
    ExpectRowsAndLabels(list.name, list.rows, list.count);
  }
  for (const ValueList& list : kValueLists) {
    ExpectRowsAndLabels(list.name, list.rows, list.values.size());
  }
}

TEST(OptionListsTest, ValuesAndSharedPapers) {
  for (const ValueList& list : kValueLists) {
    SCOPED_TRACE(list.name);
    const std::size_t count = std::min(RowCount(list.rows, list.values.size()), list.values.size());
    std::vector<std::int32_t> values;
    for (std::size_t row = 0; row < count; ++row) values.push_back(list.rows[row].value);
    EXPECT_EQ(values, list.values);
  }

  ASSERT_EQ(RowCount(kMatteBlackPaperList, kSharedPaperRows), kSharedPaperRows);
  ASSERT_GE(RowCount(kPhotoBlackPaperList, kSharedPaperRows), kSharedPaperRows);
  for (std::size_t row = 0; row < kSharedPaperRows; ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    EXPECT_EQ(LabelText(kPhotoBlackPaperList[row].label),
              LabelText(kMatteBlackPaperList[row].label));
  }
}

}  // namespace
