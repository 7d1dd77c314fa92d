#include "platform/windows/path_mapping.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/windows/utf.h"

namespace winpath {
namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

std::u16string Folded(std::string_view utf8) {
  return FoldCase(Utf16FromUtf8(utf8));
}

// An empty folder means the current one; the first entry readdir yields with an equal folded name
// wins, and none gives empty.
std::string FindInFolder(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return {};
  const std::u16string wanted = Folded(name);
  std::string match;
  while (const dirent* entry = ::readdir(dir)) {
    if (Folded(entry->d_name) == wanted) {
      match = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return match;
}

std::mutex cache_mutex;
std::unordered_map<std::string, std::string>& Cache() {
  // Never deleted, so lookups still work while static objects are destroyed at exit.
  static auto* cache = new std::unordered_map<std::string, std::string>();
  return *cache;
}

}  // namespace

std::u16string FoldCase(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
      c -= 0x20;
    } else if (c == 0xFF || c == 0x153) {  // French capitals lie outside Latin-1
      c = c == 0xFF ? 0x178 : 0x152;
    }
  }
  return folded;
}

bool ToUnix(std::u16string_view windows_path, std::string& unix_path) {
  std::u16string path(windows_path);
  for (char16_t& c : path) {
    if (c == u'\\') c = u'/';
  }
  // "Z:\a\b" gives "/a/b", and "z:a" gives "/a".
  if (path.size() >= 2 && path[1] == u':') {
    if (path[0] != u'Z' && path[0] != u'z') return false;
    path.erase(0, 2);
    if (path.empty() || path[0] != u'/') path.insert(path.begin(), u'/');
  } else if (path.size() >= 2 && path[0] == u'/' && path[1] == u'/') {
    return false;  // a network share: none here
  }
  unix_path = Utf8FromUtf16(path);
  return true;
}

std::u16string FromUnix(std::string_view unix_path) {
  std::u16string path = Utf16FromUtf8(unix_path);
  for (char16_t& c : path) {
    if (c == u'/') c = u'\\';
  }
  if (!unix_path.empty() && unix_path[0] == '/') path.insert(0, u"Z:");
  return path;
}

std::string ResolveCase(const std::string& unix_path) {
  // The cache is consulted only for paths that do not exist as given, and an entry only while its
  // file still exists.
  if (unix_path.empty() || Exists(unix_path)) return unix_path;
  {
    std::lock_guard<std::mutex> lock(cache_mutex);
    const auto found = Cache().find(unix_path);
    if (found != Cache().end() && Exists(found->second)) return found->second;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= unix_path.size()) {
    const std::size_t slash = unix_path.find('/', start);
    const std::size_t end = slash == std::string::npos ? unix_path.size() : slash;
    if (end > start) parts.push_back(unix_path.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string resolved = unix_path[0] == '/' ? "/" : "";
  for (const std::string& part : parts) {
    const std::string folder = resolved;
    std::string candidate = resolved + part;
    if (!Exists(candidate)) {
      // A part missing in any case, or a missing "." or "..", answers the path as given and caches
      // nothing.
      const std::string match =
          part == "." || part == ".." ? std::string() : FindInFolder(folder, part);
      if (match.empty()) return unix_path;
      candidate = resolved + match;
    }
    resolved = candidate + "/";
  }
  if (resolved.size() > 1) resolved.pop_back();
  std::lock_guard<std::mutex> lock(cache_mutex);
  Cache()[unix_path] = resolved;
  return resolved;
}

bool ToExistingUnix(std::u16string_view windows_path, std::string& unix_path) {
  if (!ToUnix(windows_path, unix_path)) return false;
  unix_path = ResolveCase(unix_path);
  // True even when nothing was found; the mapped path is then unchanged.
  return true;
}

std::string ExecutablePath() {
  std::vector<char> buffer(4096);
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace winpath
