// The host program's command line.
#pragma once

#include <string>
#include <vector>

namespace plothost {

struct CommandLine {
  std::string command;   // "load"
  std::string plugin;    // as given
  std::string language;  // empty: the deliverable's own language, else "en"
};

inline constexpr const char kUsage[] =
    "usage: plothost load PLUGIN [--language NAME]\n"
    "  load      load a plug-in as the CAD host does and report whether it started\n"
    "  PLUGIN    a path, or a file name in the installation's drv folder\n"
    "  --language NAME   the host's user-interface language folder (default: the\n"
    "                    deliverable's own language, else en)\n";

// Parses the arguments after the program name; false with `error` set when
// they do not fit the usage.
bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& line,
                      std::string& error);

}  // namespace plothost
