// Where the Windows-style paths the plug-in sees meet the Unix file system.
// Drive Z: is the root; '\' and '/' both separate; a path without a drive is
// relative to the current folder. Opening a name that does not exist exactly
// falls back to a case-insensitive match, as the original file system would.
#pragma once

#include <string>
#include <string_view>

#pragma GCC visibility push(default)

namespace winpath {

// The Unix path a Windows-style path names, without looking at the disk.
// Answers false for a drive other than Z: (no such drive here).
bool ToUnix(std::u16string_view windows_path, std::string& unix_path);

// "Z:\..." for an absolute Unix path; a relative one keeps its form with '\'.
std::u16string FromUnix(std::string_view unix_path);

// The existing file or folder that `unix_path` names, matching each part
// case-insensitively where the exact name is absent. Answers the path
// unchanged when nothing matches. Matches are remembered, so folders are
// not scanned again for names already resolved.
std::string ResolveCase(const std::string& unix_path);

// ToUnix followed by ResolveCase.
bool ToExistingUnix(std::u16string_view windows_path, std::string& unix_path);

// Text folded for comparison without regard to case (ASCII and Latin-1
// letters, the letters of the languages the plug-in ships in).
std::u16string FoldCase(std::u16string_view text);

// The absolute path of the running program.
std::string ExecutablePath();

}  // namespace winpath

#pragma GCC visibility pop
