// Run-time loaded modules. A module is a shared object opened under its file
// name; its exported DllMain, when it has one, is told of attach and detach.
#pragma once

#include <string>

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

// Loads a module by path (Windows-style, drive Z: is the file-system root) or,
// for a bare file name, from the host program's folder or the current folder.
// A module already loaded gets one more reference and no second attach.
// DllMain answering FALSE to the attach fails the load (ERROR_DLL_INIT_FAILED).
// A module that is not there fails with ERROR_MOD_NOT_FOUND; one that is
// there and does not load, with a last error whose FormatMessageW text is
// the loader's reason ("libcups.so.2: failed to map segment from shared
// object" when memory ran out).
HMODULE LoadLibraryW(LPCWSTR file_name);
// LoadLibraryW of a name in the 8-bit code page (1252).
HMODULE LoadLibraryA(LPCSTR file_name);
BOOL FreeLibrary(HMODULE module);
// Finds a symbol that the module itself exports (not one of its dependencies).
FARPROC GetProcAddress(HMODULE module, const char* name);
// The handle of a module that is loaded already, by its path or by its bare
// file name (compared without regard to case); null when it is not loaded.
// Takes no reference.
HMODULE GetModuleHandleW(LPCWSTR module_name);
// The full path of a loaded module, or of the host program for a null handle.
// A buffer that is too small receives the path cut to size - 1 characters and
// the answer is size (ERROR_INSUFFICIENT_BUFFER).
DWORD GetModuleFileNameW(HMODULE module, LPWSTR file_name, DWORD size);

namespace winmodule {
// Why the last LoadLibraryW of this thread failed, in words, for messages.
const std::string& LastLoadError();
}  // namespace winmodule

using DllMainFunction = BOOL (*)(HINSTANCE instance, DWORD reason, LPVOID reserved);

#pragma GCC visibility pop
