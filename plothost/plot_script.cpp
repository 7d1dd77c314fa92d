#include "plothost/plot_script.h"

#include <fstream>
#include <sstream>

namespace plothost {

PlotScript ReadPlotScript(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ScriptError(path + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) throw ScriptError(path + ": cannot be read");
  return ParsePlotScript(path, text.str());
}

PlotScript ParsePlotScript(const std::string& name, const std::string& text) {
  PlotScript script;
  script.name = name;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    ScriptCall call;
    call.line = number;
    if (!(words >> call.verb) || call.verb[0] == '#') continue;
    for (std::string word; words >> word;) call.arguments.push_back(word);
    if (call.verb == "page") {
      if (!call.arguments.empty()) {
        throw ScriptError(name + ":" + std::to_string(number) + ": page takes no arguments");
      }
      script.pages.push_back(ScriptPage{number, {}});
      continue;
    }
    if (script.pages.empty()) {
      throw ScriptError(name + ":" + std::to_string(number) + ": " + call.verb +
                        " before the first page");
    }
    script.pages.back().calls.push_back(std::move(call));
  }
  if (script.pages.empty()) throw ScriptError(name + ": no page");
  return script;
}

}  // namespace plothost
