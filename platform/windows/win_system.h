// The operating system's version, the running process and its waits.
#pragma once

#include <functional>

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
};

// Reports the platform as VER_PLATFORM_WIN32_NT with the running kernel's
// version numbers. The caller sets dwOSVersionInfoSize first.
BOOL GetVersionExW(OSVERSIONINFOW* info);

DWORD GetCurrentProcessId();

// Suspends the calling thread for at least `milliseconds`.
void Sleep(DWORD milliseconds);

namespace winsystem {
// Test hook: while set, Sleep calls it in place of waiting, so a test can act
// as another program would while the caller waits, and need not wait itself.
// Empty restores real sleeping.
void OnSleep(std::function<void(DWORD)> hook);
}  // namespace winsystem

#pragma GCC visibility pop
