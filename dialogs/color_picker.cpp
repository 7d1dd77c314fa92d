#include "dialogs/color_picker.h"

#include "dialogs/color_index_table.h"
#include "dialogs/dialog_palette.h"
#include "modules/color/color_picker_entries.h"
#include "platform/mfc/mfc_app.h"
#include "platform/windows/win_modules.h"
#include "platform/windows/win_paths.h"

namespace {

// "color.dll" beside the plug-in; null when that path cannot be made or
// nothing loads from it.
HMODULE LoadBesidePlugin() {
  WCHAR module_path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(AfxGetInstanceHandle(), module_path, MAX_PATH);
  if (length == 0 || length >= static_cast<DWORD>(MAX_PATH)) return nullptr;
  WCHAR drive[_MAX_DRIVE];
  WCHAR dir[_MAX_DIR];
  WCHAR path[MAX_PATH];
  if (_wsplitpath_s(module_path, drive, _MAX_DRIVE, dir, _MAX_DIR, nullptr, 0, nullptr, 0) != 0 ||
      _wmakepath_s(path, MAX_PATH, drive, dir, u"color", u"dll") != 0) {
    return nullptr;
  }
  return AfxLoadLibrary(path);
}

}  // namespace

std::optional<COLORREF> RunColorPicker(HMODULE& library, CWnd* window, COLORREF start) {
  if (library == nullptr) {
    library = LoadBesidePlugin();
    if (library != nullptr) {
      if (auto init =
              reinterpret_cast<InitColorDllFunction>(GetProcAddress(library, kInitColorDllEntry))) {
        init();
      }
    }
  }
  if (library == nullptr) return std::nullopt;
  const auto pick =
      reinterpret_cast<DoColorDialogFunction>(GetProcAddress(library, kDoColorDialogEntry));
  if (pick == nullptr) return std::nullopt;

  HWND handle = window != nullptr ? window->m_hWnd : nullptr;
  CDC* window_dc = CDC::FromHandle(GetDC(handle));
  CDC memory;
  memory.CreateCompatibleDC(window_dc);
  if (g_dialog_palette != nullptr) memory.SelectPalette(g_dialog_palette, FALSE);
  const int start_index = ColorIndexFromRgb(start);
  const int picked = pick(&memory, start_index, kColorIndexCount, 0, 0);
  memory.DeleteDC();
  ReleaseDC(handle, window_dc->m_hDC);

  if (picked < 1 || picked >= kColorIndexCount || picked == start_index) return std::nullopt;
  return kColorIndexTable[static_cast<std::size_t>(picked)];
}
