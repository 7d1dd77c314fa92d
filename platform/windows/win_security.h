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

enum TOKEN_INFORMATION_CLASS { TokenUser = 1 };
struct SID_AND_ATTRIBUTES {
  PSID Sid;
  DWORD Attributes;
};
struct TOKEN_USER {
  SID_AND_ATTRIBUTES User;
};

// The token of the running process; nothing to close.
HANDLE GetCurrentProcessToken();
// TokenUser of the process token: a TOKEN_USER whose identifier lies in the
// same buffer. A buffer too small fails with ERROR_INSUFFICIENT_BUFFER and
// the size needed in `return_length`.
BOOL GetTokenInformation(HANDLE token, TOKEN_INFORMATION_CLASS information_class,
                         LPVOID information, DWORD length, DWORD* return_length);
BOOL EqualSid(PSID first, PSID second);

#pragma GCC visibility pop
