/*
 * Collects the build's string table once, on the first call, into a function-local static: ids 1
 * and 2, then one consecutive id per colour from 3, the next id for other colours, then the
 * message strings. BuildTranslation packs the code page with the language id.
 */
#include <vector>

#include "resources/language_resources.h"

namespace {
constexpr WORD kUnicodeCodePage = 1200;
}

const std::vector<ResourceString>& BuildStrings() {
  static const std::vector<ResourceString> strings = [] {
    std::vector<ResourceString> all = {
        {1, kLanguageStrings.custom_properties_title.text},
        {2, kLanguageStrings.maker_pattern.text},
    };
    UINT id = 3;
    for (const RequiredText& color : kLanguageStrings.colors) all.push_back({id++, color.text});
    // The id is not advanced after the last colour, so other colours take the id just after it;
    // with four colours, these are 3 to 6 and other colours gets 7.
    all.push_back({id, kLanguageStrings.other_colors.text});
    all.insert(all.end(), kMessageStrings, kMessageStrings + kMessageStringCount);
    return all;
  }();
  return strings;
}

const DWORD* BuildTranslation() {
  // The shift binds tighter than the '|', so code page 1200 fills the high word and kLanguageId
  // the low word.
  static const DWORD translation = static_cast<DWORD>(kUnicodeCodePage) << 16 | kLanguageId;
  return &translation;
}
