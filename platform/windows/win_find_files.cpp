// The file search of the Windows subset: the names in one folder that match a
// pattern, read when the search starts.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_files.h"

namespace {

// The entries read when the search started, in readdir order. next is the index of the entry the
// next call answers, so next == found.size() means the search is used up.
struct Search {
  std::vector<WIN32_FIND_DATAW> found;
  std::size_t next = 0;
};

// Guards Searches(). A handle is a Search* that stays in the set from FindFirstFileW until
// FindClose, so a pointer not in the set is rejected by comparing pointers alone.
std::mutex searches_mutex;
std::unordered_set<Search*>& Searches() {
  // Made on first use and never deleted, so it stays usable whatever order statics are torn down
  // in.
  static auto* searches = new std::unordered_set<Search*>();
  return *searches;
}

// '*' any run of characters, '?' any one; both texts already folded.
bool Matches(std::u16string_view pattern, std::u16string_view name) {
  // Greedy matching with one backtrack point. After a mismatch past a '*', the star is retried
  // swallowing one more name character. Example, pattern "a*c" and name "abc": 'a' matches, '*'
  // sets star=1 and resume=1, then 'c' against 'b' fails, so n becomes 2, 'c' matches, and p ends
  // at 3.
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t star = std::u16string_view::npos;
  std::size_t resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      star = p++;
      resume = n;
    } else if (star != std::u16string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  // Only stars may be left once the name is used up, so "a*" matches "a" but "a?" does not, and an
  // empty pattern matches only an empty name.
  return p == pattern.size();
}

// Names of MAX_PATH UTF-16 units or more are skipped, which leaves room for the terminator within
// MAX_PATH. If lstat fails, the entry is still given, with zero attributes and size. lstat
// describes a symbolic link itself, so a link to a folder is reported as FILE_ATTRIBUTE_NORMAL.
bool Describe(const std::string& folder, const std::string& name, WIN32_FIND_DATAW& data) {
  const std::u16string wide = Utf16FromUtf8(name);
  if (wide.size() >= MAX_PATH) return false;
  data = {};
  struct stat info;
  if (::lstat((folder + "/" + name).c_str(), &info) == 0) {
    // The 64-bit size is split over two DWORDs: 0x140000000 bytes gives high 1 and low 0x40000000.
    const auto size = static_cast<std::uint64_t>(info.st_size);
    data.dwFileAttributes =
        S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size);
  }
  wide.copy(data.cFileName, wide.size());
  data.cFileName[wide.size()] = 0;
  return true;
}

// Null with ERROR_INVALID_HANDLE for a handle never given out or already closed.
Search* Find(HANDLE handle) {
  std::lock_guard<std::mutex> lock(searches_mutex);
  const auto found = Searches().find(static_cast<Search*>(handle));
  if (found != Searches().end()) return *found;
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

}  // namespace

// Splits at the last slash or backslash: "C:\dir\*.TXT" gives the folder "C:\dir\" and the pattern
// "*.TXT", case folded. With no separator the folder is ".". All matches are read here, so files
// made later are never seen by FindNextFileW.
HANDLE FindFirstFileW(LPCWSTR file_name, WIN32_FIND_DATAW* found) {
  const std::u16string_view path = file_name != nullptr ? file_name : u"";
  const std::size_t separator = path.find_last_of(u"\\/");
  const std::u16string_view folder_part =
      separator == std::u16string_view::npos ? u"." : path.substr(0, separator + 1);
  const std::u16string pattern =
      winpath::FoldCase(separator == std::u16string_view::npos ? path : path.substr(separator + 1));
  std::string folder;
  // A null buffer gives ERROR_INVALID_PARAMETER. An empty pattern, as from a path ending in a
  // separator, or a folder that does not exist gives ERROR_PATH_NOT_FOUND.
  if (found == nullptr || pattern.empty() || !winpath::ToExistingUnix(folder_part, folder)) {
    SetLastError(found == nullptr ? ERROR_INVALID_PARAMETER : ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  DIR* entries = ::opendir(folder.c_str());
  if (entries == nullptr) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  auto* search = new Search();
  // readdir also gives "." and "..", and they are answered like any other name that the pattern
  // matches.
  while (const dirent* entry = ::readdir(entries)) {
    WIN32_FIND_DATAW data;
    if (Matches(pattern, winpath::FoldCase(Utf16FromUtf8(entry->d_name))) &&
        Describe(folder, entry->d_name, data)) {
      search->found.push_back(data);
    }
  }
  ::closedir(entries);
  if (search->found.empty()) {
    delete search;
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  *found = search->found[search->next++];
  {
    // The search joins the set only when complete, after the first entry is answered and next is
    // 1.
    std::lock_guard<std::mutex> lock(searches_mutex);
    Searches().insert(search);
  }
  SetLastError(ERROR_SUCCESS);
  return search;
}

BOOL FindNextFileW(HANDLE handle, WIN32_FIND_DATAW* found) {
  Search* search = Find(handle);
  if (search == nullptr) return FALSE;
  if (found == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Once past the last entry, every later call fails with ERROR_NO_MORE_FILES until FindClose.
  if (search->next == search->found.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  *found = search->found[search->next++];
  return TRUE;
}

// A second close of the same handle finds nothing in the set and fails with ERROR_INVALID_HANDLE.
BOOL FindClose(HANDLE handle) {
  Search* search = nullptr;
  {
    std::lock_guard<std::mutex> lock(searches_mutex);
    const auto found = Searches().find(static_cast<Search*>(handle));
    if (found == Searches().end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    search = *found;
    Searches().erase(found);
  }
  delete search;
  return TRUE;
}
