// Trackbars (sliders). The position always lies within the range: setting
// it or changing the range clamps it. A trackbar redraws when its position
// changes with redraw asked for, or its range or ticks change with redraw;
// its parent hears NM_CUSTOMDRAW only from that deferred paint.
#include <algorithm>

#include "platform/windows/win_window.h"
#include "platform/windows/window_object.h"

namespace winwindow {
namespace {

void Clamp(Window& trackbar) {
  auto& t = trackbar.trackbar;
  t.position = std::clamp(t.position, t.minimum, std::max(t.minimum, t.maximum));
}

void SetPosition(Window& trackbar, int position, bool redraw) {
  const int before = trackbar.trackbar.position;
  trackbar.trackbar.position = position;
  Clamp(trackbar);
  if (redraw && trackbar.trackbar.position != before) Invalidate(trackbar);
}

void SetRange(Window& trackbar, int minimum, int maximum, bool redraw) {
  trackbar.trackbar.minimum = minimum;
  trackbar.trackbar.maximum = maximum;
  Clamp(trackbar);
  if (redraw) Invalidate(trackbar);
}

void Scroll(const Window& trackbar, WORD code) {
  if (trackbar.parent == nullptr) return;
  const UINT message = (trackbar.style & TBS_VERT) != 0 ? WM_VSCROLL : WM_HSCROLL;
  const WORD position = code == TB_THUMBTRACK || code == TB_THUMBPOSITION
                            ? static_cast<WORD>(trackbar.trackbar.position)
                            : 0;
  SendMessageW(trackbar.parent, message, MAKEWPARAM(code, position),
               reinterpret_cast<LPARAM>(trackbar.handle));
}

// The person takes the thumb, moves it and lets it go: the parent follows
// the move by WM_HSCROLL (or WM_VSCROLL), the trackbar repaints while the
// thumb moves, and the release of the mouse brings NM_RELEASEDCAPTURE.
void Drag(Window& trackbar, int position) {
  SetFocus(trackbar.handle);
  SetPosition(trackbar, position, true);
  Scroll(trackbar, TB_THUMBTRACK);
  PaintPending();
  Scroll(trackbar, TB_THUMBPOSITION);
  Scroll(trackbar, TB_ENDTRACK);
  NMHDR released{nullptr, 0, NM_RELEASEDCAPTURE};
  NotifyParent(trackbar, released);
}

// Arrow keys move by the line size, Home and End to the ends; the key's
// release ends the move. No mouse capture is involved.
void Key(Window& trackbar, WPARAM key) {
  const auto& t = trackbar.trackbar;
  switch (key) {
    case VK_RIGHT:
    case VK_DOWN:
      SetPosition(trackbar, t.position + t.line_size, true);
      Scroll(trackbar, TB_LINEDOWN);
      break;
    case VK_LEFT:
    case VK_UP:
      SetPosition(trackbar, t.position - t.line_size, true);
      Scroll(trackbar, TB_LINEUP);
      break;
    case VK_HOME:
      SetPosition(trackbar, t.minimum, true);
      Scroll(trackbar, TB_TOP);
      break;
    case VK_END:
      SetPosition(trackbar, t.maximum, true);
      Scroll(trackbar, TB_BOTTOM);
      break;
    default:
      break;
  }
}

bool MovesThumb(WPARAM key) {
  return key == VK_RIGHT || key == VK_DOWN || key == VK_LEFT || key == VK_UP || key == VK_HOME ||
         key == VK_END;
}

}  // namespace

LRESULT TrackbarProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* trackbar = Find(window);
  if (trackbar == nullptr) return 0;
  auto& t = trackbar->trackbar;
  const bool redraw = wparam != 0;
  switch (message) {
    case TBM_GETPOS:
      return t.position;
    case TBM_GETRANGEMIN:
      return t.minimum;
    case TBM_GETRANGEMAX:
      return t.maximum;
    case TBM_SETPOS:
      SetPosition(*trackbar, static_cast<int>(lparam), redraw);
      return 0;
    case TBM_SETRANGE:
      SetRange(*trackbar, static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lparam))),
               static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lparam))), redraw);
      return 0;
    case TBM_SETRANGEMIN:
      SetRange(*trackbar, static_cast<int>(lparam), t.maximum, redraw);
      return 0;
    case TBM_SETRANGEMAX:
      SetRange(*trackbar, t.minimum, static_cast<int>(lparam), redraw);
      return 0;
    case TBM_SETTICFREQ:
      t.tic_frequency = static_cast<int>(wparam);
      Invalidate(*trackbar);
      return 0;
    case TBM_SETPAGESIZE: {
      const int previous = t.page_size;
      t.page_size = static_cast<int>(lparam);
      return previous;
    }
    case TBM_GETPAGESIZE:
      return t.page_size;
    case TBM_SETLINESIZE: {
      const int previous = t.line_size;
      t.line_size = static_cast<int>(lparam);
      return previous;
    }
    case TBM_GETLINESIZE:
      return t.line_size;
    case kInputDragThumb:
      if ((trackbar->style & WS_DISABLED) == 0) Drag(*trackbar, static_cast<int>(wparam));
      return 0;
    case WM_KEYDOWN:
      if ((trackbar->style & WS_DISABLED) == 0) Key(*trackbar, wparam);
      return 0;
    case WM_KEYUP:
      if ((trackbar->style & WS_DISABLED) == 0 && MovesThumb(wparam)) {
        Scroll(*trackbar, TB_ENDTRACK);
      }
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate(*trackbar);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      NMCUSTOMDRAW draw{};
      draw.hdr.code = NM_CUSTOMDRAW;
      draw.dwDrawStage = CDDS_PREPAINT;
      draw.hdc = paint.hdc;
      draw.rc = paint.rcPaint;
      NotifyParent(*trackbar, draw.hdr);  // the answer asks for no more than default drawing
      EndPaint(window, &paint);
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace winwindow
