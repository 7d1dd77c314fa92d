// The host program's command line: what it accepts, what is a usage error,
// and the usage of each command.
#include "plothost/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  std::vector<std::string> arguments;
  const char* error;  // empty: accepted
};

// Accepted cases share the table with an empty error. A dot inside a language name such as
// "fr_CA.utf-8" is allowed, but a slash, a backslash, a colon as in "Z:", "." or ".." is refused.
// A missing value and an empty one give the same message.
TEST(CommandLine, UsageErrorsAreRefusedWithTheirReason) {
  const Case cases[] = {
      {{"load", "p.hpi", "--language", "fr"}, ""},
      {{"load", "p.hpi", "--language", "fr_CA.utf-8"}, ""},
      {{"describe", "p.hpi", "--config", "x.cfg"}, ""},
      {{"load", "p.hpi", "--language", "../../../tmp/x"},
       "--language names a folder in drv/, not a path: ../../../tmp/x"},
      {{"load", "p.hpi", "--language", "en/sub"},
       "--language names a folder in drv/, not a path: en/sub"},
      {{"load", "p.hpi", "--language", "en\\sub"},
       "--language names a folder in drv/, not a path: en\\sub"},
      {{"load", "p.hpi", "--language", "Z:"}, "--language names a folder in drv/, not a path: Z:"},
      {{"load", "p.hpi", "--language", ".."}, "--language names a folder in drv/, not a path: .."},
      {{"load", "p.hpi", "--language", "."}, "--language names a folder in drv/, not a path: ."},
      {{"load", "p.hpi", "--language", ""}, "--language needs a name"},
      {{"load", "p.hpi", "--language"}, "--language needs a name"},
      {{"describe", "p.hpi", "--config", ""}, "--config needs a file"},
      {{"describe", "p.hpi", "--config"}, "--config needs a file"},
      {{"load", "p.hpi", "--config", "x.cfg"}, "--config goes with describe, plot or configure"},
      {{"load"}, "no plug-in given"},
      {{}, "no command given"},
      {{"print", "p.hpi"}, "unknown command print"},
      {{"print", "--help"}, "unknown command print"},
      {{"load", "--verbose"}, "unknown option --verbose"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Brackets make each argument visible in the trace, an empty one as "[]".
    for (const std::string& argument : c.arguments) shown += "[" + argument + "] ";
    SCOPED_TRACE(shown);
    plothost::CommandLine line;
    std::string error;
    // Parsing succeeds exactly when the expected error is empty, and the error text must match
    // either way, so a success must leave the error empty.
    EXPECT_EQ(plothost::ParseCommandLine(c.arguments, line, error), *c.error == 0);
    EXPECT_EQ(error, c.error);
  }
}

// Help may come before or after a command and needs no plug-in; still, the table above shows
// "print --help" refused, so a command name is checked even when help is asked for.
TEST(CommandLine, HelpNeedsNothingElse) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"load", "--help"}, {"-h", "describe"}, {"show", "--help"}}) {
    plothost::CommandLine line;
    std::string error;
    EXPECT_TRUE(plothost::ParseCommandLine(arguments, line, error)) << error;
    EXPECT_TRUE(line.help);
  }
}

// Each usage text covers its own command only: describe lists --config but not load's line, plot's
// synopsis wraps onto a second line and lacks show's --png, and a name that is not a command, even
// the program's own, gives an empty string.
TEST(CommandLine, EachCommandHasItsOwnUsage) {
  EXPECT_EQ(plothost::CommandUsage("load"),
            "usage: plothost load PLUGIN [--language NAME]\n"
            "  load       load a plug-in as the CAD host does and report whether it started\n"
            "  PLUGIN     a path, or a file name in the installation's drv folder\n"
            "  --language NAME   the host's user-interface language folder (default: the\n"
            "                    deliverable's own language, else en)\n");
  // rfind with position 0 returning 0 means the text starts with the given synopsis.
  const std::string describe = plothost::CommandUsage("describe");
  EXPECT_EQ(
      describe.rfind("usage: plothost describe PLUGIN [--language NAME] [--config FILE]\n", 0), 0u);
  EXPECT_NE(describe.find("\n  --config FILE "), std::string::npos);
  EXPECT_EQ(describe.find("\n  load "), std::string::npos);
  EXPECT_EQ(plothost::CommandUsage("show"),
            "usage: plothost show OUTPUT [--png PREFIX]\n"
            "  show       list the pages of a printer stream (PWG Raster)\n"
            "  --png PREFIX      write each page shown as PREFIX-1.png, PREFIX-2.png, ...\n");
  // The plot synopsis takes two lines; the options of both are described.
  const std::string plot = plothost::CommandUsage("plot");
  EXPECT_EQ(plot.rfind("usage: plothost plot PLUGIN --config FILE --script FILE "
                       "[-o OUTPUT | --port FOLDER]\n"
                       "                     [--records FILE] [--language NAME]\n",
                       0),
            0u)
      << plot;
  // Each option line begins with a newline and two spaces, so a search cannot match the option
  // inside the synopsis.
  for (const char* option : {"\n  --script FILE ", "\n  -o OUTPUT ", "\n  --port FOLDER ",
                             "\n  --records FILE ", "\n  --language NAME "}) {
    EXPECT_NE(plot.find(option), std::string::npos) << option << "\n" << plot;
  }
  EXPECT_EQ(plot.find("\n  --png "), std::string::npos) << plot;
  EXPECT_EQ(plothost::CommandUsage("print"), "");
  EXPECT_EQ(plothost::CommandUsage("plothost"), "");
}

}  // namespace
