// Reading and writing the advanced-definitions file. A file is opened and
// closed within one operation.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/windows/settings_file.h"
#include "platform/windows/win_types.h"

// An existing file for reading, shared for reading; INVALID_HANDLE_VALUE when
// it cannot be opened.
HANDLE OpenFileForRead(const WCHAR* path);
// A file created anew (an existing one is emptied) for reading and writing;
// INVALID_HANDLE_VALUE when it cannot be created.
HANDLE CreateFileForWrite(const WCHAR* path);
// The file's size; 0xFFFFFFFF when it cannot be had or does not fit 32 bits,
// so no caller takes a huge file for a small one.
DWORD GetFileLength(HANDLE file);
// `count` when exactly that many bytes moved, else 0.
DWORD ReadWholeFile(HANDLE file, void* buffer, DWORD count);
DWORD WriteWholeFile(HANDLE file, const void* buffer, DWORD count);
BOOL CloseFile(HANDLE file);

enum class DefinitionsRead {
  kAbsent,      // no such file; the text is untouched
  kNotOpened,   // there, but it cannot be opened (locked, no access); the text is untouched
  kRead,        // the whole file is in the text, terminated
  kTooLong,     // too long for the text; the text is empty
  kUnreadable,  // opened but not read in full; the text is empty
  kNotTrusted,  // not a regular file (or not the user's own); the text is empty
};

// True when both paths reach the same file or folder: the same file on the
// same volume when both can be opened, else the same spelling ignoring case.
bool SameFile(const WCHAR* a, const WCHAR* b);

// Reads a whole definitions file into a text buffer of `size` bytes, without
// waiting on a FIFO or device. `own_only` is for the working copy: a link or
// a file of another user there is not trusted.
DefinitionsRead ReadDefinitionsFile(const WCHAR* path, char* text, std::size_t size,
                                    bool own_only = false);

// Replaces the file at `path` with `length` bytes of text, so that it holds
// either its previous content or the new one whole, even when the process
// dies or a write fails midway: the text goes to a temporary file of an
// unpredictable name beside it, made 0600, which is flushed to the disk and
// renamed over it. With `replace_existing` false a file already there stays
// and counts as written. False, with the cause in `why` when given, when the
// file could not be replaced; it then keeps its previous content.
bool WriteDefinitionsFile(const WCHAR* path, const char* text, std::size_t length,
                          bool replace_existing = true, std::string* why = nullptr);

// The lock that serialises the rewrites of the definitions file at `path`
// among processes; null, with the cause in `why`, when it cannot be had.
std::unique_ptr<settingsfile::Lock> LockDefinitionsFile(const WCHAR* path, std::string& why);
