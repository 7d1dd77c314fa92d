// The window routines' side of the recording device contexts: a paint
// makes a context for its window and keeps what was drawn into it.
#pragma once

#include <vector>

#include "platform/windows/win_gdi.h"

namespace wingdi {

HDC CreateWindowDC(HWND window);
// Deletes the context and answers what was drawn into it.
std::vector<DrawOp> TakeRecording(HDC dc);

}  // namespace wingdi
