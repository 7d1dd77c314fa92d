// Splitting and joining of Windows-style paths, as the C runtime does it.
#pragma once

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

// Splits a path into drive ("C:"), folder (with its trailing separator), file
// name and extension (with its dot). A null buffer with size 0 skips a part.
// When a part does not fit its buffer every buffer is emptied and ERANGE is
// answered; bad arguments answer EINVAL.
errno_t _wsplitpath_s(const WCHAR* path, WCHAR* drive, std::size_t drive_size, WCHAR* dir,
                      std::size_t dir_size, WCHAR* fname, std::size_t fname_size, WCHAR* ext,
                      std::size_t ext_size);

// Joins drive, folder, file name and extension: a colon after the drive, a
// backslash after a folder that lacks a separator and a dot before an extension
// that lacks one are put in. A result that does not fit empties the buffer
// and answers ERANGE.
errno_t _wmakepath_s(WCHAR* path, std::size_t size, const WCHAR* drive, const WCHAR* dir,
                     const WCHAR* fname, const WCHAR* ext);

#pragma GCC visibility pop
