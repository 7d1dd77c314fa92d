// plothost: starts the host program of the host interface the plug-in was
// built for, as each CAD host generation loads only its own plug-ins. It
// shows a printer stream itself: that needs no plug-in.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/windows/path_mapping.h"
#include "plothost/command_guard.h"
#include "plothost/command_line.h"
#include "plothost/plugin_location.h"
#include "plothost/pwg_pages.h"

namespace {

int Run(int argc, char** argv) {
  plothost::CommandLine line;
  int status = 0;
  if (!plothost::ParseProgramArguments(argc, argv, line, status)) return status;
  if (line.command == "show") {
    std::string listing;
    std::string error;
    const bool shown = plothost::ShowPwgPages(line.stream, line.png_prefix, listing, error);
    std::fputs(listing.c_str(), stdout);
    if (shown) return 0;
    std::fprintf(stderr, "plothost: %s\n", error.c_str());
    return 1;
  }
  const std::string path = plothost::FindPlugin(line.plugin);
  if (path.empty()) {
    std::fprintf(stderr, "plothost: %s: no such plug-in\n", line.plugin.c_str());
    return 1;
  }
  std::string error;
  const std::string variant = plothost::HostVariantOf(path, error);
  if (variant.empty()) {
    std::fprintf(stderr, "plothost: %s: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  const std::string program = winpath::ExecutablePath();
  const std::string host = program.substr(0, program.rfind('/') + 1) + "plothost-" + variant;
  argv[0] = const_cast<char*>(host.c_str());
  ::execv(host.c_str(), argv);
  std::fprintf(stderr, "plothost: cannot start the host of interface %s (%s)\n", variant.c_str(),
               host.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  return plothost::RunGuarded([&] { return Run(argc, argv); });
}
