#include "platform/windows/win_gdi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "platform/windows/gdi_recording.h"

namespace {

// Lets a lookup reject a handle of the wrong kind, such as a palette passed as a brush.
enum class ObjectKind { kBrush, kPalette };

// Brushes use color and palettes use entries. stock marks the preset objects, which DeleteObject
// keeps and LiveGdiObjectCount skips.
struct GdiObject {
  ObjectKind kind;
  COLORREF color = 0;
  std::vector<PALETTEENTRY> entries;
  bool stock = false;
};

// A context starts with black text on white. palette is the one last selected, and ops holds every
// recorded call in call order.
struct DeviceContext {
  COLORREF text_color = 0x000000;
  COLORREF background_color = 0xFFFFFF;
  HPALETTE palette = nullptr;
  std::vector<DrawOp> ops;
};

// Handles are numbers that are never given out twice, so a stale handle is
// recognised as such instead of reaching an object made later.
constexpr std::uintptr_t kStockBase = 0x1000;
// Starts far above the stock keys, the highest being kStockBase + 15 = 0x100F, so a made handle
// never equals a stock one. It only grows, so a deleted handle is never reused.
std::uintptr_t next_handle = 0x100000;

std::map<std::uintptr_t, GdiObject>& Objects() {
  // Stock objects are added on first use: WHITE_BRUSH at 0x1000, BLACK_BRUSH at 0x1004 and
  // DEFAULT_PALETTE at 0x100F. The default palette has no entries.
  static auto* objects = [] {
    auto* made = new std::map<std::uintptr_t, GdiObject>();
    (*made)[kStockBase + WHITE_BRUSH] = {ObjectKind::kBrush, 0xFFFFFF, {}, true};
    (*made)[kStockBase + BLACK_BRUSH] = {ObjectKind::kBrush, 0x000000, {}, true};
    (*made)[kStockBase + DEFAULT_PALETTE] = {ObjectKind::kPalette, 0, {}, true};
    return made;
  }();
  return *objects;
}

std::map<std::uintptr_t, DeviceContext>& Contexts() {
  static auto* contexts = new std::map<std::uintptr_t, DeviceContext>();
  return *contexts;
}

// Off by default, the true-colour case.
bool palette_display = false;

std::uintptr_t Key(const void* handle) {
  return reinterpret_cast<std::uintptr_t>(handle);
}

// Null both for an unknown handle and for one of the other kind.
GdiObject* FindObject(HGDIOBJ handle, ObjectKind kind) {
  auto found = Objects().find(Key(handle));
  if (found == Objects().end() || found->second.kind != kind) return nullptr;
  return &found->second;
}

DeviceContext* FindContext(HDC dc) {
  auto found = Contexts().find(Key(dc));
  return found == Contexts().end() ? nullptr : &found->second;
}

HGDIOBJ AddObject(GdiObject object) {
  const std::uintptr_t key = next_handle++;
  Objects()[key] = std::move(object);
  return reinterpret_cast<HGDIOBJ>(key);
}

// Every new context selects the stock default palette, which is why SelectPalette's first answer
// is that palette.
HDC AddContext() {
  const std::uintptr_t key = next_handle++;
  Contexts()[key].palette = GetStockObject(DEFAULT_PALETTE);
  return reinterpret_cast<HDC>(key);
}

// The twenty colours every palette display reserves, ten at each end.
constexpr std::array<PALETTEENTRY, 10> kLowStaticColors = {{{0, 0, 0, 0},
                                                            {128, 0, 0, 0},
                                                            {0, 128, 0, 0},
                                                            {128, 128, 0, 0},
                                                            {0, 0, 128, 0},
                                                            {128, 0, 128, 0},
                                                            {0, 128, 128, 0},
                                                            {192, 192, 192, 0},
                                                            {192, 220, 192, 0},
                                                            {166, 202, 240, 0}}};
constexpr std::array<PALETTEENTRY, 10> kHighStaticColors = {{{255, 251, 240, 0},
                                                             {160, 160, 164, 0},
                                                             {128, 128, 128, 0},
                                                             {255, 0, 0, 0},
                                                             {0, 255, 0, 0},
                                                             {255, 255, 0, 0},
                                                             {0, 0, 255, 0},
                                                             {255, 0, 255, 0},
                                                             {0, 255, 255, 0},
                                                             {255, 255, 255, 0}}};
constexpr UINT kSystemPaletteSize = 256;

// Indices 0 to 9 give the low static colours and 246 to 255 the high ones; for example, index 250
// gives kHighStaticColors[4]. The 236 entries in between read as black.
PALETTEENTRY SystemPaletteEntry(UINT index) {
  if (index < kLowStaticColors.size()) return kLowStaticColors[index];
  if (index >= kSystemPaletteSize - kHighStaticColors.size()) {
    return kHighStaticColors[index - (kSystemPaletteSize - kHighStaticColors.size())];
  }
  return {0, 0, 0, 0};
}

DrawOp Op(DrawKind kind) {
  DrawOp op;
  op.kind = kind;
  return op;
}

// An op for an unknown context is dropped without a signal.
void Record(HDC dc, DrawOp op) {
  if (DeviceContext* context = FindContext(dc)) context->ops.push_back(std::move(op));
}

}  // namespace

namespace wingdi {

// The window is ignored: each call makes a fresh context with an empty recording.
HDC CreateWindowDC(HWND /*window*/) {
  return AddContext();
}

// Moves the recording out and forgets the context, so the handle is unknown afterwards. An unknown
// handle gives an empty list.
std::vector<DrawOp> TakeRecording(HDC dc) {
  std::vector<DrawOp> ops;
  if (DeviceContext* context = FindContext(dc)) ops = std::move(context->ops);
  Contexts().erase(Key(dc));
  return ops;
}

}  // namespace wingdi

// Answers a copy; the context keeps its ops and goes on adding to them.
std::vector<DrawOp> RecordedDrawing(HDC dc) {
  const DeviceContext* context = FindContext(dc);
  return context != nullptr ? context->ops : std::vector<DrawOp>();
}

HDC GetDC(HWND window) {
  return wingdi::CreateWindowDC(window);
}

// Answers 1 when the context existed and is now gone, 0 otherwise. The window is not checked.
int ReleaseDC(HWND /*window*/, HDC dc) {
  if (FindContext(dc) == nullptr) return 0;
  Contexts().erase(Key(dc));
  return 1;
}

HDC CreateCompatibleDC(HDC /*dc*/) {
  return AddContext();
}

BOOL DeleteDC(HDC dc) {
  return Contexts().erase(Key(dc)) == 1 ? TRUE : FALSE;
}

// Only the three preset indices are found. Any other, including a negative one wrapped by the
// cast, gives null.
HGDIOBJ GetStockObject(int which) {
  const std::uintptr_t key = kStockBase + static_cast<std::uintptr_t>(which);
  return Objects().count(key) != 0 ? reinterpret_cast<HGDIOBJ>(key) : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF color) {
  return AddObject({ObjectKind::kBrush, color, {}, false});
}

// Copies palNumEntries entries from the caller's block, so that block must hold that many. A
// palette of zero entries is refused.
HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (palette == nullptr || palette->palNumEntries == 0) return nullptr;
  GdiObject object{ObjectKind::kPalette, 0, {}, false};
  object.entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
  return AddObject(std::move(object));
}

// A palette still selected into a context can be deleted. RealizePalette on that context then
// counts 0 entries.
BOOL DeleteObject(HGDIOBJ object) {
  auto found = Objects().find(Key(object));
  if (found == Objects().end()) return FALSE;
  if (!found->second.stock) Objects().erase(found);
  return TRUE;
}

// With entries null, answers the palette's size. Otherwise it copies at most count entries from
// start: with 16 entries, start 10 and count 20 copy 6, and start 16 copies none.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  const GdiObject* object = FindObject(palette, ObjectKind::kPalette);
  if (object == nullptr) return 0;
  const UINT size = static_cast<UINT>(object->entries.size());
  if (entries == nullptr) return size;
  if (start >= size) return 0;
  const UINT copied = std::min(count, size - start);
  std::copy_n(object->entries.begin() + start, copied, entries);
  return copied;
}

// With an unknown context or palette, nothing is recorded and the answer is null. Otherwise the
// selection is recorded even on a true-colour display.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL force_background) {
  DeviceContext* context = FindContext(dc);
  if (context == nullptr || FindObject(palette, ObjectKind::kPalette) == nullptr) return nullptr;
  const HPALETTE previous = context->palette;
  context->palette = palette;
  DrawOp op = Op(DrawKind::kSelectPalette);
  op.palette = palette;
  op.background = force_background != FALSE;
  context->ops.push_back(op);
  return previous;
}

// The op is recorded in both display modes; only the count depends on palette_display. GDI_ERROR
// is reserved for an unknown context.
UINT RealizePalette(HDC dc) {
  DeviceContext* context = FindContext(dc);
  if (context == nullptr) return GDI_ERROR;
  DrawOp op = Op(DrawKind::kRealizePalette);
  op.palette = context->palette;
  context->ops.push_back(op);
  if (!palette_display) return 0;
  const GdiObject* palette = FindObject(context->palette, ObjectKind::kPalette);
  return palette != nullptr ? static_cast<UINT>(palette->entries.size()) : 0;
}

// The context is not looked at. Copies stop at entry 255: start 250 with count 10 copies 6, the
// last six high static colours.
UINT GetSystemPaletteEntries(HDC /*dc*/, UINT start, UINT count, PALETTEENTRY* entries) {
  if (!palette_display) return 0;
  if (entries == nullptr) return kSystemPaletteSize;
  if (start >= kSystemPaletteSize) return 0;
  const UINT copied = std::min(count, kSystemPaletteSize - start);
  for (UINT i = 0; i < copied; ++i) entries[i] = SystemPaletteEntry(start + i);
  return copied;
}

// NUMRESERVED answers the twenty static colours, ten at each end.
int GetDeviceCaps(HDC /*dc*/, int index) {
  switch (index) {
    case BITSPIXEL:
      return palette_display ? 8 : 32;
    case RASTERCAPS:
      return palette_display ? RC_PALETTE : 0;
    case SIZEPALETTE:
      return palette_display ? static_cast<int>(kSystemPaletteSize) : 0;
    case NUMRESERVED:
      return palette_display ? static_cast<int>(kLowStaticColors.size() * 2) : 0;
    default:
      return 0;
  }
}

// 0xFFFFFFFF answers an unknown context. The colour is stored for later ExtTextOutW calls and also
// recorded.
COLORREF SetTextColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindContext(dc);
  if (context == nullptr) return 0xFFFFFFFF;
  const COLORREF previous = context->text_color;
  context->text_color = color;
  DrawOp op = Op(DrawKind::kTextColor);
  op.color = color;
  context->ops.push_back(op);
  return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindContext(dc);
  if (context == nullptr) return 0xFFFFFFFF;
  const COLORREF previous = context->background_color;
  context->background_color = color;
  DrawOp op = Op(DrawKind::kBackgroundColor);
  op.color = color;
  context->ops.push_back(op);
  return previous;
}

// Width ignores which characters they are: 5 characters measure 30 by 13. A null text is accepted
// only with length 0.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, SIZE* size) {
  if (FindContext(dc) == nullptr || size == nullptr || length < 0 ||
      (text == nullptr && length > 0)) {
    return FALSE;
  }
  size->cx = kFontCharWidth * length;
  size->cy = kFontHeight;
  return TRUE;
}

// Spacing is ignored. The op takes the context's current text and background colours, so text
// drawn before a SetTextColor call keeps the old colour.
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length,
                 const int* /*spacing*/) {
  DeviceContext* context = FindContext(dc);
  if (context == nullptr || (text == nullptr && length > 0)) return FALSE;
  DrawOp op = Op(DrawKind::kText);
  op.at = {x, y};
  if (rect != nullptr) op.rect = *rect;
  op.options = options;
  if (length > 0) op.text.assign(text, length);
  op.color = context->text_color;
  op.background_color = context->background_color;
  context->ops.push_back(std::move(op));
  return TRUE;
}

// The brush's colour is copied into the op, so deleting the brush later leaves the recording
// unchanged.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  const GdiObject* object = FindObject(brush, ObjectKind::kBrush);
  if (FindContext(dc) == nullptr || rect == nullptr || object == nullptr) return 0;
  DrawOp op = Op(DrawKind::kFillRect);
  op.rect = *rect;
  op.color = object->color;
  Record(dc, op);
  return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  const GdiObject* object = FindObject(brush, ObjectKind::kBrush);
  if (FindContext(dc) == nullptr || rect == nullptr || object == nullptr) return 0;
  DrawOp op = Op(DrawKind::kFrameRect);
  op.rect = *rect;
  op.color = object->color;
  Record(dc, op);
  return 1;
}

// The op carries only the rectangle, no colour.
BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  if (FindContext(dc) == nullptr || rect == nullptr) return FALSE;
  DrawOp op = Op(DrawKind::kFocusRect);
  op.rect = *rect;
  Record(dc, op);
  return TRUE;
}

// Indices other than the four listed give 0, the same value as black.
DWORD GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW:
      return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
      return RGB(0, 0, 0);
    case COLOR_BTNFACE:
      return RGB(240, 240, 240);
    case COLOR_GRAYTEXT:
      return RGB(109, 109, 109);
    default:
      return 0;
  }
}

void SetPaletteDisplay(bool on) {
  palette_display = on;
}

// Device contexts are not counted here.
std::size_t LiveGdiObjectCount() {
  return static_cast<std::size_t>(std::count_if(
      Objects().begin(), Objects().end(), [](const auto& entry) { return !entry.second.stock; }));
}
