#include "platform/host/language/host_language.h"

#include <string>

namespace {
std::u16string& Language() {
  static auto* language = new std::u16string(u"en");
  return *language;
}
}  // namespace

const WCHAR* GetLanguage() {
  return Language().c_str();
}

void SetLanguage(const WCHAR* folder_name) {
  Language() = folder_name != nullptr ? folder_name : u"";
}
