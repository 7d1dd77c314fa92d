#include <vector>

#include "resources/language_resources.h"

namespace {
constexpr WORD kUnicodeCodePage = 1200;
}

const std::vector<ResourceString>& BuildStrings() {
  static const std::vector<ResourceString> strings = [] {
    std::vector<ResourceString> all(kLanguageStrings, kLanguageStrings + kLanguageStringCount);
    all.insert(all.end(), kMessageStrings, kMessageStrings + kMessageStringCount);
    return all;
  }();
  return strings;
}

const DWORD* BuildTranslation() {
  static const DWORD translation = static_cast<DWORD>(kUnicodeCodePage) << 16 | kLanguageId;
  return &translation;
}
