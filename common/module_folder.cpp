/*
 * Finds the folder part of a path by scanning for its last separator. It applies this to a given
 * path or to the path the system reports for a loaded module, and on failure it empties the
 * output.
 */
#include "common/module_folder.h"

#include <algorithm>
#include <limits>

#include "platform/windows/win_modules.h"

namespace {

bool IsSeparator(WCHAR c) {
  return c == u'\\' || c == u'/';
}

bool Fail(WCHAR* folder, std::size_t size) {
  if (size > 0) folder[0] = 0;
  return false;
}

}  // namespace

std::size_t FolderPartLength(std::u16string_view path) {
  // For "C:\a\b.dll" the last separator is at 4, giving 5 ("C:\a\"). "C:b.dll" gives 2 and "b.dll"
  // gives 0.
  std::size_t length = path.size() >= 2 && path[1] == u':' ? 2 : 0;
  for (std::size_t i = length; i < path.size(); ++i) {
    if (IsSeparator(path[i])) length = i + 1;
  }
  return length;
}

bool PathFolder(const WCHAR* path, WCHAR* folder, std::size_t size) {
  const std::u16string_view whole(path);
  const std::size_t length = FolderPartLength(whole);
  // The folder needs room for length characters plus the null, so length equal to size fails.
  if (length >= size) return Fail(folder, size);
  whole.copy(folder, length);
  folder[length] = 0;
  return true;
}

bool ModuleFolder(HMODULE module, WCHAR* folder, std::size_t size) {
  // The folder is the front of the module's path: it is cut where it ends.
  const DWORD capacity =
      static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
  const DWORD length = GetModuleFileNameW(module, folder, capacity);
  // A length equal to size means GetModuleFileNameW cut the path short, so it is treated as not
  // fitting.
  if (length == 0 || length >= size) return Fail(folder, size);
  folder[FolderPartLength(folder)] = 0;
  return true;
}
