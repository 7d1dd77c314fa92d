// Who owns an open file and whom the process runs as, by their security
// identifiers: enough to tell a file of the user's own from another's.
#pragma once

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

struct SID;
using PSID = SID*;
using PSECURITY_DESCRIPTOR = void*;
using HLOCAL = void*;
struct ACL;
using PACL = ACL*;

enum SE_OBJECT_TYPE { SE_FILE_OBJECT = 1 };
using SECURITY_INFORMATION = DWORD;
inline constexpr SECURITY_INFORMATION OWNER_SECURITY_INFORMATION = 0x1;

// The owner and group of an open file (SE_FILE_OBJECT), pointing into a
// descriptor the caller frees with LocalFree. Access lists are not kept
// here: `dacl` and `sacl` must be null. ERROR_SUCCESS or the error.
DWORD GetSecurityInfo(HANDLE handle, SE_OBJECT_TYPE type, SECURITY_INFORMATION information,
                      PSID* owner, PSID* group, PACL* dacl, PACL* sacl,
                      PSECURITY_DESCRIPTOR* descriptor);
// Frees what GetSecurityInfo allocated; null on success.
HLOCAL LocalFree(HLOCAL memory);

enum TOKEN_INFORMATION_CLASS { TokenUser = 1, TokenOwner = 4 };
struct SID_AND_ATTRIBUTES {
  PSID Sid;
  DWORD Attributes;
};
struct TOKEN_USER {
  SID_AND_ATTRIBUTES User;
};
// The owner the process's new objects get by default: the user, or for an
// administrator on some systems the administrators' group.
struct TOKEN_OWNER {
  PSID Owner;
};

// The token of the running process; nothing to close.
HANDLE GetCurrentProcessToken();
// TokenUser (a TOKEN_USER) or TokenOwner (a TOKEN_OWNER) of the process
// token, whose identifier lies in the same buffer. A buffer too small fails with
// ERROR_INSUFFICIENT_BUFFER and the size needed in `return_length`.
BOOL GetTokenInformation(HANDLE token, TOKEN_INFORMATION_CLASS information_class,
                         LPVOID information, DWORD length, DWORD* return_length);
BOOL EqualSid(PSID first, PSID second);

namespace winsecurity {
// Test hook: makes the token's default owner the user `uid` instead of the
// process's own, as an administrator's token may name another owner than its
// user. A negative value restores the process's own.
void SetTokenOwnerForTests(long uid);
}  // namespace winsecurity

#pragma GCC visibility pop
