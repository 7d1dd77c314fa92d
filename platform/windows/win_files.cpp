#include "platform/windows/win_files.h"

#include <string>

#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"

std::FILE* _wfopen(const WCHAR* path, const WCHAR* mode) {
  std::string unix_path;
  if (path == nullptr || mode == nullptr || !winpath::ToExistingUnix(path, unix_path)) {
    return nullptr;
  }
  return std::fopen(unix_path.c_str(), Utf8FromUtf16(mode).c_str());
}
