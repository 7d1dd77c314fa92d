// Drawing objects of the framework over the recording device contexts,
// brushes and palettes of the Windows subset.
//
// FromHandle answers the object attached to a handle, or a temporary one
// that the framework deletes (without deleting the handle) once the last
// modal loop has ended.
#pragma once

#include "platform/mfc/mfc_object.h"
#include "platform/mfc/mfc_string.h"
#include "platform/windows/win_gdi.h"

#pragma GCC visibility push(default)

class CSize : public SIZE {
 public:
  CSize() : SIZE{0, 0} {}
  CSize(int width, int height) : SIZE{width, height} {}
};

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& rect) : RECT(rect) {}  // NOLINT: converts like the original
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  operator LPRECT() { return this; }         // NOLINT
  operator LPCRECT() const { return this; }  // NOLINT
};

class CGdiObject : public CObject {
 public:
  CGdiObject() = default;
  // Deletes the object it holds.
  ~CGdiObject() override;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  BOOL Attach(HGDIOBJ object);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  HGDIOBJ GetSafeHandle() const { return m_hObject; }

  HGDIOBJ m_hObject = nullptr;
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color);
  BOOL CreateSolidBrush(COLORREF color);
  static CBrush* FromHandle(HBRUSH brush);
  operator HBRUSH() const { return m_hObject; }  // NOLINT
};

class CPalette : public CGdiObject {
 public:
  BOOL CreatePalette(const LOGPALETTE* palette);
  static CPalette* FromHandle(HPALETTE palette);
  operator HPALETTE() const { return m_hObject; }  // NOLINT
};

class CDC : public CObject {
 public:
  CDC() = default;
  // Deletes a context it made (CreateCompatibleDC).
  ~CDC() override;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  static CDC* FromHandle(HDC dc);
  BOOL Attach(HDC dc);
  HDC Detach();
  HDC GetSafeHdc() const { return m_hDC; }

  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();

  // Answers the palette selected before, as a temporary object.
  CPalette* SelectPalette(CPalette* palette, BOOL force_background);
  UINT RealizePalette();
  COLORREF SetTextColor(COLORREF color);
  COLORREF SetBkColor(COLORREF color);
  CSize GetTextExtent(const CString& text) const;
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text,
                  const int* spacing);
  void FillRect(LPCRECT rect, CBrush* brush);
  void FrameRect(LPCRECT rect, CBrush* brush);
  void DrawFocusRect(LPCRECT rect);

  HDC m_hDC = nullptr;
};

#pragma GCC visibility pop
