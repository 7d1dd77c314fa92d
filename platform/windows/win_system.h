// The operating system's version and the running process.
#pragma once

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

#pragma GCC visibility pop
