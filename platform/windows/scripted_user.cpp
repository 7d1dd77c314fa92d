/*
 * Parses every script line into an action at construction, then hands the actions out in order as
 * the layer calls in. run_dialog performs dialog actions until the dialog ends, the actions run
 * out or an answer-only verb comes up. The message box, colour picker and file dialog callbacks
 * each take one matching action from the front or fall back to a default. Each step adds a
 * transcript line, and after the first failure no further action is used.
 */
#include "platform/windows/scripted_user.h"

#include <charconv>
#include <cstdio>
#include <map>

#include "platform/windows/dialog_on_screen.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"

namespace {

// A verb and the exact count of words that must follow it; Parse rejects any other count.
struct Verb {
  const char* name;
  std::size_t words;
};

constexpr Verb kVerbs[] = {{"click", 1}, {"select", 2}, {"type", 2},  {"paste", 2},  {"erase", 1},
                           {"drag", 2},  {"keys", 2},   {"enter", 0}, {"escape", 0}, {"close", 0},
                           {"show", 0},  {"answer", 1}, {"pick", 1},  {"file", 1}};

const std::map<std::string, int>& Buttons() {
  static const std::map<std::string, int> buttons = {
      {"ok", IDOK},         {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
      {"ignore", IDIGNORE}, {"yes", IDYES},       {"no", IDNO}};
  return buttons;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Takes the whole word or nothing: "12" gives 12, while "12x" stops before its end and an empty
// word has no digits, so both give nothing; a leading minus is accepted.
std::optional<int> Number(const std::u16string& word) {
  const std::string text = Utf8FromUtf16(word);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

// Splits at spaces; double quotes keep a text together.
std::optional<std::vector<std::string>> Split(const std::string& text) {
  // Spaces and tabs separate words. Inside quotes a backslash keeps the next character literally,
  // and a bare pair of quotes yields an empty word; text that ends inside quotes, even after a
  // lone backslash, answers nothing.
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    std::string word;
    if (text[i] == '"') {
      ++i;
      bool closed = false;
      while (i < text.size()) {
        if (text[i] == '\\' && i + 1 < text.size()) {
          word += text[i + 1];
          i += 2;
        } else if (text[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          word += text[i++];
        }
      }
      if (!closed) return std::nullopt;
    } else {
      while (i < text.size() && text[i] != ' ' && text[i] != '\t') word += text[i++];
    }
    words.push_back(word);
  }
  return words;
}

}  // namespace

// The first malformed line fails the user with Parse's message and drops every action parsed so
// far, so none of the script runs.
ScriptedUser::ScriptedUser(const std::vector<std::string>& actions,
                           std::function<void(const std::string&)> show)
    : show_(std::move(show)) {
  for (const std::string& text : actions) {
    Action action;
    if (auto error = Parse(text, action)) {
      fail(*error);
      actions_.clear();
      return;
    }
    actions_.push_back(std::move(action));
  }
  if (!show_) show_ = [](const std::string& text) { std::fputs(text.c_str(), stdout); };
}

std::optional<std::string> ScriptedUser::CheckAction(const std::string& action) {
  Action parsed;
  return Parse(action, parsed);
}

// Checks quotes, emptiness, known verb, argument count, then each verb's own arguments, in that
// order, and returns the first problem. Example: "drag Volume x" has the two words drag needs but
// fails on x. action may be partly filled on an error.
std::optional<std::string> ScriptedUser::Parse(const std::string& text, Action& action) {
  const auto words = Split(text);
  if (!words) return "unclosed quote in \"" + text + "\"";
  if (words->empty()) return std::string("empty action");
  action.verb = Lower(words->front());
  action.source = text;
  const Verb* verb = nullptr;
  for (const Verb& known : kVerbs) {
    if (action.verb == known.name) verb = &known;
  }
  if (verb == nullptr) return "unknown action \"" + words->front() + "\"";
  if (words->size() - 1 != verb->words) {
    return "\"" + action.verb + "\" takes " + std::to_string(verb->words) + " argument(s): \"" +
           text + "\"";
  }
  for (std::size_t i = 1; i < words->size(); ++i) {
    action.words.push_back(Utf16FromUtf8((*words)[i]));
  }
  if ((action.verb == "drag" || action.verb == "keys") && !Number(action.words[1])) {
    return "not a number: \"" + (*words)[2] + "\"";
  }
  if (action.verb == "answer" && Buttons().count(Lower((*words)[1])) == 0) {
    return "no such button: \"" + (*words)[1] + "\"";
  }
  // cancel in any case passes here; answer_color_picker later finds it is not a number and keeps
  // the start index.
  if (action.verb == "pick" && Lower((*words)[1]) != "cancel" && !Number(action.words[0])) {
    return "not a colour index: \"" + (*words)[1] + "\"";
  }
  return std::nullopt;
}

void ScriptedUser::fail(const std::string& why) {
  if (error_.empty()) error_ = why;
  transcript_.push_back("stopped: " + why);
}

bool ScriptedUser::next_is(const char* verb) const {
  return !actions_.empty() && actions_.front().verb == verb;
}

// An answer is an action too, and shows in the transcript like the others.
void ScriptedUser::take_answer() {
  transcript_.push_back(actions_.front().source);
  actions_.pop_front();
}

// The box is logged first; with no answer next, or after a failure, the type's default button
// wins. The lookup cannot miss because Parse already checked the name.
int ScriptedUser::answer_message_box(const MessageBoxRequest& request) {
  transcript_.push_back("message box [" + Utf8FromUtf16(request.caption) + "] " +
                        Utf8FromUtf16(request.text));
  int answer = DefaultMessageBoxButton(request.type);
  if (!failed() && next_is("answer")) {
    answer = Buttons().at(Lower(Utf8FromUtf16(actions_.front().words[0])));
    take_answer();
  }
  return answer;
}

int ScriptedUser::answer_color_picker(const ColorPickerRequest& request) {
  transcript_.push_back("colour picker at " + std::to_string(request.start_index));
  if (failed() || !next_is("pick")) return request.start_index;
  const auto index = Number(actions_.front().words[0]);
  take_answer();
  return index ? *index : request.start_index;
}

// A file action is consumed even when it cancels. The folded path is compared with CANCEL, so
// cancel in any letter case means no file.
std::optional<std::u16string> ScriptedUser::answer_file_dialog(const FileDialogRequest& request) {
  transcript_.push_back("file dialog \"" + Utf8FromUtf16(request.title) + "\"");
  if (failed() || !next_is("file")) return std::nullopt;
  const std::u16string path = actions_.front().words[0];
  take_answer();
  if (winpath::FoldCase(path) == u"CANCEL") return std::nullopt;
  return path;
}

void ScriptedUser::see_help(const HelpRequest& request) {
  transcript_.push_back("help \"" + Utf8FromUtf16(request.help_file) + "\" topic \"" +
                        Utf8FromUtf16(request.topic) + "\"");
}

// An answer-only verb here means the script expected another kind of window, so the user fails and
// that action stays queued. Actions left when the dialog ends wait for whatever opens next.
void ScriptedUser::run_dialog(DialogOnScreen& dialog) {
  transcript_.push_back("dialog \"" + Utf8FromUtf16(dialog.caption()) + "\" opens");
  while (!failed() && !dialog.ended() && !actions_.empty()) {
    const Action action = actions_.front();
    if (action.verb == "answer" || action.verb == "pick" || action.verb == "file") {
      fail("nothing is open for \"" + action.source + "\"");
      break;
    }
    actions_.pop_front();
    transcript_.push_back(action.source);
    if (!perform(dialog, action)) fail("cannot do \"" + action.source + "\"");
  }
  transcript_.push_back("dialog \"" + Utf8FromUtf16(dialog.caption()) + "\" " +
                        (dialog.ended() ? "ended" : "left open"));
}

// Verbs without a control come first. For the rest, words[0] is taken as a control id when it
// parses as a number, else looked up by text, so a control whose text is all digits is reached
// only by that number as an id.
bool ScriptedUser::perform(DialogOnScreen& dialog, const Action& action) {
  const std::string& verb = action.verb;
  if (verb == "enter") return dialog.press_enter();
  if (verb == "escape") return dialog.press_escape();
  if (verb == "close") return dialog.close();
  if (verb == "show") {
    show_(DescribeDialog(dialog));
    return true;
  }
  std::optional<int> id = Number(action.words[0]);
  if (!id) id = dialog.find_control(action.words[0]);
  if (!id) return false;
  if (verb == "click") return dialog.click(*id);
  if (verb == "erase") return dialog.erase(*id);
  const std::u16string& argument = action.words[1];
  if (verb == "type") return dialog.type(*id, argument);
  if (verb == "paste") return dialog.paste(*id, argument);
  if (verb == "drag") return dialog.drag(*id, *Number(argument));
  if (verb == "keys") return dialog.press_arrows(*id, *Number(argument));
  // Only select gets here: "#2" chooses position 2, while "#x" is no number and is chosen by its
  // literal text.
  if (!argument.empty() && argument[0] == u'#') {
    if (const auto position = Number(argument.substr(1))) return dialog.choose(*id, *position);
  }
  return dialog.choose(*id, argument);
}
