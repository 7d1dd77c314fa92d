// The host program of one host interface variant.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/plotcfg/ht_exception.h"
#include "platform/host/plotcfg/ht_plot_abort.h"
#include "platform/host/plotcfg/ht_plotter_class_factory.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "plothost/command_guard.h"
#include "plothost/command_line.h"
#include "plothost/frame_window.h"
#include "plothost/host_error_report.h"
#include "plothost/host_session.h"
#include "plothost/plot_configuration_file.h"
#include "plothost/plot_runner.h"
#include "plothost/plot_script.h"
#include "plothost/plotter_description.h"
#include "plothost/plugin_library.h"
#include "plothost/plugin_location.h"
#include "plothost/progress_display.h"
#include "plothost/scripted_person.h"

#ifndef PLOTHOST_VARIANT
#error "PLOTHOST_VARIANT must name the host interface variant"
#endif

namespace {

using plothost::Fail;

// Describes the plotter definition and, with a saved plot configuration,
// the configuration and what the host's renderer receives from a device
// made for it.
int Describe(const plothost::CommandLine& line, const plothost::PluginLibrary& plugin,
             const std::string& path) {
  const auto session = plothost::HostSession::Open(plugin, path);
  if (!session) return 1;
  try {
    const HT_Smart_Pointer<HT_Plotter_Definition> definition = session->LoadDefinition(line.config);
    if (!definition) return 1;
    std::printf("%s", plothost::DescribeDefinition(*definition, !line.config.empty()).c_str());
    if (line.config.empty()) return 0;
    const auto device = session->MakeDevice(*definition);
    if (!device) return 1;
    // The host establishes the configuration before the first page.
    device->establish_all();
    std::printf("%s", plothost::DescribeRenderer(*device).c_str());
  } catch (...) {
    return session->Fail(plothost::CaughtErrorMessage());
  }
  return 0;
}

// The plot's abort object, for Ctrl-C.
HT_Plot_Abort* g_plot_abort = nullptr;
volatile std::sig_atomic_t g_interrupted = 0;

void CancelPlot(int) {
  g_interrupted = 1;
  if (g_plot_abort != nullptr) g_plot_abort->request_cancel();
}

// Ctrl-C cancels the plot while this lives.
class CancelOnInterrupt {
 public:
  explicit CancelOnInterrupt(HT_Plot_Abort& abort) {
    g_interrupted = 0;
    g_plot_abort = &abort;
    std::signal(SIGINT, CancelPlot);
  }
  ~CancelOnInterrupt() {
    std::signal(SIGINT, SIG_DFL);
    g_plot_abort = nullptr;
  }
  CancelOnInterrupt(const CancelOnInterrupt&) = delete;
  CancelOnInterrupt& operator=(const CancelOnInterrupt&) = delete;
};

// Where a plot goes: the output name the host hands the device, and the
// file on this machine that receives the stream.
struct PlotOutput {
  HT_String name;
  std::string file;
};

std::string Absolute(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

PlotOutput OutputOf(const plothost::CommandLine& line, const HT_String& configured) {
  if (!line.output.empty()) {
    const std::string file = Absolute(line.output);
    return {HT_String(winpath::FromUnix(file)), file};
  }
  if (!line.port.empty()) {
    const std::string folder = Absolute(line.port);
    return {HT_String(winpath::FromUnix(folder) + u"\\"), folder + "/port.prn"};
  }
  // The configuration's output: a name that ends in a separator is a port.
  std::string file;
  const std::u16string& name = configured.str();
  if (!name.empty() && winpath::ToUnix(name, file) &&
      (name.back() == u'\\' || name.back() == u'/')) {
    file += "/port.prn";
  }
  return {configured, file};
}

// What a file was before a plot, so that an output the failed plot wrote
// can be told from one it never touched.
struct FileState {
  bool exists = false;
  struct timespec modified {};
  off_t size = 0;

  static FileState Of(const std::string& path) {
    FileState state;
    struct stat info;
    if (!path.empty() && ::stat(path.c_str(), &info) == 0) {
      state.exists = true;
      state.modified = info.st_mtim;
      state.size = info.st_size;
    }
    return state;
  }
  bool same_as(const FileState& other) const {
    return exists == other.exists && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
  }
};

// Whether the plot can write its output: an existing one is opened for
// writing (without waiting and without emptying it), a new one is created
// and removed again. False with `why` set to the system's reason.
bool CanWriteOutput(const std::string& file, std::string& why) {
  int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  bool created = false;
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
    created = fd >= 0;
  }
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  ::close(fd);
  if (created) ::unlink(file.c_str());
  return true;
}

// Clears up after a plot that fails, on every way out: the output it wrote
// goes (a regular file only, never a device), and the person learns what
// the plotter output reported about it. A plot the person cancelled keeps
// what it sent.
class FailedPlotOutput {
 public:
  explicit FailedPlotOutput(const HT_Error_Handler& handler) : handler_(handler) {}
  ~FailedPlotOutput() {
    if (kept_ || file_.empty()) return;
    const HT_Exception* report = handler_.last_report();
    std::string reason;
    if (report != nullptr && report->message_id() == HT_MESSAGE_PLOT_OUTPUT) {
      reason = Utf8FromUtf16(report->what().str());
    }
    struct stat info;
    const bool removed = ::lstat(file_.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                         !FileState::Of(file_).same_as(before_) && ::unlink(file_.c_str()) == 0;
    if (removed) reason += reason.empty() ? "removed" : " (removed)";
    if (!reason.empty()) Fail(file_, reason);
  }
  FailedPlotOutput(const FailedPlotOutput&) = delete;
  FailedPlotOutput& operator=(const FailedPlotOutput&) = delete;

  void watch(const std::string& file) {
    file_ = file;
    before_ = FileState::Of(file);
  }
  void keep() { kept_ = true; }

 private:
  const HT_Error_Handler& handler_;
  std::string file_;
  FileState before_;
  bool kept_ = false;
};

// The records file starts empty; the printer-output module appends to it.
bool StartRecords(const std::string& records, std::string& why) {
  if (records.empty()) return true;
  const std::string file = Absolute(records);
  if (!std::ofstream(file, std::ios::trunc)) {
    why = records + ": cannot be written";
    return false;
  }
  return ::setenv("Q_VLTA18_RECORDS", file.c_str(), 1) == 0;
}

// Plots the script's pages as the CAD host does: the definition from the
// DRC file and the saved configuration, the plot's shoebox (abort object and
// output name), the device with its configuration established, then page by
// page through the device's actions, each page ending with its output. The
// progress window shows on the terminal; Ctrl-C cancels the plot. An output
// that cannot be written fails the plot before its first page; an output
// that a failed plot wrote is removed.
int Plot(const plothost::CommandLine& line, const plothost::PluginLibrary& plugin,
         const std::string& path) {
  const auto session = plothost::HostSession::Open(plugin, path);
  if (!session) return 1;
  HT_Plot_Abort abort;
  plothost::TerminalUser user(stderr);
  const bool on_terminal = ::isatty(STDERR_FILENO) != 0;
  User* const before = SetUser(on_terminal ? &user : nullptr);
  struct RestoreUser {
    User* before;
    ~RestoreUser() { SetUser(before); }
  } restore{before};

  PlotOutput output;
  FailedPlotOutput failed_output(*session->handler());
  std::string failure;
  try {
    const plothost::PlotScript script = plothost::ReadPlotScript(line.script);
    std::string why;
    if (!StartRecords(line.records, why)) return session->Fail(why);
    const HT_Smart_Pointer<HT_Plotter_Definition> definition = session->LoadDefinition(line.config);
    if (!definition) return 1;
    output =
        OutputOf(line, definition->get_plotter_configuration()->get_io_configuration()->get_port());
    if (output.file.empty()) {
      return session->Fail(
          output.name.empty() ? "the configuration names no output: give -o OUTPUT or --port FOLDER"
                              : "the output " + Utf8FromUtf16(output.name.str()) +
                                    " names no file on this machine");
    }
    failed_output.watch(output.file);
    if (!CanWriteOutput(output.file, why)) return Fail(output.file, "cannot be written: " + why);
    HT_CAD_Shoebox cad;
    cad.set_abort(&abort);
    cad.set_output_name(output.name);
    HT_Shoebox shoebox;
    shoebox.attach(&cad);
    definition->set_shoebox(&shoebox);

    const auto device = session->MakeDevice(*definition);
    if (!device) return 1;
    device->establish_all();
    const CancelOnInterrupt interrupt(abort);
    plothost::PlotRunner runner(*device, abort);
    int pages = 0;
    const bool whole = runner.Run(script, {}, [&](int page) {
      user.finish_line();
      pages = page;
      std::printf("page %d plotted\n", page);
      std::fflush(stdout);
    });
    if (!whole) {
      if (g_interrupted != 0) {
        failed_output.keep();
        return session->Fail("plot cancelled");
      }
      return session->Fail("plot cancelled: the output did not take the whole stream");
    }
    failed_output.keep();
    std::printf("%d page%s plotted to %s\n", pages, pages == 1 ? "" : "s", output.file.c_str());
    return 0;
  } catch (const plothost::ScriptError&) {
    failure = plothost::CaughtErrorMessage();
  } catch (const std::exception& error) {
    // Unlike the other commands, a plot tells any other error against the
    // plug-in too.
    failure = plothost::ExceptionText(error);
  } catch (...) {
    failure = plothost::CaughtErrorMessage();  // a host error; anything else goes on
  }
  user.finish_line();
  return session->Fail(failure);
}

// Runs the plug-in's Custom Properties dialog on the saved configuration as
// the CAD host does, with a person who follows the --do actions (opening it
// again at each "reopen"), and saves the items that changed into the file
// when the dialog ended with OK.
int Configure(const plothost::CommandLine& line, const plothost::PluginLibrary& plugin,
              const std::string& path) {
  const auto session = plothost::HostSession::Open(plugin, path);
  if (!session) return 1;
  try {
    const HT_Smart_Pointer<HT_Plotter_Definition> definition = session->LoadDefinition(line.config);
    if (!definition) return 1;
    if (!definition->Custom_Config_UI_Available()) return session->Fail("no custom properties");
    const std::vector<plothost::SavedItem> before = plothost::SavedCustomItems(*definition);

    // Each opening is a new dialog on the same definition, as when the user
    // asks for the custom properties again.
    bool confirmed = false;
    for (const std::vector<std::string>& actions : plothost::DialogOpenings(line.actions)) {
      std::string transcript;
      std::string stopped;
      std::size_t left = 0;
      {
        const plothost::FrameWindow frame;
        const plothost::ScriptedPerson person(actions);
        confirmed = definition->CustomConfigure(frame.handle()) || confirmed;
        transcript = person.Transcript();
        stopped = person.user().error();
        left = person.user().actions_left();
      }
      std::printf("%s", transcript.c_str());
      std::fflush(stdout);
      if (!stopped.empty()) return Fail(line.config, "not saved: the actions stopped: " + stopped);
      if (left > 0) {
        return Fail(line.config,
                    "not saved: " + std::to_string(left) + " action(s) left when the dialog ended");
      }
    }
    if (!confirmed) {
      std::printf("cancelled: %s unchanged\n", line.config.c_str());
      return 0;
    }
    const std::vector<plothost::SavedItem> changed =
        plothost::ChangedItems(before, plothost::SavedCustomItems(*definition));
    if (!changed.empty()) {
      try {
        plothost::SaveCustomItems(line.config, changed);
      } catch (const HT_Error& error) {
        // "cannot save: FILE is read-only" and the like say it all.
        std::fprintf(stderr, "plothost: %s\n", Utf8FromUtf16(error.what().str()).c_str());
        return 1;
      }
    }
    std::printf("saved %s: %zu item(s) changed\n", line.config.c_str(), changed.size());
    for (const plothost::SavedItem& item : changed) {
      std::printf("  %s = %s\n", Utf8FromUtf16(item.name).c_str(),
                  Utf8FromUtf16(item.value).c_str());
    }
  } catch (...) {
    return session->Fail(plothost::CaughtErrorMessage());
  }
  return 0;
}

int Run(const plothost::CommandLine& line) {
  const std::string path = plothost::FindPlugin(line.plugin);
  if (path.empty()) return Fail(line.plugin, "no such plug-in");
  std::string language = line.language;
  if (language.empty()) language = plothost::LanguageOfDeliverable(path);
  if (language.empty()) language = "en";
  std::string error;
  const plothost::PluginLibrary plugin =
      plothost::PluginLibrary::Load(path, Utf16FromUtf8(language), error);
  if (!plugin.loaded()) return Fail(path, error);
  std::printf("loaded %s (host interface %s, language %s)\n", path.c_str(), PLOTHOST_VARIANT,
              language.c_str());
  if (line.command == "describe") return Describe(line, plugin, path);
  if (line.command == "plot") return Plot(line, plugin, path);
  if (line.command == "configure") return Configure(line, plugin, path);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return plothost::RunGuarded([&] {
    plothost::CommandLine line;
    int status = 0;
    if (!plothost::ParseProgramArguments(argc, argv, line, status)) return status;
    return Run(line);
  });
}
