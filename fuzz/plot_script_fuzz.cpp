// The plot-script reader on any text, and what it accepts run through the
// English interface-12 plug-in's device on a page of 1 x 1 mm, in the colour
// system the text's length picks (8-bit palette, RGB or 1-bit). The reader
// refuses with a ScriptError or gives a script of pages whose calls come in
// the order of their lines; the runner draws, or stops with a ScriptError or
// the host's error, and nothing else. Scripts with images (read from files
// the text names) or more than a few pages are only read.
#include <dlfcn.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>

#include "platform/host/configfile/pm_object.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "platform/host/plotcfg/ht_plot_abort.h"
#include "platform/host/plotcfg/ht_plotter_class_factory.h"
#include "platform/host/plotcfg/ht_shoebox.h"
#include "plothost/plot_configuration_file.h"
#include "plothost/plot_runner.h"
#include "plothost/plot_script.h"
#include "plothost/plugin_library.h"
#include "tests/support/read_file_text.h"

namespace {

constexpr std::size_t kMostPagesRun = 3;

// A device made as the host program makes it for a plot, with everything it
// lives on; made once and kept for the whole run.
struct Plotter {
  HT_Plot_Abort abort;
  std::unique_ptr<HT_Plotter_Class_Factory> factory;
  HT_Smart_Pointer<HT_Plotter_Definition> definition;
  std::unique_ptr<HT_Plotter_Device_Data> device;
};

const plothost::PluginLibrary& Plugin() {
  static const auto* plugin = [] {
    std::string error;
    auto* loaded = new plothost::PluginLibrary(
        plothost::PluginLibrary::Load(TALVO_DRV_DIR "/talvo_kq7d_en15_32_12.hpi", u"en", error));
    if (!loaded->loaded()) __builtin_trap();
    // The device loads the printer-output module and its companions for each
    // page; held here, they are found in place instead of loaded anew.
    for (const char* module :
         {"Q_VLTA18", "Q_VMKC7T", "Q_VRSBW2", "Q_VN40PA", "Q_VN41PA", "Q_VN40RA"}) {
      const std::string path = TALVO_DRV_DIR "/" + std::string(module) + ".DLL";
      if (dlopen(path.c_str(), RTLD_NOW) == nullptr) __builtin_trap();
    }
    return loaded;
  }();
  return *plugin;
}

// The example roll-paper configuration cut down to a page of 1 x 1 mm at
// the resolution and colour entry given, sent nowhere.
std::string Configuration(const char* entry) {
  std::string text = testing_support::ReadFileText(TALVO_SOURCE_DIR "/examples/roll-paper.cfg");
  text = std::regex_replace(text, std::regex("printable = [^\n]*"), "printable = 0, 1, 0, 1");
  return std::regex_replace(text, std::regex("resolution = [^\n]*"),
                            std::string("resolution = ") + entry);
}

Plotter* MakePlotter(const char* entry) {
  auto* plotter = new Plotter();
  const HT_Smart_Pointer<HT_Error_Handler> handler(new HT_Error_Handler());
  plotter->factory.reset(Plugin().CreateClassFactory());
  plotter->definition = HT_Smart_Pointer<HT_Plotter_Definition>(
      plotter->factory->HD_Create_Plotter_Definition(handler));
  const std::unique_ptr<HT_Caps_Loader> loader(plotter->factory->HD_Create_Caps_Loader(handler));
  if (!plotter->definition || !loader ||
      !loader->Load(plotter->definition, HT_Caps_Loader::REPLACE_ALL)) {
    __builtin_trap();
  }
  PM_Object file;
  file.load_text(Configuration(entry), u"fuzz.cfg", PM_FILE_PLOT_CONFIG, u"\\");
  plothost::LoadPlotConfiguration(file, u"fuzz.cfg", *plotter->definition);
  HT_CAD_Shoebox cad;
  cad.set_abort(&plotter->abort);
  cad.set_output_name(HT_String(u"Z:\\dev\\null"));
  HT_Shoebox shoebox;
  shoebox.attach(&cad);
  plotter->definition->set_shoebox(&shoebox);
  plotter->device.reset(Plugin().CreateDevice());
  plotter->device->set_error_handler(handler);
  plotter->device->set_plotter_definition(plotter->definition.get());
  plotter->device->establish_all();
  return plotter;
}

Plotter& PlotterOf(std::size_t system) {
  static const std::array<Plotter*, 3> plotters = {MakePlotter("360 dpi, 256 Colors"),
                                                   MakePlotter("360 dpi, True Color"),
                                                   MakePlotter("360 dpi, Monochrome")};
  return *plotters[system];
}

// Checks what the reader gave: pages and calls in the order of their lines,
// no call that is a page or a comment, no word longer than the limit. The
// number of pages; `drawable` false when the script holds an image.
std::size_t CheckedPages(const plothost::PlotScript& script, bool& drawable) {
  drawable = true;
  std::size_t pages = 0;
  int last_line = 0;
  plothost::ScriptCall call;
  for (plothost::ScriptPages walk(script); walk.NextPage(); ++pages) {
    if (walk.page_line() <= last_line) __builtin_trap();
    last_line = walk.page_line();
    while (walk.NextCall(call)) {
      if (call.line <= last_line || call.verb.empty() || call.verb[0] == '#' ||
          call.verb == "page") {
        __builtin_trap();
      }
      for (const std::string& word : call.arguments) {
        if (word.size() > plothost::kMaxScriptWordBytes) __builtin_trap();
      }
      last_line = call.line;
      drawable = drawable && call.verb != "image";
    }
  }
  return pages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plothost::PlotScript script;
  try {
    script =
        plothost::ParsePlotScript("fuzz", std::string(reinterpret_cast<const char*>(data), size));
  } catch (const plothost::ScriptError&) {
    return 0;
  }
  bool drawable = false;
  const std::size_t pages = CheckedPages(script, drawable);
  if (pages == 0) __builtin_trap();
  if (!drawable || pages > kMostPagesRun) return 0;
  Plotter& plotter = PlotterOf(size % 3);
  try {
    plothost::PlotRunner runner(*plotter.device, plotter.abort);
    runner.Run(script);
  } catch (const plothost::ScriptError&) {
  } catch (HT_Exception* error) {
    const HT_Caught_Exception caught(error);
  } catch (const HT_Exception&) {
  }
  return 0;
}
