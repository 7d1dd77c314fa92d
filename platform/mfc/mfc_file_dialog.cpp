/*
 * Wraps the common open and save dialogs. The constructor fills m_ofn with buffers and string
 * copies that the object owns, DoModal runs the chosen dialog with an owner looked up at call
 * time, and the getters read the path the dialog wrote back.
 */
#include "platform/mfc/mfc_file_dialog.h"

#include "platform/windows/win_dialog.h"
#include "platform/windows/win_text.h"
#include "platform/windows/win_user.h"

CFileDialog::CFileDialog(BOOL open_file_dialog, LPCTSTR default_extension, LPCTSTR file_name,
                         DWORD flags, LPCTSTR filter, CWnd* parent, DWORD /*size*/,
                         BOOL /*vista_style*/)
    : m_ofn{}, open_(open_file_dialog) {
  m_pParentWnd = parent;
  if (filter != nullptr) {
    filter_ = filter;
    // Each '|' becomes a terminator and one more is appended, so "Text|*.txt||" ends in the run of
    // terminators the dialog reads as the end of the list.
    for (char16_t& c : filter_) {
      if (c == u'|') c = 0;
    }
    filter_.push_back(0);
  }
  if (default_extension != nullptr) default_extension_ = default_extension;
  // The initial name goes into file_, which the dialog reads from and writes the chosen path into.
  if (file_name != nullptr) wcscpy_s(file_, _MAX_PATH, file_name);
  m_ofn.lStructSize = sizeof m_ofn;
  m_ofn.lpstrFilter = filter != nullptr ? filter_.c_str() : nullptr;
  m_ofn.lpstrFile = file_;
  m_ofn.nMaxFile = _MAX_PATH;
  m_ofn.lpstrFileTitle = file_title_;
  m_ofn.nMaxFileTitle = _MAX_FNAME;
  // OFN_EXPLORER is always added to the caller's flags.
  m_ofn.Flags = flags | OFN_EXPLORER;
  m_ofn.lpstrDefExt = default_extension != nullptr ? default_extension_.c_str() : nullptr;
}

INT_PTR CFileDialog::DoModal() {
  m_ofn.hwndOwner = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : GetActiveWindow();
  const BOOL chosen = open_ ? GetOpenFileNameW(&m_ofn) : GetSaveFileNameW(&m_ofn);
  return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const {
  return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const {
  // nFileOffset indexes the name within the path, for example 3 in C:\a.txt gives a.txt.
  return CString(m_ofn.lpstrFile).Mid(m_ofn.nFileOffset);
}

CString CFileDialog::GetFileExt() const {
  const CString path(m_ofn.lpstrFile);
  // When nFileExtension is at or past the end of the path, the answer is empty.
  return m_ofn.nFileExtension < path.GetLength() ? path.Mid(m_ofn.nFileExtension) : CString();
}
