#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/windows/utf.h"
#include "resources/dialog_texts.h"
#include "resources/language_resources.h"
#include "resources/progress_window.h"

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

// The conversions of a text that is formatted, in order ("%%" not counted).
std::vector<std::u16string> Conversions(std::u16string_view text) {
  std::vector<std::u16string> found;
  for (std::size_t at = text.find(u'%'); at != std::u16string_view::npos;
       at = text.find(u'%', at + 2)) {
    if (text.substr(at, 2) != u"%%") found.emplace_back(text.substr(at, 2));
  }
  return found;
}

// Texts formatted with a value take it once, as the value's kind: the maker's
// name into text 2, the number of copies into the progress window's caption.
TEST(LanguageStringsTest, FormattedTextsTakeTheirValueOnce) {
  EXPECT_EQ(Conversions(kLanguageStrings.maker_pattern.text), std::vector<std::u16string>{u"%s"})
      << Utf8FromUtf16(kLanguageStrings.maker_pattern.text);
  EXPECT_EQ(Conversions(kProgressWindowTexts.copies_caption.text),
            std::vector<std::u16string>{u"%d"})
      << Utf8FromUtf16(kProgressWindowTexts.copies_caption.text);
}

// The file dialogs of Export and Import split their filter at '|' into a
// description and a pattern, ended by an empty pair: the pattern is the
// file's, whatever the description's language.
TEST(LanguageStringsTest, TheDefinitionsFilterOffersTheDefinitionsFiles) {
  const std::u16string_view filter = kDialogStrings.definitions_filter.text;
  SCOPED_TRACE(Utf8FromUtf16(filter));
  const std::size_t bar = filter.find(u'|');
  ASSERT_NE(bar, std::u16string_view::npos);
  EXPECT_GT(bar, 0u);
  EXPECT_NE(filter.substr(0, bar).find(u"talvo7d.px_"), std::u16string_view::npos);
  EXPECT_EQ(filter.substr(bar), u"|*.px_||");
}

}  // namespace
