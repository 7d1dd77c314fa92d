// The page sizes the printer knows for each paper source, in 1/360 inch,
// with its paper-size codes. The last row of every table is "UserDefined",
// whose lengths come from the configured media size instead.
#pragma once

#include "platform/windows/win_types.h"

// Paper sources, as the host's media configuration names them "P0" .. "P4".
inline constexpr int kPaperSourceRoll = 0;
inline constexpr int kPaperSourceSaveRoll = 1;
inline constexpr int kPaperSourceRollBorderless = 2;
inline constexpr int kPaperSourceManualFeed = 3;
inline constexpr int kPaperSourceTray = 4;
inline constexpr int kPaperSourceCount = 5;

inline constexpr int kMediaDisplayNameLength = 60;  // UTF-16 code units with the terminator
inline constexpr int kSizeCodeCustom = 256;

struct Media_Table_Row {
  WCHAR display_name[kMediaDisplayNameLength];
  int size_code;
  int paper_width;
  int paper_height;
  int printable_width;
  int printable_height;
};

struct Media_Table {
  const Media_Table_Row* rows;
  int count;
};

// The table of `paper_source`; the roll paper's for a source outside 0..4.
const Media_Table& MediaTableOf(int paper_source);
