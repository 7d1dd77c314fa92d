#include "dialogs/definitions_path.h"

#include "common/build_identity.h"
#include "common/module_folder.h"
#include "dialogs/definitions_state.h"
#include "platform/mfc/mfc_module_state.h"
#include "platform/windows/win_files.h"
#include "platform/windows/win_text.h"

namespace {

constexpr DWORD kFolderQuerySize = 2048;

bool TemporaryFolder(WCHAR (&folder)[kFolderQuerySize]) {
  const DWORD length = GetTempPathW(kFolderQuerySize, folder);
  return length > 0 && length < kFolderQuerySize;
}

bool PluginFolder(WCHAR (&folder)[kFolderQuerySize]) {
  const HMODULE plugin = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
  return plugin != nullptr && ModuleFolder(plugin, folder, kFolderQuerySize);
}

}  // namespace

bool SetDefinitionsPath() {
  g_definitions_folder[0] = 0;
  g_definitions_path[0] = 0;
  WCHAR folder[kFolderQuerySize];
  const bool found = kHostInterface == 12 ? TemporaryFolder(folder) : PluginFolder(folder);
  if (!found || wcscpy_s(g_definitions_path, kDefinitionsPathSize, folder) != 0 ||
      wcscat_s(g_definitions_path, kDefinitionsPathSize, kDefinitionsFileName) != 0) {
    g_definitions_path[0] = 0;
    return false;
  }
  wcscpy_s(g_definitions_folder, kDefinitionsPathSize, folder);
  return true;
}
