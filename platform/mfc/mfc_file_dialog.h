// The framework's open-file and save-file dialog.
#pragma once

#include <string>

#include "platform/mfc/mfc_dialog.h"
#include "platform/windows/win_common_dialogs.h"

#pragma GCC visibility push(default)

class CFileDialog : public CDialog {
 public:
  // The filter is written as "description|pattern|...||". The newer style
  // of the original looks no different here.
  explicit CFileDialog(BOOL open_file_dialog, LPCTSTR default_extension = nullptr,
                       LPCTSTR file_name = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       LPCTSTR filter = nullptr, CWnd* parent = nullptr, DWORD size = 0,
                       BOOL vista_style = TRUE);

  // IDOK with a file chosen, IDCANCEL otherwise.
  INT_PTR DoModal() override;
  CString GetPathName() const;
  CString GetFileName() const;
  CString GetFileExt() const;

  // Set lpstrInitialDir and lpstrTitle before DoModal.
  OPENFILENAMEW m_ofn;

 private:
  BOOL open_;
  std::u16string filter_;
  std::u16string default_extension_;
  WCHAR file_[_MAX_PATH] = {};
  WCHAR file_title_[_MAX_FNAME] = {};
};

#pragma GCC visibility pop
