// The host program as a person uses it from the shell.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct CommandRun {
  int exit_code;
  std::string output;
};

CommandRun Plothost(const std::string& arguments) {
  const std::string command = TALVO_BUILD_DIR "/bin/plothost " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, {}};
  std::string output;
  std::array<char, 512> chunk;
  while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) output += chunk.data();
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

struct Case {
  const char* arguments;
  int exit_code;
  const char* expected;  // a part of the output
};

TEST(PlothostCommand, LoadsOrSaysInOneLineWhyNot) {
  {
    std::ofstream text("not_a_plugin.hpi");
    text << "plain text\n";
  }
  const Case cases[] = {
      {"load talvo_kq7d_en15_32_12.hpi", 0, "loaded"},
      {"load talvo_kq7d_ge13_32_11", 0, "(host interface 11, language ge)"},
      {"load talvo_kq7d_en_32_10.hpi", 0, "(host interface 10v1, language en)"},
      {"load talvo_kq7d_fr11_32_10.hpi --language fr", 0, "(host interface 10, language fr)"},
      {"load missing.hpi", 1, "missing.hpi: no such plug-in"},
      {"load ./not_a_plugin.hpi", 1, "not a plug-in: not a loadable module"},
      {"load " TALVO_FIXTURE_DIR "/no_exports_plugin.hpi", 1,
       "not a plug-in: it does not export DllMain"},
      {"load talvo_kq7d_fr15_32_12.hpi --language xx", 1,
       "DLL not found: Talvo_kq7d_fr15_32_12Res.dll"},
      {"load talvo_kq7d_fr15_32_12.hpi --language xx", 1, "start-up failed"},
      {"", 2, "usage: plothost load PLUGIN"},
      {"load", 2, "no plug-in given"},
      {"print talvo_kq7d_en15_32_12.hpi", 2, "unknown command print"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CommandRun run = Plothost(c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code) << run.output;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
  }
}

}  // namespace
