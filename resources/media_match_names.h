// The names the device compares the configured media name with, one list per
// paper source; name i belongs to row i of that source's media table. They
// are texts of the language build: a build with translated names expects a
// DRC file that names the media in its language.
#pragma once

#include "platform/windows/win_types.h"

struct MediaMatchNames {
  const WCHAR* const* names;
  int count;
};

// Paper sources 0 to 4.
extern const MediaMatchNames kMediaMatchNames[5];
