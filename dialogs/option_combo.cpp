#include "dialogs/option_combo.h"

namespace {

template <typename Row>
void Fill(CWnd& dialog, int combo, const Row* rows, int selection) {
  dialog.SendDlgItemMessage(combo, CB_RESETCONTENT);
  for (int i = 0; rows[i].label[0] != 0; ++i) {
    dialog.SendDlgItemMessage(combo, CB_INSERTSTRING, static_cast<WPARAM>(i),
                              reinterpret_cast<LPARAM>(rows[i].label));
  }
  dialog.SendDlgItemMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(selection));
}

}  // namespace

void FillOptionCombo(CWnd& dialog, int combo, const OptionRow* rows, int selection) {
  Fill(dialog, combo, rows, selection);
}

void FillOptionCombo(CWnd& dialog, int combo, const OptionLabel* rows, int selection) {
  Fill(dialog, combo, rows, selection);
}
