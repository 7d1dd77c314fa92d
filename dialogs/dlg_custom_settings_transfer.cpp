// Export and Import of the Custom Properties dialog: the confirmed working
// copy of the advanced definitions copied into a folder of the person's
// choice, and a valid definitions file taken in as the working copy and the
// paper blocks.
#include <vector>

#include "common/module_folder.h"
#include "dialogs/definitions_file.h"
#include "dialogs/definitions_state.h"
#include "dialogs/definitions_text.h"
#include "dialogs/definitions_writer.h"
#include "dialogs/dlg_custom_settings.h"
#include "platform/mfc/mfc_file_dialog.h"
#include "platform/windows/win_text.h"
#include "platform/windows/win_user.h"
#include "resources/dialog_ids.h"

namespace {

constexpr const WCHAR* kDefinitionsExtension = u"px_";
constexpr const WCHAR* kInitialFolder = u"c:\\";

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

void Refuse(CWnd& dialog, UINT text) {
  dialog.MessageBox(Text(text), Text(kTextCustomPropertiesError), MB_OK | MB_ICONERROR);
}

}  // namespace

void CDlgCustomSettings::OnExport() {
  if (g_definitions_committed != kDefinitionsCommitted) {
    // Mend: after an OK that could not save them, the settings are not
    // waiting for an OK.
    Refuse(*this, g_definitions_committed == kDefinitionsNotSaved ? kTextExportNotSaved
                                                                  : kTextExportNotCommitted);
    return;
  }
  const CString filter = Text(kTextDefinitionsFilter);
  const CString title = Text(kTextExportTitle);
  CFileDialog chooser(FALSE, kDefinitionsExtension, kDefinitionsFileName,
                      OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, nullptr);
  chooser.m_ofn.lpstrInitialDir = kInitialFolder;
  chooser.m_ofn.lpstrTitle = title;
  if (chooser.DoModal() != IDOK) return;

  WCHAR target[kDefinitionsPathSize];
  if (!PathFolder(chooser.GetPathName(), target, kDefinitionsPathSize)) {
    Refuse(*this, kTextExportFolderRefused);
    return;
  }
  // Mend: the definitions folder under any other spelling is refused too.
  if (SameFile(target, g_definitions_folder)) {
    Refuse(*this, kTextExportFolderRefused);
    return;
  }
  // The name typed is not used: an export is always the definitions file.
  // Mend: a failed export is reported, and it never leaves half a file.
  std::vector<char> text(kDefinitionsTextSize);
  const bool exported =
      wcscat_s(target, kDefinitionsPathSize, kDefinitionsFileName) == 0 &&
      ReadDefinitionsFile(g_definitions_path, text.data(), text.size(), true) ==
          DefinitionsRead::kRead &&
      WriteDefinitionsFile(target, text.data(), std::char_traits<char>::length(text.data()));
  if (!exported) Refuse(*this, kTextExportFailed);
}

void CDlgCustomSettings::OnImport() {
  const CString filter = Text(kTextDefinitionsFilter);
  const CString title = Text(kTextImportTitle);
  CFileDialog chooser(TRUE, kDefinitionsExtension, u"*.px_", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                      filter, nullptr);
  chooser.m_ofn.lpstrInitialDir = kInitialFolder;
  chooser.m_ofn.lpstrTitle = title;
  if (chooser.DoModal() != IDOK) return;

  const CString path = chooser.GetPathName();
  // Mend: the working copy under any other spelling is refused too.
  if (SameFile(path, g_definitions_path)) {
    Refuse(*this, kTextImportSameFile);
    return;
  }
  if (_wcsicmp(chooser.GetFileName(), kDefinitionsFileName) != 0) {
    Refuse(*this, kTextImportWrongKind);
    return;
  }
  // Mends: a file read short cannot be read, and one too long for the
  // definitions text is incorrect.
  std::vector<char> text(kDefinitionsTextSize);
  switch (ReadDefinitionsFile(path, text.data(), text.size())) {
    case DefinitionsRead::kRead:
      break;
    case DefinitionsRead::kTooLong:
      Refuse(*this, kTextImportIncorrect);
      return;
    case DefinitionsRead::kAbsent:
    case DefinitionsRead::kNotOpened:
    case DefinitionsRead::kUnreadable:
    case DefinitionsRead::kNotTrusted:
      Refuse(*this, kTextImportUnreadable);
      return;
  }
  if (ValidateDefinitions(text.data()) == 0) {
    Refuse(*this, kTextImportIncorrect);
    return;
  }
  // Mend: the working copy becomes the text validated, not whatever the
  // file holds by now. A copy that cannot be written is not reported: OK
  // rewrites it from the blocks.
  WriteWorkingCopy(text.data(), std::char_traits<char>::length(text.data()));
  ExtractPaperBlocks(text.data());
  // Every imported block counts at OK, not only those changed after, and
  // the copy the opening could not read is now meant to be replaced.
  g_paper_values_read_valid = 0;
  g_definitions_unread = 0;
  if (g_definitions_path[0] != 0) SetDefinitionsProblem(u"");
  LoadPaper(CurrentPaperIndex(), m_nCartridge);
}
