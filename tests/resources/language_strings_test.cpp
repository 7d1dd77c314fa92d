#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/windows/utf.h"
#include "resources/language_resources.h"

namespace {

char16_t Folded(char16_t c) {
  return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}

bool BeginsIgnoringCase(std::u16string_view text, std::u16string_view start) {
  if (start.size() > text.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (Folded(text[i]) != Folded(start[i])) return false;
  }
  return true;
}

// The dialog selects a colour entry by its name: the first entry that begins
// with it, ignoring case. An earlier entry that begins with a later one's
// name would take its place.
TEST(LanguageStringsTest, TheDialogFindsEveryColourByItsName) {
  std::vector<std::u16string_view> names;
  for (const RequiredText& color : kLanguageStrings.colors) names.push_back(color.text);
  names.push_back(kLanguageStrings.other_colors.text);
  for (std::size_t later = 0; later < names.size(); ++later) {
    SCOPED_TRACE(Utf8FromUtf16(names[later]));
    EXPECT_FALSE(names[later].empty());
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      EXPECT_FALSE(BeginsIgnoringCase(names[earlier], names[later]))
          << "found as " << Utf8FromUtf16(names[earlier]);
    }
  }
}

// The maker's name is formatted into text 2: one %s and no other conversion.
TEST(LanguageStringsTest, TheMakerPatternTakesTheMakersNameOnce) {
  const std::u16string_view pattern = kLanguageStrings.maker_pattern.text;
  std::size_t conversions = 0;
  for (std::size_t at = pattern.find(u'%'); at != std::u16string_view::npos;
       at = pattern.find(u'%', at + 2)) {
    ++conversions;
    EXPECT_EQ(pattern.substr(at, 2), u"%s") << Utf8FromUtf16(pattern);
  }
  EXPECT_EQ(conversions, 1u) << Utf8FromUtf16(pattern);
}

}  // namespace
