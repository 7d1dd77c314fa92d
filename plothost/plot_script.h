// Plot scripts: the drawing a host program plots, page by page, as a small
// text of drawing calls (see docs/plot-script.md).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plothost {

// One line of a script: a verb and its arguments, as written.
struct ScriptCall {
  int line = 0;
  std::string verb;
  std::vector<std::string> arguments;
};

// A script is kept as its text alone: its pages are found and its calls
// taken apart as they run, so that a script takes little more memory than
// its size, however many pages it holds.
struct PlotScript {
  std::string name;  // the file as given
  std::string text;
};

// The largest script read, the longest line and the longest word of one.
inline constexpr std::size_t kMaxScriptMiB = 256;
inline constexpr std::size_t kMaxScriptLineMiB = 1;
inline constexpr std::size_t kMaxScriptWordBytes = 4096;

// A script that cannot be read or run: "<file>:<line>: <fault>".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the script at `path`: blank lines and lines starting with '#' are
// skipped, "page" starts a page, every other line is a call of the page
// above it; a leading UTF-8 byte-order mark is skipped. Throws ScriptError
// for a file that cannot be read, is not a regular file or is too large, a
// NUL character, a call whose line or one of whose words is too long, a call
// before the first page, or a script without pages; the calls' arguments
// are checked when they run.
PlotScript ReadPlotScript(const std::string& path);
PlotScript ParsePlotScript(const std::string& name, std::string text);

// A word of a script as an error message quotes it: cut short with "..."
// when it is long, so that no word makes a long message.
std::string WordForMessage(std::string_view word);

// Walks a script that was read page by page, call by call.
class ScriptPages {
 public:
  explicit ScriptPages(const PlotScript& script);
  // Goes past the next "page" line, skipping what is left of the page
  // before. False when no page is left.
  bool NextPage();
  // The line of the page's "page" line.
  int page_line() const { return page_line_; }
  // Takes the page's next call apart into `call`, whose buffers are used
  // again. False after the page's last call.
  bool NextCall(ScriptCall& call);

 private:
  std::string_view text_;
  std::size_t offset_ = 0;
  int line_ = 1;  // of the line at offset_
  int page_line_ = 0;
};

}  // namespace plothost
