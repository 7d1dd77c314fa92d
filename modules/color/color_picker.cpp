// The colour-picker library: the picker is a window the person at the
// screen answers (ShowColorPicker).
#include "modules/color/color_picker_entries.h"
#include "platform/windows/win_user.h"

#define COLOR_PICKER_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
constexpr int kMaxColors = 256;
}

// The picker keeps no state between calls: nothing to prepare.
COLOR_PICKER_EXPORT int InitColorDLL() {
  return TRUE;
}

COLOR_PICKER_EXPORT int DoColorDialog(CDC* dc, int start_index, int count, int /*reserved1*/,
                                      int /*reserved2*/) {
  if (dc == nullptr || count <= 0 || count > kMaxColors) return 0;
  const int picked = ShowColorPicker({start_index, count});
  return picked >= 0 && picked < count ? picked : start_index;
}
