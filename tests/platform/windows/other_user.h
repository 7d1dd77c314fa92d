// A second user for the tests of what another user may do to the files of
// this one: there only where this process may switch users (as root, as in
// CI); the tests skip themselves elsewhere.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace testing_support {

struct OtherUser {
  uid_t uid;
  gid_t gid;
};

inline std::optional<OtherUser> FindOtherUser() {
  if (::geteuid() != 0) return std::nullopt;
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr || nobody->pw_uid == 0) return std::nullopt;
  return OtherUser{nobody->pw_uid, nobody->pw_gid};
}

// Runs `act` as `user` in a child process; its result, or -1 when the child
// could not become the user or did not end normally.
inline int AsUser(const OtherUser& user, const std::function<int()>& act) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) {
      ::_exit(255);
    }
    ::_exit(act());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

}  // namespace testing_support
