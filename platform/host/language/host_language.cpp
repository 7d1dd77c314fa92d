/*
 * Keeps the host's language folder name in one process-wide string, starting as "en", and routes
 * help requests to the help window.
 */
#include "platform/host/language/host_language.h"

#include <string>

#include "platform/windows/win_user.h"

namespace {
std::u16string& Language() {
  // GetLanguage's pointer stays valid until the next SetLanguage replaces the string.
  static auto* language = new std::u16string(u"en");
  return *language;
}
}  // namespace

const WCHAR* GetLanguage() {
  return Language().c_str();
}

void SetLanguage(const WCHAR* folder_name) {
  // A null name clears the language to empty rather than leaving it unchanged.
  Language() = folder_name != nullptr ? folder_name : u"";
}

const WCHAR* GetLanguageFolder(int host_interface) {
  return host_interface == 10 ? nullptr : GetLanguage();
}

BOOL _DoHtmlHelp(const WCHAR* help_file, const WCHAR* topic, UINT command) {
  if (command != HH_DISPLAY_TOPIC || help_file == nullptr || help_file[0] == 0) return FALSE;
  ShowHelpWindow({help_file, topic != nullptr ? topic : u""});
  return TRUE;
}
