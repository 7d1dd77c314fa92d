// The factory adjustments of every paper slot, in block order (gamma,
// bothway, inkdensity, delaytime, feedoffset, vacuum, adjustmode, paperthick,
// gap, roller). Rows 0 to 20 are papers 1 to 21 at 360 dpi, rows 32 to 52 the
// same papers at 720 dpi; the other rows are zero and unused.
#pragma once

#include "dialogs/paper_block.h"

inline constexpr int kPaperDefaultRows = 64;

// The row at a slot number; null outside the table.
const int* PaperDefaultRow(int slot_number);
