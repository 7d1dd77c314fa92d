#include "plothost/plot_script.h"

#include <algorithm>

#include "plothost/regular_file.h"

namespace plothost {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kWordBytesQuoted = 40;

// The blanks that separate words, as the C locale has them (a line break
// ends the line).
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The next word of `rest`, which loses it; empty when none is left.
std::string_view NextWord(std::string_view& rest) {
  std::size_t start = 0;
  while (start < rest.size() && IsBlank(rest[start])) ++start;
  std::size_t end = start;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  const std::string_view word = rest.substr(start, end - start);
  rest.remove_prefix(end);
  return word;
}

// The line of `text` at `offset`, without its line break; `offset` moves
// to the next line.
std::string_view NextLine(std::string_view text, std::size_t& offset) {
  const std::size_t end = std::min(text.find('\n', offset), text.size());
  const std::string_view line = text.substr(offset, end - offset);
  offset = end == text.size() ? end : end + 1;
  return line;
}

bool IsCall(std::string_view verb) {
  return !verb.empty() && verb[0] != '#';
}

std::size_t StartOf(std::string_view text) {
  return text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
}

[[noreturn]] void Refuse(const std::string& name, int line, const std::string& fault) {
  throw ScriptError(name + ":" + std::to_string(line) + ": " + fault);
}

}  // namespace

std::string WordForMessage(std::string_view word) {
  if (word.size() <= kWordBytesQuoted) return std::string(word);
  // Cut at the start of a UTF-8 character.
  std::size_t cut = kWordBytesQuoted;
  while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
  return std::string(word.substr(0, cut)) + "...";
}

PlotScript ReadPlotScript(const std::string& path) {
  std::string text;
  std::string error;
  if (!ReadRegularFile(path, kMaxScriptMiB, text, error)) throw ScriptError(error);
  return ParsePlotScript(path, std::move(text));
}

PlotScript ParsePlotScript(const std::string& name, std::string text) {
  // A NUL would cut the word it is in short where the word is read.
  if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
    Refuse(name, 1 + static_cast<int>(std::count(text.data(), text.data() + nul, '\n')),
           "NUL character");
  }
  const std::string_view all = text;
  bool paged = false;
  std::size_t offset = StartOf(all);
  for (int number = 1; offset < all.size(); ++number) {
    const std::string_view line = NextLine(all, offset);
    std::string_view rest = line;
    const std::string_view verb = NextWord(rest);
    if (!IsCall(verb)) continue;
    // A call's words are held while it runs.
    if (line.size() > kMaxScriptLineMiB << 20) {
      Refuse(name, number, "line longer than " + std::to_string(kMaxScriptLineMiB) + " MiB");
    }
    int words = 0;
    for (std::string_view word = verb; !word.empty(); word = NextWord(rest), ++words) {
      if (word.size() > kMaxScriptWordBytes) {
        Refuse(name, number,
               "word longer than " + std::to_string(kMaxScriptWordBytes) + " bytes: '" +
                   WordForMessage(word) + "'");
      }
    }
    if (verb == "page") {
      if (words > 1) Refuse(name, number, "page takes no arguments");
      paged = true;
    } else if (!paged) {
      Refuse(name, number, WordForMessage(verb) + " before the first page");
    }
  }
  if (!paged) throw ScriptError(name + ": no page");
  return PlotScript{name, std::move(text)};
}

ScriptPages::ScriptPages(const PlotScript& script)
    : text_(script.text), offset_(StartOf(script.text)) {}

bool ScriptPages::NextPage() {
  while (offset_ < text_.size()) {
    const int number = line_++;
    std::string_view rest = NextLine(text_, offset_);
    if (NextWord(rest) == "page") {
      page_line_ = number;
      return true;
    }
  }
  return false;
}

bool ScriptPages::NextCall(ScriptCall& call) {
  while (offset_ < text_.size()) {
    const std::size_t start = offset_;
    const int number = line_++;
    std::string_view rest = NextLine(text_, offset_);
    const std::string_view verb = NextWord(rest);
    if (!IsCall(verb)) continue;
    if (verb == "page") {  // the next page's: left for NextPage
      offset_ = start;
      line_ = number;
      return false;
    }
    call.line = number;
    call.verb = verb;
    call.arguments.clear();
    for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
      call.arguments.emplace_back(word);
    }
    return true;
  }
  return false;
}

}  // namespace plothost
