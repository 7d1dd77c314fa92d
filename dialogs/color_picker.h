// The colour picker of the colour-picker library "color.dll".
#pragma once

#include <optional>

#include "platform/mfc/mfc_wnd.h"

// Runs the picker over the colour-index table, opening at the index of
// `start`. The library is loaded into `library` on first use (a null holder)
// from the plug-in's own folder, never from the current folder or the search
// path, and stays loaded; a library that cannot be loaded, or lacks the
// picker, shows nothing. Answers the colour chosen, or nothing when the
// person chose nothing new.
std::optional<COLORREF> RunColorPicker(HMODULE& library, CWnd* window, COLORREF start);
