/*
 * Fills the definitions folder and path from scratch. It first clears the folder, path and
 * problem, then picks the folder by the host interface and appends the file name. The folder is
 * kept only once the whole path fits. Every failure goes through Unavailable, which records the
 * cause and returns false, so a failed call leaves both globals empty.
 */
#include "dialogs/definitions_path.h"

#include <string>

#include "common/build_identity.h"
#include "common/last_error_text.h"
#include "common/module_folder.h"
#include "dialogs/definitions_state.h"
#include "platform/mfc/mfc_module_state.h"
#include "platform/windows/win_files.h"
#include "platform/windows/win_text.h"

namespace {

constexpr DWORD kFolderQuerySize = 2048;

bool Unavailable(const std::u16string& why) {
  SetDefinitionsProblem(why);
  return false;
}

}  // namespace

bool SetDefinitionsPath() {
  g_definitions_folder[0] = 0;
  g_definitions_path[0] = 0;
  g_definitions_problem[0] = 0;
  WCHAR folder[kFolderQuerySize];
  if (kHostInterface == 12) {
    const DWORD length = GetTempPathW(kFolderQuerySize, folder);
    // The query names the folder it refused.
    if (length == 0) return Unavailable(LastErrorText());
    // When the buffer is too small, GetTempPathW returns the size it needs, terminator included,
    // so any length of 2048 or more means nothing usable was written.
    if (length >= kFolderQuerySize) return Unavailable(u"the temporary folder's path is too long");
  } else {
    const HMODULE plugin = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
    if (plugin == nullptr || !ModuleFolder(plugin, folder, kFolderQuerySize)) {
      return Unavailable(u"the plug-in's folder is unknown");
    }
  }
  if (wcscpy_s(g_definitions_path, kDefinitionsPathSize, folder) != 0 ||
      wcscat_s(g_definitions_path, kDefinitionsPathSize, kDefinitionsFileName) != 0) {
    g_definitions_path[0] = 0;
    return Unavailable(std::u16string(folder) + u": the path is too long");
  }
  // This copy cannot overflow: the path already held this folder followed by the file name.
  wcscpy_s(g_definitions_folder, kDefinitionsPathSize, folder);
  return true;
}
