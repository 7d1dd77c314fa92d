/*
 * Reports the kernel's version in a Windows version record, the process id, and a Sleep that a
 * test can replace. The hook is kept in a std::function that is never destroyed and is guarded by
 * a mutex; Sleep copies it under the lock and calls the copy outside it, so a long-running hook
 * does not hold up OnSleep from another thread.
 */
#include "platform/windows/win_system.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

BOOL GetVersionExW(OSVERSIONINFOW* info) {
  if (info == nullptr || info->dwOSVersionInfoSize < sizeof(OSVERSIONINFOW)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  utsname name;
  unsigned major = 0, minor = 0, build = 0;
  // A release "5.15.0-91-generic" gives 5, 15 and 0; any number sscanf cannot read, or a failing
  // uname, leaves 0.
  if (::uname(&name) == 0) std::sscanf(name.release, "%u.%u.%u", &major, &minor, &build);
  info->dwMajorVersion = major;
  info->dwMinorVersion = minor;
  info->dwBuildNumber = build;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  info->szCSDVersion[0] = 0;
  return TRUE;
}

DWORD GetCurrentProcessId() {
  return static_cast<DWORD>(::getpid());
}

namespace {

std::mutex sleep_hook_mutex;
std::function<void(DWORD)>& SleepHook() {
  // Allocated once and never freed, so the hook still exists when Sleep is called while static
  // objects are being destroyed.
  static auto* hook = new std::function<void(DWORD)>();
  return *hook;
}

}  // namespace

void Sleep(DWORD milliseconds) {
  std::function<void(DWORD)> hook;
  {
    std::lock_guard<std::mutex> lock(sleep_hook_mutex);
    hook = SleepHook();
  }
  if (hook) {
    hook(milliseconds);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace winsystem {

void OnSleep(std::function<void(DWORD)> hook) {
  std::lock_guard<std::mutex> lock(sleep_hook_mutex);
  SleepHook() = std::move(hook);
}

}  // namespace winsystem
