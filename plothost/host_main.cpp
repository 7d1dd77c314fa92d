// The host program of one host interface variant.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/windows/utf.h"
#include "plothost/command_line.h"
#include "plothost/plugin_library.h"
#include "plothost/plugin_location.h"

#ifndef PLOTHOST_VARIANT
#error "PLOTHOST_VARIANT must name the host interface variant"
#endif

namespace {

int Fail(const std::string& subject, const std::string& message) {
  std::fprintf(stderr, "plothost: %s: %s\n", subject.c_str(), message.c_str());
  return 1;
}

int Load(const plothost::CommandLine& line) {
  const std::string path = plothost::FindPlugin(line.plugin);
  if (path.empty()) return Fail(line.plugin, "no such plug-in");
  std::string language = line.language;
  if (language.empty()) language = plothost::LanguageOfDeliverable(path);
  if (language.empty()) language = "en";
  std::string error;
  plothost::PluginLibrary plugin =
      plothost::PluginLibrary::Load(path, Utf16FromUtf8(language), error);
  if (!plugin.loaded()) return Fail(path, error);
  std::printf("loaded %s (host interface %s, language %s)\n", path.c_str(), PLOTHOST_VARIANT,
              language.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  plothost::CommandLine line;
  std::string error;
  if (!plothost::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line, error)) {
    std::fprintf(stderr, "plothost: %s\n%s", error.c_str(), plothost::kUsage);
    return 2;
  }
  return Load(line);
}
