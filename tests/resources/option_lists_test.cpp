#include "resources/option_lists.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace {

std::u16string_view LabelText(const OptionLabel& row) {
  std::size_t length = 0;
  while (length < kOptionLabelLength && row.label[length] != u'\0') ++length;
  return {row.label, length};
}

struct LabelList {
  const char* name;
  const OptionLabel* rows;
  std::size_t count;  // rows of the list's table
};

const LabelList kLabelLists[] = {
    {"matte black paper", kMatteBlackPaperLabels, kMatteBlackPaperRows},
    {"photo black paper", kPhotoBlackPaperLabels, kPhotoBlackPaperRows},
    {"gamma", kGammaLabels, std::size(kGammaValues)},
    {"quality", kQualityLabels, std::size(kQualityValues)},
    {"cut method", kCutMethodLabels, std::size(kCutMethodValues)},
    {"platen gap", kPlatenGapLabels, std::size(kPlatenGapValues)},
    {"eject roller", kEjectRollerLabels, std::size(kEjectRollerValues)},
};

// The dialogs fill a list up to its empty row: every row of the table has a
// terminated label of its own, and the empty row follows the last one. No two
// rows read the same, or the user could not tell them apart.
TEST(OptionListsTest, EveryRowHasItsOwnLabelAndTheListEndsAfterTheLast) {
  for (const LabelList& list : kLabelLists) {
    SCOPED_TRACE(list.name);
    std::set<std::u16string_view> seen;
    for (std::size_t row = 0; row < list.count; ++row) {
      SCOPED_TRACE(testing::Message() << "row " << row);
      const std::u16string_view label = LabelText(list.rows[row]);
      EXPECT_FALSE(label.empty());
      EXPECT_LT(label.size(), static_cast<std::size_t>(kOptionLabelLength));
      EXPECT_TRUE(seen.insert(label).second) << "repeated label";
    }
    EXPECT_TRUE(LabelText(list.rows[list.count]).empty());
  }
}

TEST(OptionListsTest, ThePrinterReceivesTheSameValuesInEveryBuild) {
  EXPECT_EQ(std::vector<std::int32_t>(std::begin(kGammaValues), std::end(kGammaValues)),
            (std::vector<std::int32_t>{150, 180, 220}));
  EXPECT_EQ(std::vector<std::int32_t>(std::begin(kQualityValues), std::end(kQualityValues)),
            (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(std::vector<std::int32_t>(std::begin(kCutMethodValues), std::end(kCutMethodValues)),
            (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(std::vector<std::int32_t>(std::begin(kPlatenGapValues), std::end(kPlatenGapValues)),
            (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(std::vector<std::int32_t>(std::begin(kEjectRollerValues), std::end(kEjectRollerValues)),
            (std::vector<std::int32_t>{0, 1, 2, 3}));
}

// A paper keeps its position whichever cartridge lists it.
TEST(OptionListsTest, ThePhotoBlackListBeginsWithTheMatteBlackPapers) {
  for (std::size_t row = 0; row < kMatteBlackPaperRows; ++row) {
    EXPECT_EQ(LabelText(kPhotoBlackPaperLabels[row]), LabelText(kMatteBlackPaperLabels[row]))
        << "row " << row;
  }
}

}  // namespace
