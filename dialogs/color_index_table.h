// The colours of the colour picker, by index, and the eight named colours of
// the colour combo boxes. Colours are COLORREF values, 0x00BBGGRR.
#pragma once

#include <array>

#include "platform/windows/win_types.h"

inline constexpr int kColorIndexCount = 256;
extern const std::array<COLORREF, kColorIndexCount> kColorIndexTable;

// A named colour: its text in the string table, the value that an entry of
// that name stands for and stores, and the colour its swatch shows. "White"
// stands for 0x000000 and "Black" for 0xFFFFFF, each the other's colour.
struct NamedColor {
  UINT string_id;
  COLORREF value;
  COLORREF swatch;
};

// In list order: White, Red, Yellow, Green, Cyan, Blue, Magenta, Black.
inline constexpr std::array<NamedColor, 8> kNamedColors = {{
    {3, 0x000000, 0xFFFFFF},
    {4, 0x0000FF, 0x0000FF},
    {5, 0x00FFFF, 0x00FFFF},
    {6, 0x00FF00, 0x00FF00},
    {7, 0xFFFF00, 0xFFFF00},
    {8, 0xFF0000, 0xFF0000},
    {9, 0xFF00FF, 0xFF00FF},
    {10, 0xFFFFFF, 0x000000},
}};

// The entry after the named colours in a print-colour combo, which opens the
// colour picker and carries the row's own colour.
inline constexpr UINT kOtherColorsString = 11;
inline constexpr int kOtherColorsPosition = 8;

// No colour (a combo's swatch colour before one is given).
inline constexpr COLORREF kNoColor = 0xFFFFFFFF;

// The list position 0 to 7 of a named colour's value, or -1.
int NamedColorPosition(COLORREF value);

// A named colour's list position; else the first index from 1 to 255 whose
// table colour equals the value; else 0.
int ColorIndexFromRgb(COLORREF value);
