// The person at the screen of `plothost configure`: a scripted user who
// follows the --do actions while this object lives.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/windows/scripted_user.h"

namespace plothost {

class ScriptedPerson {
 public:
  explicit ScriptedPerson(const std::vector<std::string>& actions);
  ~ScriptedPerson();
  ScriptedPerson(const ScriptedPerson&) = delete;
  ScriptedPerson& operator=(const ScriptedPerson&) = delete;

  const ScriptedUser& user() const { return user_; }

  // What the person saw and did, a line each, with the state of a dialog
  // wherever a "show" asked for it.
  std::string Transcript() const;

 private:
  ScriptedUser user_;
  User* previous_;
  // Each dialog state shown, after how many lines of the transcript.
  std::vector<std::pair<std::size_t, std::string>> shown_;
};

}  // namespace plothost
