/*
 * Maps file ownership and the process's identity onto SID records that hold a POSIX user or group
 * id and a flag telling which. GetSecurityInfo stats the file behind a handle and puts both ids
 * into one malloc'd Descriptor that LocalFree releases; owner and group point into it and end with
 * it. GetTokenInformation accepts only the constant handle from GetCurrentProcessToken and writes
 * the record and its SID together into the caller's buffer. EqualSid compares the flag and the id,
 * so a user and a group with the same number differ.
 */
#include "platform/windows/win_security.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/windows/file_handles.h"

// A user or group identifier.
struct SID {
  // Tells a group id from a user id, since both share one number space in id.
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

// Below 0 means no override and TokenOwner answers the effective user; SetTokenOwnerForTests
// stores other values.
std::atomic<long> token_owner_for_tests{-1};

// A token record followed by the identifier it points at.
template <typename Record>
struct TokenBlock {
  Record record;
  SID sid;
};

template <typename Record, typename Point>
BOOL AnswerToken(LPVOID information, DWORD length, DWORD* return_length, SID sid, Point point) {
  *return_length = sizeof(TokenBlock<Record>);
  if (information == nullptr || length < sizeof(TokenBlock<Record>)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  // The record and its SID are built together in the caller's buffer and the record points at that
  // SID, so the answer stays valid as long as the buffer.
  auto* block = new (information) TokenBlock<Record>{};
  block->sid = sid;
  point(block->record, &block->sid);
  return TRUE;
}

}  // namespace

DWORD GetSecurityInfo(HANDLE handle, SE_OBJECT_TYPE type, SECURITY_INFORMATION /*information*/,
                      PSID* owner, PSID* group, PACL* dacl, PACL* sacl,
                      PSECURITY_DESCRIPTOR* descriptor) {
  // The information mask is ignored: owner and group are filled in whenever their pointers are
  // given.
  if (type != SE_FILE_OBJECT || descriptor == nullptr || dacl != nullptr || sacl != nullptr) {
    return ERROR_INVALID_PARAMETER;
  }
  const int fd = winfiles::DescriptorOf(handle);
  if (fd < 0) return ERROR_INVALID_HANDLE;
  struct stat info;
  if (::fstat(fd, &info) != 0) return ERROR_ACCESS_DENIED;
  // Taken with malloc so that LocalFree, which calls std::free, releases it.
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
  if (return_length == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The effective user id, so a process running under a set-user-id program reports the user it
  // acts as.
  const SID user{false, ::geteuid()};
  switch (information_class) {
    case TokenUser:
      return AnswerToken<TOKEN_USER>(information, length, return_length, user,
                                     [](TOKEN_USER& record, PSID sid) { record.User.Sid = sid; });
    case TokenOwner: {
      const long owner = token_owner_for_tests.load();
      return AnswerToken<TOKEN_OWNER>(
          information, length, return_length,
          owner >= 0 ? SID{false, static_cast<unsigned long>(owner)} : user,
          [](TOKEN_OWNER& record, PSID sid) { record.Owner = sid; });
    }
  }
  // Any class besides TokenUser and TokenOwner ends here.
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

BOOL EqualSid(PSID first, PSID second) {
  if (first == nullptr || second == nullptr) return FALSE;
  return first->group == second->group && first->id == second->id ? TRUE : FALSE;
}

namespace winsecurity {

void SetTokenOwnerForTests(long uid) {
  token_owner_for_tests = uid;
}

}  // namespace winsecurity
