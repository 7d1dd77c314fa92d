// Window messages, notifications and window styles of the subset, with the
// records that travel with them.
#pragma once

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
using DLGPROC = INT_PTR (*)(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Messages.
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_HELP = 0x0053;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_INITDIALOG = 0x0110;
// In the Windows API, the low word of wparam holds the control's ID and the high word the
// notification code, such as BN_CLICKED, EN_CHANGE or CBN_SELCHANGE.
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
// Numbers from here up belong to one window class, so the same number means different things to
// different controls, as the trackbar, progress bar and dialog messages below show.
inline constexpr UINT WM_USER = 0x0400;

// Keys.
inline constexpr WPARAM VK_BACK = 0x08;
// Virtual-key codes, carried in wparam of WM_KEYDOWN and WM_KEYUP.
inline constexpr WPARAM VK_END = 0x23;
inline constexpr WPARAM VK_HOME = 0x24;
inline constexpr WPARAM VK_LEFT = 0x25;
inline constexpr WPARAM VK_UP = 0x26;
inline constexpr WPARAM VK_RIGHT = 0x27;
inline constexpr WPARAM VK_DOWN = 0x28;
inline constexpr WPARAM VK_DELETE = 0x2E;

// Window styles.
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
// Contains WS_BORDER's bit (0x00C00000 includes 0x00800000), so a captioned style also tests true
// for WS_BORDER.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;

inline constexpr DWORD DS_SETFONT = 0x40;
inline constexpr DWORD DS_MODALFRAME = 0x80;
inline constexpr DWORD DS_SETFOREGROUND = 0x200;

// Button styles, check states and messages.
inline constexpr DWORD BS_PUSHBUTTON = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
inline constexpr DWORD BS_CHECKBOX = 0x2;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3;
inline constexpr DWORD BS_RADIOBUTTON = 0x4;
inline constexpr DWORD BS_3STATE = 0x5;
inline constexpr DWORD BS_AUTO3STATE = 0x6;
inline constexpr DWORD BS_GROUPBOX = 0x7;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
// The button type is the low four bits compared for equality, not tested bit by bit.
// BS_AUTOCHECKBOX (0x3) shares bits with both BS_DEFPUSHBUTTON (0x1) and BS_CHECKBOX (0x2).
inline constexpr DWORD BS_TYPEMASK = 0xF;

// Answered by BM_GETCHECK and passed in wparam of BM_SETCHECK.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;

inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_CLICK = 0x00F5;

// Zero, so the high word of a click's WM_COMMAND wparam is zero.
inline constexpr UINT BN_CLICKED = 0;

// Edit styles, messages and notifications.
inline constexpr DWORD ES_AUTOHSCROLL = 0x80;
inline constexpr DWORD ES_READONLY = 0x800;

inline constexpr UINT EM_GETSEL = 0x00B0;
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;

// These reach the parent in the high word of WM_COMMAND's wparam.
inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr UINT EN_UPDATE = 0x0400;
inline constexpr UINT EN_MAXTEXT = 0x0501;

// Combo box styles, messages, answers and notifications.
inline constexpr DWORD CBS_SIMPLE = 0x1;
// 0x3 includes CBS_SIMPLE's bit 0x1, so a test of style & CBS_SIMPLE is true for a drop-down list
// too. Comparing the low two bits tells the two apart.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x3;
// With either owner-draw style, the parent paints entries through WM_DRAWITEM with CtlType
// ODT_COMBOBOX.
inline constexpr DWORD CBS_OWNERDRAWFIXED = 0x10;
inline constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x20;
inline constexpr DWORD CBS_SORT = 0x100;
inline constexpr DWORD CBS_HASSTRINGS = 0x200;

inline constexpr UINT CB_LIMITTEXT = 0x0141;
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_FINDSTRING = 0x014C;
inline constexpr UINT CB_SELECTSTRING = 0x014D;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
inline constexpr UINT CB_SETITEMHEIGHT = 0x0153;
inline constexpr UINT CB_GETITEMHEIGHT = 0x0154;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr UINT CB_FINDSTRINGEXACT = 0x0158;

inline constexpr int CB_OKAY = 0;
// Negative int answers, as distinct from every valid index, which is zero or more.
inline constexpr int CB_ERR = -1;

// Like the EN codes, these travel in the high word of WM_COMMAND's wparam.
inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT CBN_SETFOCUS = 3;
inline constexpr UINT CBN_KILLFOCUS = 4;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_EDITUPDATE = 6;
inline constexpr UINT CBN_DROPDOWN = 7;
inline constexpr UINT CBN_CLOSEUP = 8;
inline constexpr UINT CBN_SELENDOK = 9;
inline constexpr UINT CBN_SELENDCANCEL = 10;

// Static styles.
inline constexpr DWORD SS_LEFT = 0x0;
inline constexpr DWORD SS_BITMAP = 0xE;  // the text names a bitmap resource ("#143")
// The static's type is the low five bits, so SS_BITMAP (0xE) is matched by (style & SS_TYPEMASK)
// == SS_BITMAP. SS_SUNKEN lies outside the mask and combines with any type.
inline constexpr DWORD SS_TYPEMASK = 0x1F;
inline constexpr DWORD SS_SUNKEN = 0x1000;

// Trackbar styles, messages and scroll codes.
inline constexpr DWORD TBS_AUTOTICKS = 0x1;
inline constexpr DWORD TBS_VERT = 0x2;

// Same number as DM_GETDEFID. TBM_GETRANGEMIN, TBM_GETRANGEMAX, TBM_SETPOS and TBM_SETRANGE share
// numbers with PBM_SETRANGE, PBM_SETPOS, PBM_STEPIT and PBM_SETRANGE32, so the receiving class
// decides the meaning.
inline constexpr UINT TBM_GETPOS = WM_USER;
inline constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
inline constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
inline constexpr UINT TBM_SETPOS = WM_USER + 5;
inline constexpr UINT TBM_SETRANGE = WM_USER + 6;
inline constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
inline constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
inline constexpr UINT TBM_SETTICFREQ = WM_USER + 20;
inline constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;
inline constexpr UINT TBM_GETPAGESIZE = WM_USER + 22;
inline constexpr UINT TBM_SETLINESIZE = WM_USER + 23;
inline constexpr UINT TBM_GETLINESIZE = WM_USER + 24;

// Scroll codes a trackbar sends in the low word of wparam of WM_HSCROLL or WM_VSCROLL.
inline constexpr WORD TB_LINEUP = 0;
inline constexpr WORD TB_LINEDOWN = 1;
inline constexpr WORD TB_THUMBPOSITION = 4;
inline constexpr WORD TB_THUMBTRACK = 5;
inline constexpr WORD TB_TOP = 6;
inline constexpr WORD TB_BOTTOM = 7;
inline constexpr WORD TB_ENDTRACK = 8;

// Progress bars ("msctls_progress32"): a position within a range, moved by
// a step.
inline constexpr UINT PBM_SETRANGE = WM_USER + 1;  // lparam: MAKELPARAM(low, high)
inline constexpr UINT PBM_SETPOS = WM_USER + 2;
inline constexpr UINT PBM_DELTAPOS = WM_USER + 3;
inline constexpr UINT PBM_SETSTEP = WM_USER + 4;
inline constexpr UINT PBM_STEPIT = WM_USER + 5;
inline constexpr UINT PBM_SETRANGE32 = WM_USER + 6;  // wparam low, lparam high
inline constexpr UINT PBM_GETRANGE = WM_USER + 7;    // wparam TRUE: low; lparam PBRANGE* or 0
inline constexpr UINT PBM_GETPOS = WM_USER + 8;

// Both bounds of a progress bar's range in one record.
struct PBRANGE {
  int iLow;
  int iHigh;
};

// Dialog messages.
inline constexpr UINT DM_GETDEFID = WM_USER;
// In the Windows API this value marks the high word of DM_GETDEFID's answer when a default button
// exists, with the button's ID in the low word.
inline constexpr WORD DC_HASDEFID = 0x534B;

// Common-control notifications (WM_NOTIFY).
struct NMHDR {
  // With idFrom (the control's ID) and code, this starts every WM_NOTIFY record.
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};

// Negative codes kept in a UINT: with a 32-bit UINT, NM_CUSTOMDRAW is 0xFFFFFFF4.
inline constexpr UINT NM_OUTOFMEMORY = static_cast<UINT>(-1);
inline constexpr UINT NM_CUSTOMDRAW = static_cast<UINT>(-12);
inline constexpr UINT NM_RELEASEDCAPTURE = static_cast<UINT>(-16);

struct NMCUSTOMDRAW {
  // First member, so a WM_NOTIFY lparam can be read as NMHDR* to check code before it is treated
  // as NMCUSTOMDRAW.
  NMHDR hdr;
  DWORD dwDrawStage;
  HDC hdc;
  RECT rc;
  UINT_PTR dwItemSpec;
  UINT uItemState;
  LPARAM lItemlParam;
};

// The stage before the control paints; answering CDRF_DODEFAULT, which is 0, leaves the drawing to
// the control.
inline constexpr DWORD CDDS_PREPAINT = 0x1;
inline constexpr LRESULT CDRF_DODEFAULT = 0x0;

// Owner drawing (WM_DRAWITEM).
inline constexpr UINT ODT_COMBOBOX = 3;

inline constexpr UINT ODA_DRAWENTIRE = 0x1;

// Bit flags combined in itemState. ODS_COMBOBOXEDIT marks the combo box's selection field rather
// than an entry of its list.
inline constexpr UINT ODS_SELECTED = 0x1;
inline constexpr UINT ODS_DISABLED = 0x4;
inline constexpr UINT ODS_FOCUS = 0x10;
inline constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

struct DRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;  // (UINT)-1 when there is no entry to draw
  // Holds ODA_ flags such as ODA_DRAWENTIRE.
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  // The value stored for the entry with CB_SETITEMDATA.
  UINT_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// F1 (WM_HELP).
struct HELPINFO {
  // Size of the record in bytes, sizeof(HELPINFO).
  UINT cbSize;
  int iContextType;
  int iCtrlId;
  HWND hItemHandle;
  UINT_PTR dwContextId;
  POINT MousePos;
};

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

#pragma GCC visibility pop
