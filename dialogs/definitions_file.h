// Reading and writing the advanced-definitions file. A file is opened and
// closed within one operation; a file is replaced whole, and the working
// copy only under its lock.
#pragma once

#include <cstddef>
#include <string>

#include "platform/windows/win_types.h"

// An existing file for reading, shared for reading; with `no_link` a link at
// the path is not followed. INVALID_HANDLE_VALUE when it cannot be opened.
HANDLE OpenFileForRead(const WCHAR* path, bool no_link = false);
// A new file for reading and writing, made only where nothing is yet, so
// that no file planted or linked at the name is written through.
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
// a file of another user there is not trusted. When it is there but cannot be
// opened or read, `why` (when given) names the file and the cause.
DefinitionsRead ReadDefinitionsFile(const WCHAR* path, char* text, std::size_t size,
                                    bool own_only = false, std::u16string* why = nullptr);

// Replaces the file at `path` with `length` bytes of text, so that it holds
// either its previous content or the new one whole, even when the process
// dies or a write fails midway: the text goes to a new file of an
// unpredictable name beside it, which is put on the disk and moved over it.
// With `replace_existing` false a file already there stays and counts as
// written. False, with the file and the cause in `why` when given, when the
// file could not be replaced; it then keeps its previous content.
bool WriteDefinitionsFile(const WCHAR* path, const char* text, std::size_t length,
                          bool replace_existing = true, std::u16string* why = nullptr);

// Serialises the saves of the definitions file at a path among processes: a
// lock on "<path>.lock", a regular file of the user's own with one link, made
// when absent and left in place. A holder stopped for good delays a save a
// few seconds, then the save is refused. Once held, the temporary files that
// saves killed midway left beside the file are removed.
class DefinitionsLock {
 public:
  explicit DefinitionsLock(const WCHAR* path);
  ~DefinitionsLock();
  DefinitionsLock(const DefinitionsLock&) = delete;
  DefinitionsLock& operator=(const DefinitionsLock&) = delete;

  bool held() const { return file_ != INVALID_HANDLE_VALUE; }
  // Why it is not held, naming the file at fault.
  const std::u16string& problem() const { return problem_; }

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
  std::u16string problem_;
};
