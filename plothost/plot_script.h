// Plot scripts: the drawing a host program plots, page by page, as a small
// text of drawing calls (see docs/plot-script.md).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace plothost {

// One line of a script: a verb and its arguments, as written.
struct ScriptCall {
  int line = 0;
  std::string verb;
  std::vector<std::string> arguments;
};

struct ScriptPage {
  int line = 0;  // of its "page" line
  std::vector<ScriptCall> calls;
};

struct PlotScript {
  std::string name;  // the file as given
  std::vector<ScriptPage> pages;
};

// A script that cannot be read or run: "<file>:<line>: <fault>".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the script at `path`: blank lines and lines starting with '#' are
// skipped, "page" starts a page, every other line is a call of the page
// above it. Throws ScriptError for a file that cannot be read, a call before
// the first page, or a script without pages; the calls' arguments are
// checked when they run.
PlotScript ReadPlotScript(const std::string& path);
PlotScript ParsePlotScript(const std::string& name, const std::string& text);

}  // namespace plothost
