// Progress bars. The position stays within the range; a step past the top
// starts over from the bottom, as the bar of a long task does. Every change
// of range or position is shown to the person at the screen.
#include <algorithm>

#include "platform/windows/win_user.h"
#include "platform/windows/win_window.h"
#include "platform/windows/window_object.h"

namespace winwindow {
namespace {

using Progress = Window::Progress;

void Shown(Window& bar) {
  Invalidate(bar);
  if (User* user = GetUser()) user->watch_progress(bar.handle);
}

int Clamped(const Progress& p, long long position) {
  return static_cast<int>(
      std::clamp<long long>(position, p.minimum, std::max(p.minimum, p.maximum)));
}

// The previous range, 16 bits each, as PBM_SETRANGE answers it.
LRESULT PackedRange(const Progress& p) {
  return MAKELPARAM(static_cast<WORD>(p.minimum), static_cast<WORD>(p.maximum));
}

LRESULT SetRange(Window& bar, int minimum, int maximum) {
  Progress& p = bar.progress;
  const LRESULT previous = PackedRange(p);
  p.minimum = minimum;
  p.maximum = maximum;
  p.position = Clamped(p, p.position);
  Shown(bar);
  return previous;
}

LRESULT SetPosition(Window& bar, long long position) {
  Progress& p = bar.progress;
  const int previous = p.position;
  p.position = Clamped(p, position);
  Shown(bar);
  return previous;
}

LRESULT Step(Window& bar) {
  Progress& p = bar.progress;
  const int previous = p.position;
  long long next = static_cast<long long>(p.position) + p.step;
  const long long span = static_cast<long long>(p.maximum) - p.minimum;
  if (span > 0 && next > p.maximum) next = p.minimum + (next - p.minimum) % span;
  p.position = Clamped(p, next);
  Shown(bar);
  return previous;
}

}  // namespace

LRESULT ProgressProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* bar = Find(window);
  if (bar == nullptr) return 0;
  Progress& p = bar->progress;
  switch (message) {
    case PBM_SETRANGE: {
      const auto packed = static_cast<std::uintptr_t>(lparam);
      return SetRange(*bar, LOWORD(packed), HIWORD(packed));
    }
    case PBM_SETRANGE32:
      return SetRange(*bar, static_cast<int>(wparam), static_cast<int>(lparam));
    case PBM_GETRANGE:
      if (lparam != 0) *reinterpret_cast<PBRANGE*>(lparam) = PBRANGE{p.minimum, p.maximum};
      return wparam != 0 ? p.minimum : p.maximum;
    case PBM_SETPOS:
      return SetPosition(*bar, static_cast<int>(wparam));
    case PBM_DELTAPOS:
      return SetPosition(*bar, static_cast<long long>(p.position) + static_cast<int>(wparam));
    case PBM_GETPOS:
      return p.position;
    case PBM_SETSTEP: {
      const int previous = p.step;
      p.step = static_cast<int>(wparam);
      return previous;
    }
    case PBM_STEPIT:
      return Step(*bar);
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace winwindow
