/*
 * Splits a wide path into drive, folder, file name and extension, and joins such parts back, with
 * the C runtime's checks on arguments and sizes. Splitting first takes views of the input for all
 * four parts and copies them out through Store only once every part is known, so when one part
 * does not fit, clear_all leaves every buffer empty rather than half filled. Joining builds the
 * whole result in a string first and copies it in one step.
 */
#include "platform/windows/win_paths.h"

#include <string>
#include <string_view>

#include "platform/windows/win_text.h"

namespace {

bool IsSeparator(WCHAR c) {
  return c == u'\\' || c == u'/';
}

// A part wanted with a null buffer, or a buffer of size 0, is an argument error.
bool BadPart(const WCHAR* buffer, std::size_t size) {
  // True exactly when one of the two is missing; a null buffer together with size 0 means the part
  // is not wanted and passes.
  return (buffer == nullptr) != (size == 0);
}

bool Store(WCHAR* buffer, std::size_t size, std::u16string_view part) {
  // A null buffer here can only be a skipped part, since BadPart already refused a null buffer
  // with a nonzero size.
  if (buffer == nullptr) return true;
  // The part needs one more slot for its terminator: a 3-character part fits only a buffer of 4 or
  // more.
  if (part.size() >= size) return false;
  part.copy(buffer, part.size());
  buffer[part.size()] = 0;
  return true;
}

void Clear(WCHAR* buffer, std::size_t size) {
  if (buffer != nullptr && size > 0) buffer[0] = 0;
}

}  // namespace

errno_t _wsplitpath_s(const WCHAR* path, WCHAR* drive, std::size_t drive_size, WCHAR* dir,
                      std::size_t dir_size, WCHAR* fname, std::size_t fname_size, WCHAR* ext,
                      std::size_t ext_size) {
  const auto clear_all = [&] {
    Clear(drive, drive_size);
    Clear(dir, dir_size);
    Clear(fname, fname_size);
    Clear(ext, ext_size);
  };
  if (path == nullptr || BadPart(drive, drive_size) || BadPart(dir, dir_size) ||
      BadPart(fname, fname_size) || BadPart(ext, ext_size)) {
    clear_all();
    return EINVAL;
  }
  std::u16string_view rest(path);
  std::u16string_view drive_part;
  // Only a colon in the second place marks a drive, so "C:\a\b.txt" gives "C:" and "ab:c" gives no
  // drive.
  if (rest.size() >= 2 && rest[1] == u':') {
    drive_part = rest.substr(0, 2);
    rest.remove_prefix(2);
  }
  std::size_t last_separator = std::u16string_view::npos;
  // Both separators count and the last one wins: for the rest "\a\b.txt" it sits at index 2, so
  // the folder is "\a\" and "b.txt" is left.
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (IsSeparator(rest[i])) last_separator = i;
  }
  std::u16string_view dir_part;
  if (last_separator != std::u16string_view::npos) {
    dir_part = rest.substr(0, last_separator + 1);
    rest.remove_prefix(last_separator + 1);
  }
  // Only the last dot starts the extension: "b.tar.gz" gives name "b.tar" and extension ".gz";
  // dots in folder names were already cut away with the folder.
  const std::size_t dot = rest.rfind(u'.');
  const std::u16string_view name_part =
      dot == std::u16string_view::npos ? rest : rest.substr(0, dot);
  const std::u16string_view ext_part =
      dot == std::u16string_view::npos ? std::u16string_view() : rest.substr(dot);
  if (!Store(drive, drive_size, drive_part) || !Store(dir, dir_size, dir_part) ||
      !Store(fname, fname_size, name_part) || !Store(ext, ext_size, ext_part)) {
    clear_all();
    return ERANGE;
  }
  return 0;
}

errno_t _wmakepath_s(WCHAR* path, std::size_t size, const WCHAR* drive, const WCHAR* dir,
                     const WCHAR* fname, const WCHAR* ext) {
  if (path == nullptr || size == 0) return EINVAL;
  std::u16string joined;
  // Only the drive's first character is used, so "C:" and "C" both give "C:".
  if (drive != nullptr && drive[0] != 0) {
    joined += drive[0];
    joined += u':';
  }
  if (dir != nullptr && dir[0] != 0) {
    joined += dir;
    // A folder "a" becomes "a\", while "a/" and "a\" are kept as they are.
    if (!IsSeparator(joined.back())) joined += u'\\';
  }
  if (fname != nullptr) joined += fname;
  if (ext != nullptr && ext[0] != 0) {
    if (ext[0] != u'.') joined += u'.';
    joined += ext;
  }
  if (!Store(path, size, joined)) {
    // Writing path[0] is possible here because size was checked to be above 0 at the start.
    path[0] = 0;
    return ERANGE;
  }
  return 0;
}
