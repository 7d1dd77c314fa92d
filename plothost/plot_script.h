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

// A page: its "page" line and the part of the text that holds its calls.
struct ScriptPage {
  int line = 0;           // of its "page" line
  std::size_t begin = 0;  // the line after it
  std::size_t end = 0;    // the next "page" line, or the end of the text
};

// A script is kept as its text with the place of each page in it; a call is
// taken apart only when it runs, so a script takes little more memory than
// its size.
struct PlotScript {
  std::string name;  // the file as given
  std::string text;
  std::vector<ScriptPage> pages;
};

// The largest script read, and the longest line of one.
inline constexpr std::size_t kMaxScriptMiB = 256;
inline constexpr std::size_t kMaxScriptLineMiB = 1;

// A script that cannot be read or run: "<file>:<line>: <fault>".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the script at `path`: blank lines and lines starting with '#' are
// skipped, "page" starts a page, every other line is a call of the page
// above it; a leading UTF-8 byte-order mark is skipped. Throws ScriptError
// for a file that cannot be read, is not a regular file or is too large, a
// NUL character, a line that is too long, a call before the first page, or
// a script without pages; the calls' arguments are checked when they run.
PlotScript ReadPlotScript(const std::string& path);
PlotScript ParsePlotScript(const std::string& name, std::string text);

// The calls of one page of a script, one after another.
class PageCalls {
 public:
  PageCalls(const PlotScript& script, const ScriptPage& page);
  // Takes the next call apart into `call`, whose buffers are used again.
  // False after the page's last call.
  bool Next(ScriptCall& call);

 private:
  std::string_view text_;  // the script up to the page's end
  std::size_t offset_ = 0;
  int line_ = 0;  // of the line at offset_
};

}  // namespace plothost
