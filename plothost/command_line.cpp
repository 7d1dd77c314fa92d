/*
 * Parses the host program's arguments and answers --help from the one kUsage text.
 * ParseCommandLine fills a CommandLine in one pass and then checks which options fit the command.
 * ParseProgramArguments wraps it and prints either the error with the whole usage or the help
 * text, choosing the exit status. CommandUsage cuts one command's part out of kUsage by reading
 * its layout: synopsis lines holding "plothost ", deeper continuation lines and two-blank argument
 * lines.
 */
#include "plothost/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/windows/scripted_user.h"

namespace plothost {
namespace {

// Hyphens count as word characters, so an option name never matches inside a longer one.
bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

// Finds `word` only where neither neighbour is a word character; e.g. "--config" is found in
// "[--config FILE]", but "config" is not, because the '-' before it counts.
bool HasWord(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || !IsWordChar(text[at - 1])) && (end == text.size() || !IsWordChar(text[end]))) {
      return true;
    }
  }
  return false;
}

// The language is a folder right below drv/: a name, never a path.
bool IsFolderName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:") == std::string::npos;
}

}  // namespace

std::string CommandUsage(const std::string& command) {
  std::string synopsis;
  std::string arguments;
  bool include = false;    // whether the argument being described is shown
  bool in_usage = false;   // the last line belongs to a command's synopsis
  bool own_usage = false;  // ... and that command is `command`
  std::string_view rest = kUsage;
  while (!rest.empty()) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    // Drops the line and its newline; min keeps remove_prefix in range for a last line that has no
    // newline.
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    const std::size_t program = line.find("plothost ");
    const std::string_view lead = line.substr(0, program);
    if (program != std::string_view::npos &&
        (lead == "usage: " || lead.find_first_not_of(' ') == std::string_view::npos)) {
      const std::string_view usage = line.substr(program);
      const std::string_view words = usage.substr(std::string_view("plothost ").size());
      in_usage = true;
      // The word after "plothost ", e.g. "plot" for "plothost plot PLUGIN ..."; "[COMMAND]" never
      // equals a real command.
      own_usage = words.substr(0, words.find(' ')) == command;
      if (own_usage) {
        synopsis += (synopsis.empty() ? "usage: " : "       ") + std::string(usage) + "\n";
      }
      continue;
    }
    // A synopsis too long for one line goes on, deeper, on the next.
    if (in_usage && line.starts_with("   ")) {
      if (own_usage) synopsis += std::string(line) + "\n";
      continue;
    }
    in_usage = false;
    // "  NAME  text" opens an argument's description; deeper lines go on with it.
    if (line.starts_with("  ") && line.size() > 2 && line[2] != ' ') {
      // The name runs to the next blank: "  --config FILE ..." gives "--config".
      const std::string_view name = line.substr(2, line.find(' ', 2) - 2);
      // kUsage lists every synopsis before any argument, so the synopsis is complete here; for
      // plot this keeps "plot" itself and PLUGIN, --config, --script, -o, --port, --records and
      // --language, and drops load.
      include = name == command || HasWord(synopsis, name);
    }
    // Continuation lines start with three or more blanks and follow the choice made for the line
    // that opened them.
    if (include) arguments += std::string(line) + "\n";
  }
  // An unknown command can still match an argument's own name (e.g. "PLUGIN"), so an empty
  // synopsis must drop those lines too.
  return synopsis.empty() ? std::string() : synopsis + arguments;
}

bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& line,
                      std::string& error) {
  line = CommandLine();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--language") {
      // Unlike --script, -o, --port and --records, an empty value is refused here; an empty
      // --script later counts as not given.
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        error = "--language needs a name";
        return false;
      }
      line.language = arguments[++i];
      if (!IsFolderName(line.language)) {
        error = "--language names a folder in drv/, not a path: " + line.language;
        return false;
      }
    } else if (argument == "--config") {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        error = "--config needs a file";
        return false;
      }
      line.config = arguments[++i];
    } else if (argument == "--script") {
      if (i + 1 >= arguments.size()) {
        error = "--script needs a file";
        return false;
      }
      line.script = arguments[++i];
    } else if (argument == "-o" || argument == "--port" || argument == "--records") {
      if (i + 1 >= arguments.size()) {
        error = argument + (argument == "--port" ? " needs a folder" : " needs a file");
        return false;
      }
      // Binds the field this option fills, so the three options share one value check.
      std::string& value = argument == "-o"       ? line.output
                           : argument == "--port" ? line.port
                                                  : line.records;
      value = arguments[++i];
    } else if (argument == "--png") {
      if (i + 1 >= arguments.size()) {
        error = "--png needs a prefix";
        return false;
      }
      line.png_prefix = arguments[++i];
    } else if (argument == "--do") {
      if (i + 1 >= arguments.size()) {
        error = "--do needs an action";
        return false;
      }
      line.actions.push_back(arguments[++i]);
      // "reopen" is split off by DialogOpenings, not run by ScriptedUser, so it skips the check.
      if (line.actions.back() == kReopenAction) continue;
      if (const auto why = ScriptedUser::CheckAction(line.actions.back())) {
        error = "--do: " + *why;
        return false;
      }
    } else if (argument.rfind("--", 0) == 0) {
      error = "unknown option " + argument;
      return false;
    } else if (line.command.empty()) {
      line.command = argument;
    } else if (line.command == "show" && line.stream.empty()) {
      line.stream = argument;
    } else if (line.command != "show" && line.plugin.empty()) {
      line.plugin = argument;
    } else {
      error = "unexpected argument " + argument;
      return false;
    }
  }
  // With --help only the command name is checked, so "plothost plot --help" needs no plug-in.
  if (line.help && line.command.empty()) return true;
  if (line.command != "load" && line.command != "describe" && line.command != "plot" &&
      line.command != "configure" && line.command != "show") {
    error = line.command.empty() ? "no command given" : "unknown command " + line.command;
    return false;
  }
  if (line.help) return true;
  if (line.command == "show") {
    if (line.stream.empty()) {
      error = "no printer stream given";
      return false;
    }
    if (!line.language.empty() || !line.config.empty() || !line.script.empty() ||
        !line.output.empty() || !line.port.empty() || !line.records.empty() ||
        !line.actions.empty()) {
      error = "show takes only --png";
      return false;
    }
    return true;
  }
  if (!line.png_prefix.empty()) {
    error = "--png goes with show";
    return false;
  }
  if (line.plugin.empty()) {
    error = "no plug-in given";
    return false;
  }
  if (!line.config.empty() && line.command == "load") {
    error = "--config goes with describe, plot or configure";
    return false;
  }
  if (!line.script.empty() && line.command != "plot") {
    error = "--script goes with plot";
    return false;
  }
  if (line.command != "plot" &&
      (!line.output.empty() || !line.port.empty() || !line.records.empty())) {
    error = "-o, --port and --records go with plot";
    return false;
  }
  if (line.command == "plot" && (line.config.empty() || line.script.empty())) {
    error = "plot needs --config and --script";
    return false;
  }
  if (!line.output.empty() && !line.port.empty()) {
    error = "plot goes to -o OUTPUT or to --port FOLDER, not both";
    return false;
  }
  if (!line.actions.empty() && line.command != "configure") {
    error = "--do goes with configure";
    return false;
  }
  if (line.command == "configure" && line.config.empty()) {
    error = "configure needs --config";
    return false;
  }
  return true;
}

std::vector<std::vector<std::string>> DialogOpenings(const std::vector<std::string>& actions) {
  // Starts with one empty opening, so no actions still give one opening; e.g. [a, reopen, b,
  // reopen] gives [[a], [b], []].
  std::vector<std::vector<std::string>> openings(1);
  for (const std::string& action : actions) {
    if (action == kReopenAction) {
      openings.emplace_back();
    } else {
      openings.back().push_back(action);
    }
  }
  return openings;
}

bool ParseProgramArguments(int argc, char** argv, CommandLine& line, int& status) {
  std::string error;
  if (!ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line, error)) {
    std::fprintf(stderr, "plothost: %s\n%s", error.c_str(), kUsage);
    status = 2;
    return false;
  }
  if (line.help) {
    // A help request that passed ParseCommandLine names a known command or none, so CommandUsage
    // is asked only about a command that kUsage shows.
    const std::string usage = line.command.empty() ? kUsage : CommandUsage(line.command);
    std::fputs(usage.c_str(), stdout);
    status = 0;
    // False with status 0 tells the caller to exit without running a command.
    return false;
  }
  return true;
}

}  // namespace plothost
