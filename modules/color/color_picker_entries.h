// The entries of the colour-picker library "color.dll", found by name.
#pragma once

class CDC;

inline constexpr const char kInitColorDllEntry[] = "InitColorDLL";
inline constexpr const char kDoColorDialogEntry[] = "DoColorDialog";

// Prepares the library; the answer is of no consequence.
using InitColorDllFunction = int (*)();

// Shows the picker over the colours 0 to count - 1 of the caller's colour
// table, drawn in the palette selected into `dc`, opening at `start_index`.
// Answers the index chosen; 0 or less, or the start index, when nothing new
// was chosen. The last two arguments are reserved (0).
using DoColorDialogFunction = int (*)(CDC* dc, int start_index, int count, int reserved1,
                                      int reserved2);
