// The host program's command line.
#pragma once

#include <string>
#include <vector>

namespace plothost {

struct CommandLine {
  std::string command;               // "load", "describe", "plot", "configure" or "show"
  std::string plugin;                // as given
  std::string language;              // empty: the deliverable's own language, else "en"
  std::string config;                // a saved plot configuration, for describe, plot and configure
  std::string script;                // a plot script, for plot
  std::string stream;                // the printer stream to show
  std::string png_prefix;            // where show writes each page as PNG; empty: nowhere
  std::string output;                // plot: the output file; empty: the configuration's output
  std::string port;                  // plot: the folder standing for a printer port
  std::string records;               // plot: where the printer-output module writes its records
  std::vector<std::string> actions;  // what the person does in configure's dialogs
  bool help = false;                 // --help or -h: the usage, of the command when one is given
};

// The action that asks the host for the custom properties again once the
// dialog has ended.
inline constexpr const char kReopenAction[] = "reopen";

// The --do actions of each opening of the Custom Properties dialog: the
// first opening, and one more after each "reopen".
std::vector<std::vector<std::string>> DialogOpenings(const std::vector<std::string>& actions);

inline constexpr const char kUsage[] =
    "usage: plothost load PLUGIN [--language NAME]\n"
    "       plothost describe PLUGIN [--language NAME] [--config FILE]\n"
    "       plothost plot PLUGIN --config FILE --script FILE [-o OUTPUT | --port FOLDER]\n"
    "                     [--records FILE] [--language NAME]\n"
    "       plothost configure PLUGIN --config FILE [--do ACTION]... [--language NAME]\n"
    "       plothost show OUTPUT [--png PREFIX]\n"
    "       plothost [COMMAND] --help\n"
    "  load       load a plug-in as the CAD host does and report whether it started\n"
    "  describe   print the plug-in's plotter definition and capabilities\n"
    "  plot       plot the pages of a plot script with a saved plot configuration\n"
    "  configure  run the Custom Properties dialog on a saved plot configuration and\n"
    "             save the changed items into it when the dialog ends with OK\n"
    "  show       list the pages of a printer stream (PWG Raster)\n"
    "  PLUGIN     a path, or a file name in the installation's drv folder\n"
    "  --language NAME   the host's user-interface language folder (default: the\n"
    "                    deliverable's own language, else en)\n"
    "  --config FILE     a saved plot configuration to describe, plot with or configure\n"
    "  --script FILE     the plot script to plot (see docs/plot-script.md)\n"
    "  -o OUTPUT         plot to this file (default: the configuration's output)\n"
    "  --port FOLDER     plot to a printer port: the stream goes to FOLDER/port.prn,\n"
    "                    further copies are replayed from FOLDER/talvo.cpy\n"
    "  --records FILE    write the records the printer-output module receives to FILE\n"
    "  --png PREFIX      write each page shown as PREFIX-1.png, PREFIX-2.png, ...\n"
    "  --do ACTION       what the person at the screen does next, in order: click,\n"
    "                    select, type, paste, erase, drag, keys, enter, escape, close,\n"
    "                    show, answer, pick, file, and reopen (the host opens the\n"
    "                    dialog again) (see docs/configure.md)\n"
    "  --help, -h        print this usage, or the usage of COMMAND\n";

// The part of kUsage about one command: its synopsis, its description and
// the arguments its synopsis names. Empty for a command kUsage does not show.
std::string CommandUsage(const std::string& command);

// Parses the arguments after the program name; false with `error` set when
// they do not fit the usage.
bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& line,
                      std::string& error);

// Parses a program's arguments. False when the program has nothing more to
// do, `status` being its exit status: 0 when the usage was asked for (printed
// on standard output), 2 when the arguments do not fit (printed why, with
// the usage, on standard error).
bool ParseProgramArguments(int argc, char** argv, CommandLine& line, int& status);

}  // namespace plothost
