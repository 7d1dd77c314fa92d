/*
 * Dialogs made from a template found in the current resource module, either modeless through
 * Create or modal through DoModal. Both pass the CDialog as the init parameter to AfxDlgProc,
 * which binds it at WM_INITDIALOG and runs OnInitDialog. OK and Cancel reach OnOK and OnCancel
 * through the message map.
 */
#include "platform/mfc/mfc_dialog.h"

#include "platform/mfc/mfc_app.h"
#include "platform/windows/win_dialog.h"
#include "platform/windows/win_user.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT template_id, CWnd* parent) : m_nIDHelp(template_id), m_pParentWnd(parent) {}

BOOL CDialog::Create(UINT template_id, CWnd* parent) {
  m_nIDHelp = template_id;
  m_pParentWnd = parent;
  HINSTANCE resources = AfxGetResourceHandle();
  CreateDialogIndirectParamW(resources, FindDialogTemplate(resources, template_id),
                             parent != nullptr ? parent->m_hWnd : nullptr, AfxDlgProc,
                             reinterpret_cast<LPARAM>(this));
  // The handle returned by CreateDialogIndirectParamW is not used; success is read from m_hWnd,
  // which binding at WM_INITDIALOG is expected to set.
  return m_hWnd != nullptr ? TRUE : FALSE;
}

INT_PTR CDialog::DoModal() {
  HINSTANCE resources = AfxGetResourceHandle();
  const DialogTemplate* dialog = FindDialogTemplate(resources, m_nIDHelp);
  if (dialog == nullptr) return -1;
  HWND owner = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : GetActiveWindow();
  return DialogBoxIndirectParamW(resources, dialog, owner, AfxDlgProc,
                                 reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::EndDialog(int result) {
  ::EndDialog(m_hWnd, result);
}

void CDialog::OnOK() {
  // A failed validation leaves the dialog open.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

INT_PTR AfxDlgProc(HWND dialog, UINT message, WPARAM /*wparam*/, LPARAM lparam) {
  // Every other message answers FALSE, leaving it to the default dialog handling.
  if (message != WM_INITDIALOG) return FALSE;
  auto* object = reinterpret_cast<CDialog*>(lparam);
  if (object == nullptr || !object->SubclassWindow(dialog)) return FALSE;
  return object->OnInitDialog();
}
