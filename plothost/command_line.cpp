#include "plothost/command_line.h"

#include <cstdio>

#include "platform/windows/scripted_user.h"

namespace plothost {

bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& line,
                      std::string& error) {
  line = CommandLine();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--language") {
      if (i + 1 >= arguments.size()) {
        error = "--language needs a name";
        return false;
      }
      line.language = arguments[++i];
    } else if (argument == "--config") {
      if (i + 1 >= arguments.size()) {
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
  if (line.command != "load" && line.command != "describe" && line.command != "plot" &&
      line.command != "configure" && line.command != "show") {
    error = line.command.empty() ? "no command given" : "unknown command " + line.command;
    return false;
  }
  if (line.command == "show") {
    if (line.stream.empty()) {
      error = "no printer stream given";
      return false;
    }
    if (!line.language.empty() || !line.config.empty() || !line.script.empty() ||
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
  if (line.command == "plot" && (line.config.empty() || line.script.empty())) {
    error = "plot needs --config and --script";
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

bool ParseProgramArguments(int argc, char** argv, CommandLine& line) {
  std::string error;
  if (ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line, error)) return true;
  std::fprintf(stderr, "plothost: %s\n%s", error.c_str(), kUsage);
  return false;
}

}  // namespace plothost
