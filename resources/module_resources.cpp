// The resource table that a module of a language build exports.
#include <iterator>
#include <vector>

#include "resources/language_resources.h"

namespace {
constexpr WORD kUnicodeCodePage = 1200;
}

MODULE_RESOURCES_EXPORT const ResourceTable* ModuleResources() {
  static const std::vector<ResourceString> strings = [] {
    std::vector<ResourceString> all(kLanguageStrings, kLanguageStrings + kLanguageStringCount);
    all.insert(all.end(), kMessageStrings, kMessageStrings + kMessageStringCount);
    return all;
  }();
  static const DWORD translations[] = {static_cast<DWORD>(kUnicodeCodePage) << 16 | kLanguageId};
  static const ResourceTable table = {strings.data(),          strings.size(), translations,
                                      std::size(translations), nullptr,        0};
  return &table;
}
