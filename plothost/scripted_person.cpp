/*
 * Installs a scripted user as the current one while this object lives, and records each dialog
 * state shown with the transcript length at that moment.
 */
#include "plothost/scripted_person.h"

namespace plothost {

ScriptedPerson::ScriptedPerson(const std::vector<std::string>& actions)
    : user_(actions,
            [this](const std::string& text) {
              shown_.emplace_back(user_.transcript().size(), text);
            }),
      previous_(SetUser(&user_)) {}

ScriptedPerson::~ScriptedPerson() {
  SetUser(previous_);
}

std::string ScriptedPerson::Transcript() const {
  const std::vector<std::string>& lines = user_.transcript();
  std::string text;
  std::size_t next_shown = 0;
  for (std::size_t i = 0; i <= lines.size(); ++i) {
    for (; next_shown < shown_.size() && shown_[next_shown].first == i; ++next_shown) {
      text += shown_[next_shown].second;
    }
    if (i < lines.size()) text += lines[i] + "\n";
  }
  return text;
}

}  // namespace plothost
