#include "platform/windows/win_security.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

#include "platform/windows/file_handles.h"

// A user or group identifier.
struct SID {
  bool group;
  unsigned long id;
};

namespace {

struct Descriptor {
  SID owner;
  SID group;
};

// What GetCurrentProcessToken answers; no real handle has this value.
HANDLE const kProcessToken = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-4));

}  // namespace

DWORD GetSecurityInfo(HANDLE handle, SE_OBJECT_TYPE type, SECURITY_INFORMATION /*information*/,
                      PSID* owner, PSID* group, PACL* dacl, PACL* sacl,
                      PSECURITY_DESCRIPTOR* descriptor) {
  if (type != SE_FILE_OBJECT || descriptor == nullptr || dacl != nullptr || sacl != nullptr) {
    return ERROR_INVALID_PARAMETER;
  }
  const int fd = winfiles::DescriptorOf(handle);
  if (fd < 0) return ERROR_INVALID_HANDLE;
  struct stat info;
  if (::fstat(fd, &info) != 0) return ERROR_ACCESS_DENIED;
  auto* kept = static_cast<Descriptor*>(std::malloc(sizeof(Descriptor)));
  if (kept == nullptr) return ERROR_NOT_ENOUGH_MEMORY;
  new (kept) Descriptor{{false, info.st_uid}, {true, info.st_gid}};
  if (owner != nullptr) *owner = &kept->owner;
  if (group != nullptr) *group = &kept->group;
  *descriptor = kept;
  return ERROR_SUCCESS;
}

HLOCAL LocalFree(HLOCAL memory) {
  std::free(memory);
  return nullptr;
}

HANDLE GetCurrentProcessToken() {
  return kProcessToken;
}

BOOL GetTokenInformation(HANDLE token, TOKEN_INFORMATION_CLASS information_class,
                         LPVOID information, DWORD length, DWORD* return_length) {
  if (token != kProcessToken) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (information_class != TokenUser || return_length == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  struct Block {
    TOKEN_USER user;
    SID sid;
  };
  *return_length = sizeof(Block);
  if (information == nullptr || length < sizeof(Block)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  auto* block = new (information) Block{};
  block->sid = SID{false, ::geteuid()};
  block->user.User.Sid = &block->sid;
  return TRUE;
}

BOOL EqualSid(PSID first, PSID second) {
  if (first == nullptr || second == nullptr) return FALSE;
  return first->group == second->group && first->id == second->id ? TRUE : FALSE;
}
