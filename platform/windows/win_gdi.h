// Device contexts, brushes and palettes. There is no screen: every device
// context records the drawing done into it, so that what would have been
// painted can be examined.
#pragma once

#include <string>
#include <vector>

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

// The one font of the layer: every character is kFontCharWidth pixels wide
// and kFontHeight pixels high. Dialog units follow from it: a horizontal
// unit is a quarter of the character width, a vertical one an eighth of its
// height.
inline constexpr int kFontCharWidth = 6;
inline constexpr int kFontHeight = 13;

enum class DrawKind {
  kSelectPalette,    // palette, background
  kRealizePalette,   // palette
  kTextColor,        // color
  kBackgroundColor,  // color
  kText,             // at, rect, options, text, color (text), background_color
  kFillRect,         // rect, color (the brush's)
  kFrameRect,        // rect, color (the brush's)
  kFocusRect,        // rect
};

struct DrawOp {
  DrawKind kind = DrawKind::kText;
  RECT rect{};
  POINT at{};
  std::u16string text;
  COLORREF color = 0;
  COLORREF background_color = 0;
  UINT options = 0;
  HPALETTE palette = nullptr;
  bool background = false;
};

// What was drawn into a device context so far; empty for an unknown one.
std::vector<DrawOp> RecordedDrawing(HDC dc);

struct PALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
};

inline constexpr BYTE PC_NOCOLLAPSE = 0x4;

struct LOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];  // palNumEntries entries follow in the same block
};

inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int DEFAULT_PALETTE = 15;

inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_GRAYTEXT = 17;

inline constexpr int BITSPIXEL = 12;
inline constexpr int RASTERCAPS = 38;
inline constexpr int SIZEPALETTE = 104;
inline constexpr int NUMRESERVED = 106;
inline constexpr int RC_PALETTE = 0x100;

inline constexpr UINT ETO_OPAQUE = 0x2;
inline constexpr UINT ETO_CLIPPED = 0x4;

inline constexpr UINT GDI_ERROR = 0xFFFFFFFF;

// A device context that draws into the window; a null window stands for
// the screen.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

HGDIOBJ GetStockObject(int which);
HBRUSH CreateSolidBrush(COLORREF color);
HPALETTE CreatePalette(const LOGPALETTE* palette);
// Stock objects are not deleted (and answer TRUE).
BOOL DeleteObject(HGDIOBJ object);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);

// Answers the palette selected before; a context starts with the stock
// default palette.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL force_background);
// The number of entries mapped into the system palette: those of the
// selected palette on a palette display, none on any other.
UINT RealizePalette(HDC dc);
// On a palette display the 256 entries of the system palette (the twenty
// static colours at 0 to 9 and 246 to 255); on any other display none: the
// answer is 0.
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);
int GetDeviceCaps(HDC dc, int index);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, SIZE* size);
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length,
                 const int* spacing);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL DrawFocusRect(HDC dc, const RECT* rect);

// The system colours of the standard scheme.
DWORD GetSysColor(int index);

// Test hooks: whether the display works with a palette (an 8-bit display)
// or not (the default, a true-colour display), and how many brushes and
// palettes exist that were created and not deleted.
void SetPaletteDisplay(bool palette_display);
std::size_t LiveGdiObjectCount();

#pragma GCC visibility pop
