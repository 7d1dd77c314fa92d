/*
 * Draws and fills the colour combo boxes of the custom settings dialog. The fill functions add the
 * eight named colours, in table order, with each colour's value as item data. Print combos also
 * get an "Other Colors" entry that carries the row value. DrawItem looks up each entry's text in
 * the named-colour table to pick its swatch, and falls back to m_color for any entry that is not a
 * named colour. Painting uses the shared dialog palette when one exists.
 */
#include "dialogs/color_combo_box.h"

#include "dialogs/dialog_palette.h"

namespace {

// A colour marked as the nearest entry of the palette in use.
constexpr COLORREF PaletteRelative(COLORREF color) {
  // Setting the high byte to 0x02 makes the colour palette-relative, as PALETTERGB does; red
  // 0x0000FF becomes 0x020000FF.
  return 0x02000000 | (color & 0x00FFFFFF);
}

void FillNamedColors(CComboBox& combo) {
  combo.ResetContent();
  for (const NamedColor& named : kNamedColors) {
    CString name;
    name.LoadString(named.string_id);
    const int position = combo.AddString(name);
    combo.SetItemData(position, static_cast<LONG_PTR>(named.value));
  }
}

}  // namespace

CColorComboBox::CColorComboBox(COLORREF color) : m_color(color) {}

CColorComboBox::~CColorComboBox() = default;

void CColorComboBox::SetColor(COLORREF color) {
  m_color = color;
}

int CColorComboBox::ColorIndexFromName(const CString& text) {
  for (std::size_t i = 0; i < kNamedColors.size(); ++i) {
    CString name;
    name.LoadString(kNamedColors[i].string_id);
    if (text == name) return static_cast<int>(i);
  }
  return -1;
}

void CColorComboBox::DrawItem(LPDRAWITEMSTRUCT item) {
  // Windows sends item -1 for an empty list; there is no text or swatch to paint then.
  if (static_cast<int>(item->itemID) == -1) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  CPalette* previous = nullptr;
  if (g_dialog_palette != nullptr) {
    // With the dialog palette selected and realized, swatch colours map to its entries; the
    // previous palette is put back at the end.
    previous = dc->SelectPalette(g_dialog_palette, FALSE);
    dc->RealizePalette();
  }
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  dc->SetTextColor(GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  dc->SetBkColor(GetSysColor(disabled ? COLOR_BTNFACE : COLOR_WINDOW));

  CString text;
  GetLBText(static_cast<int>(item->itemID), text);
  const CSize extent = dc->GetTextExtent(text);
  const CRect rect(item->rcItem);
  // The swatch is a square as tall as the item less 4, and the text starts after it. For a
  // 20-pixel item, h is 16, the square runs from left+2 to left+18, and the text starts at
  // left+21.
  const int h = rect.Height() - 4;
  dc->ExtTextOut(rect.left + h + 5, rect.top + (rect.Height() - extent.cy) / 2,
                 ETO_OPAQUE | ETO_CLIPPED, rect, text, nullptr);

  const int position = ColorIndexFromName(text);
  // A named entry shows its swatch colour, which for White and Black differs from its value; any
  // other entry, such as "Other Colors", shows m_color.
  const COLORREF swatch =
      position >= 0 ? kNamedColors[static_cast<std::size_t>(position)].swatch : m_color;
  const CRect square(rect.left + 2, rect.top + 2, rect.left + 2 + h, rect.bottom - 2);
  CBrush fill(PaletteRelative(swatch));
  dc->FillRect(square, &fill);
  dc->FrameRect(square, CBrush::FromHandle(GetStockObject(BLACK_BRUSH)));
  // The brush's GDI object is deleted explicitly once painting is done.
  fill.DeleteObject();

  if ((item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(rect);
  if (previous != nullptr) dc->SelectPalette(previous, FALSE);
}

void FillScreenColorCombo(CComboBox& combo, COLORREF value, CString& text) {
  FillNamedColors(combo);
  const int position = NamedColorPosition(value);
  if (position < 0) return;
  text.LoadString(kNamedColors[static_cast<std::size_t>(position)].string_id);
  combo.SetCurSel(position);
}

void FillPrintColorCombo(CComboBox& combo, COLORREF value, CString& text) {
  FillNamedColors(combo);
  CString other;
  other.LoadString(kOtherColorsString);
  const int other_position = combo.AddString(other);
  // The item data of "Other Colors" is the row's own value, whatever it is, so reading the
  // selection back gives that colour.
  combo.SetItemData(other_position, static_cast<LONG_PTR>(value));
  const int position = NamedColorPosition(value);
  if (position >= 0) {
    text.LoadString(kNamedColors[static_cast<std::size_t>(position)].string_id);
    combo.SetCurSel(position);
  } else {
    text = other;
    combo.SetCurSel(other_position);
  }
}

void SelectColorEntry(CComboBox& combo, COLORREF value) {
  const int position = NamedColorPosition(value);
  if (position >= 0) combo.SetCurSel(position);
}
