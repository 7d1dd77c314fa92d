// The open-file and save-file dialogs, answered by the person at the screen
// (User::answer_file_dialog).
#pragma once

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
inline constexpr DWORD OFN_HIDEREADONLY = 0x4;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;
inline constexpr DWORD OFN_EXPLORER = 0x80000;

inline constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

struct OPENFILENAMEW {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCWSTR lpstrFilter;  // pairs of description and pattern, each ended by a NUL; a NUL ends all
  LPWSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;
  LPWSTR lpstrFile;  // in: the file name offered; out: the full path chosen
  DWORD nMaxFile;
  LPWSTR lpstrFileTitle;  // out: the file name chosen, when given
  DWORD nMaxFileTitle;
  LPCWSTR lpstrInitialDir;
  LPCWSTR lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  LPCWSTR lpstrDefExt;
};

// The person chooses a path or cancels. A name without a folder lies in the
// initial folder; one without an extension gets the default extension. With
// OFN_FILEMUSTEXIST a missing file, and with OFN_OVERWRITEPROMPT an existing
// file the person does not want replaced, keep the dialog open. FALSE for
// Cancel and for a path that does not fit lpstrFile (CommDlgExtendedError
// then answers FNERR_BUFFERTOOSMALL).
BOOL GetOpenFileNameW(OPENFILENAMEW* dialog);
BOOL GetSaveFileNameW(OPENFILENAMEW* dialog);
DWORD CommDlgExtendedError();

#pragma GCC visibility pop
