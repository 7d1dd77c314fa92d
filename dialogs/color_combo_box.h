// The owner-drawn colour combo boxes of the colour substitution rows: the
// screen-colour combos offer the eight named colours, the print-colour
// combos those and "Other Colors", which carries the row's own colour and
// opens the colour picker.
#pragma once

#include "dialogs/color_index_table.h"
#include "platform/mfc/mfc_controls.h"

class CColorComboBox : public CComboBox {
 public:
  explicit CColorComboBox(COLORREF color);
  ~CColorComboBox() override;

  void SetColor(COLORREF color);
  // Paints one entry: its text beside a swatch of its colour (a named
  // colour's own, else m_color), in the dialog palette when there is one.
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  // The list position 0 to 7 of the named colour whose text (of the string
  // table, compared exactly) this is, or -1.
  static int ColorIndexFromName(const CString& text);

  // The swatch colour of an entry that is no named colour; kNoColor for none.
  COLORREF m_color;
};

// Fills a screen-colour combo with the eight named colours, each carrying
// its value. A named row value selects its entry and puts its name into
// `text`; any other value leaves both alone (nothing is selected).
void FillScreenColorCombo(CComboBox& combo, COLORREF value, CString& text);
// Fills a print-colour combo with the named colours and "Other Colors",
// which carries the row value. A named row value selects its entry, any
// other selects "Other Colors"; `text` takes the selected entry's name.
void FillPrintColorCombo(CComboBox& combo, COLORREF value, CString& text);
// Selects the entry of a named colour; any other value leaves the selection.
void SelectColorEntry(CComboBox& combo, COLORREF value);
