/*
 * Fills a dialog's drop-down list from an option list so that each entry's position equals the
 * index a setting stores.
 */
#include "dialogs/option_combo.h"

void FillOptionCombo(CWnd& dialog, int combo, const OptionLabel* rows, int selection) {
  dialog.SendDlgItemMessage(combo, CB_RESETCONTENT);
  // The rows end at the first label that starts with a terminator.
  for (int i = 0; rows[i].label[0] != 0; ++i) {
    dialog.SendDlgItemMessage(combo, CB_INSERTSTRING, static_cast<WPARAM>(i),
                              reinterpret_cast<LPARAM>(rows[i].label));
  }
  dialog.SendDlgItemMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(selection));
}
