// A drop-down list of one of the option lists: the labels in row order, so
// that a row's position is the index a setting stores.
#pragma once

#include "platform/mfc/mfc_wnd.h"
#include "resources/option_lists.h"

// Empties the dialog's list `combo`, inserts the labels up to the list's
// empty row and selects the entry at `selection` (none when it is outside).
void FillOptionCombo(CWnd& dialog, int combo, const OptionLabel* rows, int selection);
