/*
 * Loads the external colour picker library on demand and runs its dialog. On first use it loads
 * "color.dll" from the plug-in's folder and calls the library's init entry once. Each run draws
 * into a memory DC that carries the dialog palette. The index the picker returns is mapped back
 * through the colour-index table.
 */
#include "dialogs/color_picker.h"

#include "common/module_folder.h"
#include "dialogs/color_index_table.h"
#include "dialogs/dialog_palette.h"
#include "modules/color/color_picker_entries.h"
#include "platform/mfc/mfc_app.h"
#include "platform/windows/win_modules.h"
#include "platform/windows/win_text.h"

namespace {

// "color.dll" beside the plug-in; null when that path cannot be made or
// nothing loads from it.
HMODULE LoadBesidePlugin() {
  WCHAR path[MAX_PATH];
  // If the folder cannot be found, or adding the file name would overflow MAX_PATH, nothing is
  // loaded.
  if (!ModuleFolder(AfxGetInstanceHandle(), path, MAX_PATH) ||
      wcscat_s(path, MAX_PATH, u"color.dll") != 0) {
    return nullptr;
  }
  return AfxLoadLibrary(path);
}

}  // namespace

std::optional<COLORREF> RunColorPicker(HMODULE& library, CWnd* window, COLORREF start) {
  if (library == nullptr) {
    library = LoadBesidePlugin();
    if (library != nullptr) {
      // The init entry runs only on the call that loads the library; a library without it is still
      // used.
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
  // The picker works on a memory DC compatible with the window's DC, given the dialog palette when
  // one exists; both DCs are freed before the result is mapped.
  memory.CreateCompatibleDC(window_dc);
  if (g_dialog_palette != nullptr) memory.SelectPalette(g_dialog_palette, FALSE);
  const int start_index = ColorIndexFromRgb(start);
  const int picked = pick(&memory, start_index, kColorIndexCount, 0, 0);
  memory.DeleteDC();
  ReleaseDC(handle, window_dc->m_hDC);

  // Index 0, an index outside the table, or the starting index all mean no new colour. Starting
  // from red (0x0000FF) gives index 1, so picking 1 again answers nothing.
  if (picked < 1 || picked >= kColorIndexCount || picked == start_index) return std::nullopt;
  return kColorIndexTable[static_cast<std::size_t>(picked)];
}
