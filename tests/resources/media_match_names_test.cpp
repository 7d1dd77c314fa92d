#include "resources/media_match_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "platform/windows/utf.h"

namespace {

// The device takes the last row whose name begins the configured name: in a
// list where no name begins another, exactly one row answers to each of its
// names. A name beginning "User-" would be taken for a size of the user's.
TEST(MediaMatchNamesTest, EachNameOfASourceSelectsItsOwnRow) {
  for (std::size_t source = 0; source < kMediaSourceCount; ++source) {
    SCOPED_TRACE(testing::Message() << "paper source " << source);
    const MediaMatchNames& list = kMediaMatchNames[source];
    ASSERT_EQ(list.count, static_cast<int>(kNamedMediaRows[source] + 1));
    EXPECT_EQ(std::u16string_view(list.names[list.count - 1]), u"UserDefined");
    std::set<std::u16string_view> seen;
    for (int row = 0; row < list.count; ++row) {
      const std::u16string_view name = list.names[row];
      SCOPED_TRACE(Utf8FromUtf16(name));
      EXPECT_TRUE(seen.insert(name).second) << "repeated name";
      EXPECT_LT(name.size(), kTextFieldLength);
      if (row + 1 < list.count) {
        EXPECT_FALSE(name.starts_with(u"User-"));
      }
      for (int other = 0; other < list.count; ++other) {
        if (other != row) {
          EXPECT_FALSE(std::u16string_view(list.names[other]).starts_with(name))
              << "begins row " << other;
        }
      }
    }
  }
}

}  // namespace
