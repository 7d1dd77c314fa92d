/*
 * Binds window handles to CWnd objects in one process-wide map and routes each window's messages
 * to handlers in the message maps. A subclassed window's messages reach AfxWndProc, which finds
 * the handle's permanent object and calls WindowProc; that tries OnWndMsg and otherwise
 * DefWindowProc, the procedure the window had before. FromHandle hands out temporary objects for
 * handles with none bound, and an idle handler deletes them. UpdateData sets a shared lockout
 * window so that control notifications sent while values move are swallowed.
 */
#include "platform/mfc/mfc_wnd.h"

#include "platform/mfc/mfc_app.h"
#include "platform/mfc/mfc_data_exchange.h"
#include "platform/mfc/mfc_handle_maps.h"
#include "platform/windows/win_dialog.h"
#include "platform/windows/win_user.h"

namespace {

using WindowMap = afx_internal::HandleMap<CWnd, HWND>;

WindowMap& Windows() {
  // Made with new and never freed, so no static destructor removes it while windows still go away.
  static auto* windows = new WindowMap();
  return *windows;
}

// Given to the handle map as the way to set an object's handle.
void BindWindow(CWnd& object, HWND window) {
  object.m_hWnd = window;
}

void DeleteTemporaries() {
  Windows().DeleteTemporaries(BindWindow);
}

// Registers DeleteTemporaries while statics are initialized; the comma expression yields true only
// so the call can be an initializer.
const bool registered = (AddIdleHandler(DeleteTemporaries), true);

// The window whose control notifications are ignored while its UpdateData
// runs.
HWND lockout_window = nullptr;

// Searches this map, then each base map: the first entry whose message and code match and whose
// range holds id wins, so a derived class's entry hides its base's.
const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
  for (; map != nullptr; map = map->get_base_map != nullptr ? map->get_base_map() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = map->entries; entry->signature != kAfxEndOfMap; ++entry) {
      if (entry->message == message && entry->code == code && id >= entry->id &&
          id <= entry->last_id) {
        return entry;
      }
    }
  }
  return nullptr;
}

}  // namespace

// CWnd's own map has no entries and chains to CCmdTarget's.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
  // Only the object holding the permanent binding destroys the window; the WM_NCDESTROY that
  // follows may detach it through AfxWndProc, and any handle left is detached next.
  if (m_hWnd != nullptr && Windows().Permanent(m_hWnd) == this) DestroyWindow();
  if (m_hWnd != nullptr) Detach();
}

CWnd* CWnd::FromHandle(HWND window) {
  return Windows().Get<CWnd>(window, BindWindow);
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
  return Windows().Permanent(window);
}

BOOL CWnd::Attach(HWND window) {
  // Refuses a null handle, a second handle on this object, and a handle already bound to a
  // permanent object.
  if (window == nullptr || m_hWnd != nullptr || Windows().Permanent(window) != nullptr) {
    return FALSE;
  }
  m_hWnd = window;
  Windows().Attach(window, this);
  return TRUE;
}

HWND CWnd::Detach() {
  HWND window = m_hWnd;
  // A handle this object holds without the permanent binding is only dropped, leaving the other
  // object's binding.
  if (window != nullptr && Windows().Permanent(window) == this) Windows().Detach(window);
  m_hWnd = nullptr;
  return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
  // Attached first, so AfxWndProc finds the object for the first message after the swap; the
  // earlier procedure is kept for DefWindowProc.
  if (!IsWindow(window) || !Attach(window)) return FALSE;
  m_pfnSuper = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& /*create*/) {
  return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wparam, LPARAM lparam) const {
  return SendMessageW(m_hWnd, message, wparam, lparam);
}

CWnd* CWnd::GetDlgItem(int id) const {
  return FromHandle(::GetDlgItem(m_hWnd, id));
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
  SetDlgItemTextW(m_hWnd, id, text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  text.Empty();
  HWND control = ::GetDlgItem(m_hWnd, id);
  if (control == nullptr) return 0;
  const int length = GetWindowTextLengthW(control);
  // GetBuffer(length) leaves room for the terminator, hence length + 1; ReleaseBuffer cuts at the
  // first NUL in case fewer characters came back.
  GetWindowTextW(control, text.GetBuffer(length), length + 1);
  text.ReleaseBuffer();
  return text.GetLength();
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wparam, LPARAM lparam) const {
  return SendDlgItemMessageW(m_hWnd, id, message, wparam, lparam);
}

void CWnd::CheckDlgButton(int id, UINT check) {
  ::CheckDlgButton(m_hWnd, id, check);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
  return ::IsDlgButtonChecked(m_hWnd, id);
}

void CWnd::SetWindowText(LPCTSTR text) {
  SetWindowTextW(m_hWnd, text);
}

void CWnd::GetWindowText(CString& text) const {
  const int length = GetWindowTextLengthW(m_hWnd);
  // Old text needs no emptying: ReleaseBuffer cuts at the NUL that ends what was copied.
  GetWindowTextW(m_hWnd, text.GetBuffer(length), length + 1);
  text.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const {
  return GetWindowTextLengthW(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL enable) {
  return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const {
  return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::ShowWindow(int command) {
  return ::ShowWindow(m_hWnd, command);
}

BOOL CWnd::IsWindowVisible() const {
  return ::IsWindowVisible(m_hWnd);
}

CWnd* CWnd::SetFocus() {
  return FromHandle(::SetFocus(m_hWnd));
}

int CWnd::GetDlgCtrlID() const {
  return ::GetDlgCtrlID(m_hWnd);
}

CWnd* CWnd::GetParent() const {
  return FromHandle(::GetParent(m_hWnd));
}

CDC* CWnd::GetDC() {
  return CDC::FromHandle(::GetDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* dc) {
  // A null device context gives 0 without a call.
  return dc != nullptr ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
  // Without an application object the caption stays null.
  if (caption == nullptr && AfxGetApp() != nullptr) caption = AfxGetApp()->m_pszAppName;
  return MessageBoxW(m_hWnd, text, caption, type);
}

BOOL CWnd::UpdateData(BOOL save_and_validate) {
  CDataExchange exchange(this, save_and_validate);
  // The previous lockout is saved and restored, so a nested UpdateData puts back the outer
  // window's.
  const HWND previous = lockout_window;
  lockout_window = m_hWnd;
  BOOL done = FALSE;
  try {
    DoDataExchange(&exchange);
    done = TRUE;
  } catch (const CUserException&) {
    done = FALSE;
  } catch (...) {
    lockout_window = previous;
    throw;
  }
  lockout_window = previous;
  return done;
}

void CWnd::DoDataExchange(CDataExchange* /*exchange*/) {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wparam, lparam, &result)) result = DefWindowProc(message, wparam, lparam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // A subclassed window's messages go on to its earlier procedure; others get the default
  // handling.
  if (m_pfnSuper != nullptr) return CallWindowProcW(m_pfnSuper, m_hWnd, message, wparam, lparam);
  return DefWindowProcW(m_hWnd, message, wparam, lparam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  switch (message) {
    case WM_COMMAND:
      if (!OnCommand(wparam, lparam)) return FALSE;
      *result = 0;
      return TRUE;
    case WM_NOTIFY:
      return OnNotify(wparam, lparam, result);
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      // The message is passed to the control's permanent object; when it takes it, TRUE is
      // returned as a drawn item's result.
      CWnd* control = item != nullptr ? FromHandlePermanent(item->hwndItem) : nullptr;
      if (control == nullptr || !control->OnChildNotify(message, wparam, lparam, result)) {
        return FALSE;
      }
      *result = TRUE;
      return TRUE;
    }
    default:
      break;
  }
  // Other messages are matched with code 0 and id 0, and only a help entry is called.
  const AFX_MSGMAP_ENTRY* entry = FindEntry(GetMessageMap(), message, 0, 0);
  if (entry == nullptr || entry->signature != kAfxHelpInfo) return FALSE;
  *result = (this->*entry->handler.help_info)(reinterpret_cast<HELPINFO*>(lparam));
  return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wparam, LPARAM lparam) {
  const UINT id = LOWORD(wparam);
  const UINT code = HIWORD(wparam);
  // A non-zero lparam marks a control's notification; while this window's UpdateData runs it is
  // reported handled without a call, but commands with lparam 0 still run.
  if (lparam != 0 && lockout_window == m_hWnd) return TRUE;  // a control's notification
  const AFX_MSGMAP_ENTRY* entry = FindEntry(GetMessageMap(), WM_COMMAND, code, id);
  if (entry == nullptr || entry->signature != kAfxCommand) return FALSE;
  (this->*entry->handler.command)();
  return TRUE;
}

BOOL CWnd::OnNotify(WPARAM /*wparam*/, LPARAM lparam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lparam);
  if (header == nullptr) return FALSE;
  // Every notification to this window is swallowed during its UpdateData.
  if (lockout_window == m_hWnd) return TRUE;
  const AFX_MSGMAP_ENTRY* entry =
      FindEntry(GetMessageMap(), WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
  if (entry == nullptr || entry->signature != kAfxNotify) return FALSE;
  *result = 0;
  (this->*entry->handler.notify)(header, result);
  return TRUE;
}

BOOL CWnd::OnChildNotify(UINT /*message*/, WPARAM /*wparam*/, LPARAM /*lparam*/,
                         LRESULT* /*result*/) {
  return FALSE;
}

void CWnd::PostNcDestroy() {}

BOOL CWnd::OnHelpInfo(HELPINFO* info) {
  return static_cast<BOOL>(DefWindowProc(WM_HELP, 0, reinterpret_cast<LPARAM>(info)));
}

LRESULT AfxWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // A window with no permanent object gets the default procedure.
  CWnd* object = CWnd::FromHandlePermanent(window);
  if (object == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  const LRESULT result = object->WindowProc(message, wparam, lparam);
  // Looked up again because WindowProc may have detached it; PostNcDestroy comes last, and nothing
  // uses the object after it.
  if (message == WM_NCDESTROY) {
    if (CWnd* still = CWnd::FromHandlePermanent(window)) {
      still->m_pfnSuper = nullptr;
      still->Detach();
      still->PostNcDestroy();
    }
  }
  return result;
}
