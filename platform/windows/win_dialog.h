// Dialogs built from the templates of a module's resources, and the modal
// loop in which the person at the screen (the User, win_user.h) acts.
//
// A modal dialog: its controls are made from the template, WM_INITDIALOG is
// sent (a TRUE answer puts the focus on the first tab stop), the owner is
// disabled and the dialog shown; pending paints are done; then the User acts
// on it until EndDialog is called. When the User leaves it open, the dialog
// is closed as with its close box (IDCANCEL), and ended with IDCANCEL if
// even that leaves it open. Then the owner is enabled again and the dialog
// destroyed.
#pragma once

#include "platform/windows/resource_table.h"
#include "platform/windows/win_messages.h"

#pragma GCC visibility push(default)

inline constexpr const WCHAR kDialogClassName[] = u"#32770";

// The template `id` of a module's resources, or null.
const DialogTemplate* FindDialogTemplate(HINSTANCE instance, UINT id);

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR template_name, HWND owner, DLGPROC proc,
                        LPARAM init_param);
// Answers the value given to EndDialog, or -1 when the dialog could not be
// made.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                                DLGPROC proc, LPARAM init_param);
// A modeless dialog: made, initialised and shown when its style has
// WS_VISIBLE; it lives until DestroyWindow.
HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR template_name, HWND owner, DLGPROC proc,
                        LPARAM init_param);
HWND CreateDialogIndirectParamW(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                                DLGPROC proc, LPARAM init_param);
// Ends a modal dialog once the handling of the present message is done; a
// modeless one is hidden.
BOOL EndDialog(HWND dialog, INT_PTR result);

// The dialog class's window procedure: the dialog procedure first; what it
// leaves alone gets the default handling (WM_CLOSE becomes IDCANCEL,
// DM_GETDEFID answers the default push button).
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

HWND GetDlgItem(HWND dialog, int id);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int size);
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Dialog units to pixels.
BOOL MapDialogRect(HWND dialog, RECT* rect);

// The modal dialog in whose loop the thread runs now (the innermost), or null.
HWND GetActiveWindow();

#pragma GCC visibility pop
