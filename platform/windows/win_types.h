// Basic types of the Windows subset the plug-in is written against.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>

#pragma GCC visibility push(default)

using WCHAR = char16_t;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using CHAR = char;
using LPSTR = CHAR*;
using LPCSTR = const CHAR*;
using TCHAR = WCHAR;
using LPTSTR = TCHAR*;
using LPCTSTR = const TCHAR*;

using BOOL = int;
// BOOL is an int, so any nonzero value counts as true; the code here tests against FALSE rather
// than comparing with TRUE.
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
// All 32 bits set, the largest value a DWORD holds.
inline constexpr DWORD MAXDWORD = 0xFFFFFFFF;
using UINT = unsigned int;
using LONG = std::int32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using LPVOID = void*;
using LPCVOID = const void*;
using errno_t = int;

// Each handle kind is a pointer to its own incomplete struct. One kind of handle therefore never
// converts to another without a cast, and no handle can be dereferenced. win_window.cpp makes its
// HWNDs by casting a counter to the pointer.
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
struct HWND__;
using HWND = HWND__*;
struct HDC__;
using HDC = HDC__*;
struct HGDIOBJ__;
using HGDIOBJ = HGDIOBJ__*;
using HBRUSH = HGDIOBJ;
using HPALETTE = HGDIOBJ;

using COLORREF = DWORD;  // 0x00BBGGRR

struct POINT {
  LONG x;
  LONG y;
};

struct SIZE {
  LONG cx;
  LONG cy;
};

// A rectangle is kept as its edges, not as an origin and a size: the width is right - left and the
// height is bottom - top.
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// Keeps the low 16 bits: 0x12345678 gives 0x5678, and HIWORD of the same value gives 0x1234. The
// result is unsigned; the trackbar casts it to short to read a negative range end.
constexpr WORD LOWORD(std::uintptr_t value) {
  return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t value) {
  return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
  // Both words are widened to DWORD before the shift. A WORD shifted by 16 would otherwise be an
  // int shift that overflows for a high word of 0x8000 or more. For example, MAKEWPARAM(5, 1) is
  // 0x00010005.
  return static_cast<WPARAM>(static_cast<DWORD>(low) | static_cast<DWORD>(high) << 16);
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
  return static_cast<LPARAM>(static_cast<DWORD>(low) | static_cast<DWORD>(high) << 16);
}
constexpr LONG MAKELONG(WORD low, WORD high) {
  // The result is a signed LONG, so a high word of 0xFFFF gives a negative value.
  return static_cast<LONG>(static_cast<DWORD>(low) | static_cast<DWORD>(high) << 16);
}
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
  // Red goes in the lowest byte: RGB(0x12, 0x34, 0x56) is 0x00563412.
  return static_cast<COLORREF>(red) | static_cast<COLORREF>(green) << 8 |
         static_cast<COLORREF>(blue) << 16;
}
// A colour marked as the nearest entry of the selected palette.
constexpr COLORREF PALETTERGB(BYTE red, BYTE green, BYTE blue) {
  // The mark sits in the top byte, which GetRValue, GetGValue and GetBValue mask away. They still
  // read the plain colour back.
  return 0x02000000 | RGB(red, green, blue);
}
constexpr BYTE GetRValue(COLORREF color) {
  return static_cast<BYTE>(color & 0xFF);
}
constexpr BYTE GetGValue(COLORREF color) {
  return static_cast<BYTE>((color >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF color) {
  return static_cast<BYTE>((color >> 16) & 0xFF);
}

// A resource named by number rather than by text.
inline LPCWSTR MAKEINTRESOURCEW(UINT id) {
  // Only the low 16 bits of the id are kept. IS_INTRESOURCE accepts any pointer value with no bit
  // set above bit 15, so a number and a string pointer are told apart by size alone.
  return reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(id & 0xFFFF));
}
inline bool IS_INTRESOURCE(LPCWSTR name) {
  return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}

using FARPROC = void (*)();

using HANDLE = void*;
// -1 reinterpreted as a pointer has all bits set, so this value is distinct from nullptr.
inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(LONG_PTR{-1});

// The Windows API calling convention; only 32-bit x86 has one of its own.
#if defined(__i386__)
#define WINAPI __attribute__((stdcall))
#else
#define WINAPI
#endif

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;

inline constexpr int MAX_PATH = 260;
inline constexpr int _MAX_PATH = 260;
inline constexpr int _MAX_DRIVE = 3;
inline constexpr int _MAX_DIR = 256;
inline constexpr int _MAX_FNAME = 256;
inline constexpr int _MAX_EXT = 256;

inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr DWORD ERROR_NOT_SAME_DEVICE = 17;
inline constexpr DWORD ERROR_NO_MORE_FILES = 18;
inline constexpr DWORD ERROR_SEEK = 25;
inline constexpr DWORD ERROR_WRITE_FAULT = 29;
inline constexpr DWORD ERROR_READ_FAULT = 30;
inline constexpr DWORD ERROR_LOCK_VIOLATION = 33;
inline constexpr DWORD ERROR_FILE_EXISTS = 80;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_DISK_FULL = 112;
inline constexpr DWORD ERROR_NEGATIVE_SEEK = 131;
inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
inline constexpr DWORD ERROR_PROC_NOT_FOUND = 127;
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;
inline constexpr DWORD ERROR_BAD_EXE_FORMAT = 193;
inline constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr DWORD ERROR_BAD_FILE_TYPE = 222;
inline constexpr DWORD ERROR_DLL_INIT_FAILED = 1114;
inline constexpr DWORD ERROR_RESOURCE_DATA_NOT_FOUND = 1812;
inline constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
inline constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

DWORD GetLastError();
void SetLastError(DWORD error);

#pragma GCC visibility pop
