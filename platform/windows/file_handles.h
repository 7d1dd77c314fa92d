// Inside the Windows stand-ins: the descriptor behind a file handle, for the
// calls beside the file functions that act on an open file.
#pragma once

#include "platform/windows/win_types.h"

namespace winfiles {

// The open file's descriptor; -1, with ERROR_INVALID_HANDLE, for a handle
// that is no open file.
int DescriptorOf(HANDLE handle);

}  // namespace winfiles
