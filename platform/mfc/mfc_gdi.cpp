/*
 * GDI wrappers over two handle maps, one shared by brushes and palettes and one for device
 * contexts. Attach records an object as the permanent one for its handle. FromHandle answers that
 * object or else makes a temporary one, and an idle handler unbinds and deletes the temporaries. A
 * GDI object deletes its handle at destruction whenever it still holds one, but a context does so
 * only while it is the permanent one for its handle.
 */
#include "platform/mfc/mfc_gdi.h"

#include "platform/mfc/mfc_handle_maps.h"
#include "platform/windows/win_window.h"

namespace {

using ObjectMap = afx_internal::HandleMap<CGdiObject, HGDIOBJ>;
using ContextMap = afx_internal::HandleMap<CDC, HDC>;

// Allocated once and never freed, so the maps stay usable during static destruction.
ObjectMap& Objects() {
  static auto* objects = new ObjectMap();
  return *objects;
}

ContextMap& Contexts() {
  static auto* contexts = new ContextMap();
  return *contexts;
}

// Binding to null before a temporary is deleted leaves its destructor nothing to delete, so the
// handle lives on.
void BindObject(CGdiObject& object, HGDIOBJ handle) {
  object.m_hObject = handle;
}

void BindContext(CDC& dc, HDC handle) {
  dc.m_hDC = handle;
}

void DeleteTemporaries() {
  Objects().DeleteTemporaries(BindObject);
  Contexts().DeleteTemporaries(BindContext);
}

// Runs at static initialisation to register DeleteTemporaries; the bool exists only to carry the
// call.
const bool registered = (AddIdleHandler(DeleteTemporaries), true);

}  // namespace

CGdiObject::~CGdiObject() {
  DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
  // Refuses a null handle or a second attach; the object must be detached first.
  if (object == nullptr || m_hObject != nullptr) return FALSE;
  m_hObject = object;
  Objects().Attach(object, this);
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ object = m_hObject;
  // The map entry is removed only when it names this object, so detaching a temporary never drops
  // another object's permanent entry.
  if (object != nullptr && Objects().Permanent(object) == this) Objects().Detach(object);
  m_hObject = nullptr;
  return object;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  // Detaching first keeps the map from naming this object for a handle that is about to be freed.
  return ::DeleteObject(Detach());
}

CBrush::CBrush(COLORREF color) {
  CreateSolidBrush(color);
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  return Attach(::CreateSolidBrush(color));
}

CBrush* CBrush::FromHandle(HBRUSH brush) {
  // Made as a CBrush, but the map stores CGdiObject pointers, hence the cast back.
  return static_cast<CBrush*>(Objects().Get<CBrush>(brush, BindObject));
}

BOOL CPalette::CreatePalette(const LOGPALETTE* palette) {
  return Attach(::CreatePalette(palette));
}

CPalette* CPalette::FromHandle(HPALETTE palette) {
  return static_cast<CPalette*>(Objects().Get<CPalette>(palette, BindObject));
}

CDC::~CDC() {
  // A temporary context is never recorded as permanent, so its handle is not deleted here.
  if (m_hDC != nullptr && Contexts().Permanent(m_hDC) == this) DeleteDC();
}

CDC* CDC::FromHandle(HDC dc) {
  return Contexts().Get<CDC>(dc, BindContext);
}

BOOL CDC::Attach(HDC dc) {
  if (dc == nullptr || m_hDC != nullptr) return FALSE;
  m_hDC = dc;
  Contexts().Attach(dc, this);
  return TRUE;
}

HDC CDC::Detach() {
  HDC dc = m_hDC;
  if (dc != nullptr && Contexts().Permanent(dc) == this) Contexts().Detach(dc);
  m_hDC = nullptr;
  return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  return Attach(::CreateCompatibleDC(dc != nullptr ? dc->m_hDC : nullptr));
}

BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr) return FALSE;
  return ::DeleteDC(Detach());
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL force_background) {
  if (palette == nullptr) return nullptr;
  // The palette selected before comes back through FromHandle and is usually a temporary until the
  // next idle.
  return CPalette::FromHandle(::SelectPalette(m_hDC, palette->m_hObject, force_background));
}

UINT CDC::RealizePalette() {
  return ::RealizePalette(m_hDC);
}

COLORREF CDC::SetTextColor(COLORREF color) {
  return ::SetTextColor(m_hDC, color);
}

COLORREF CDC::SetBkColor(COLORREF color) {
  return ::SetBkColor(m_hDC, color);
}

CSize CDC::GetTextExtent(const CString& text) const {
  SIZE size{0, 0};
  ::GetTextExtentPoint32W(m_hDC, text, text.GetLength(), &size);
  return CSize(size.cx, size.cy);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text,
                     const int* spacing) {
  return ::ExtTextOutW(m_hDC, x, y, options, rect, text, static_cast<UINT>(text.GetLength()),
                       spacing);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  // A null brush draws nothing, in both fill and frame.
  if (brush != nullptr) ::FillRect(m_hDC, rect, brush->m_hObject);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
  if (brush != nullptr) ::FrameRect(m_hDC, rect, brush->m_hObject);
}

void CDC::DrawFocusRect(LPCRECT rect) {
  ::DrawFocusRect(m_hDC, rect);
}
