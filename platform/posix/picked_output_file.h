// An output file whose name the program picks itself in a folder the user
// names, such as the port file of a drop folder that others may write.
#pragma once

#include <cstdio>
#include <string>

#pragma GCC visibility push(default)

namespace settingsfile {

// Opens `path` for writing, emptied or appended to, never through a link and
// only when it is a regular file with one link (or is made anew), so that a
// name someone planted cannot turn the output into another file of the
// user's; nor does a FIFO there make it wait. 0 with the stream in `file`,
// else kLink, kManyLinks, kNotRegular (settings_file.h) or the errno value.
int OpenPickedOutputFile(const std::string& path, bool append, std::FILE*& file);

}  // namespace settingsfile

#pragma GCC visibility pop
