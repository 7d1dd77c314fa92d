// Loading saved plot configurations and DRC files of many entries. The cost
// per entry (items_per_second) stays flat as the files grow when each entry is
// added in constant time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/host/capsloader/pm_drc_caps_loader.h"
#include "platform/host/configfile/pm_object.h"
#include "platform/host/language/host_language.h"
#include "platform/windows/path_mapping.h"
#include "plothost/plot_configuration_file.h"
#include "tests/support/host_definition.h"
#include "tests/support/scratch_folder.h"

namespace {

// Short unique names keep a million entries within the 16 MiB file limit.
std::string Name(long index) {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = "k";
  do {
    name += kDigits[index % 36];
    index /= 36;
  } while (index > 0);
  return name;
}

// The generated files, in a scratch folder removed at exit.
class Files {
 public:
  Files() { folder_.MakeFolder("en"); }

  // The file `name` in the scratch folder, written by `write` the first time.
  template <class Writer>
  std::string Get(const std::string& name, Writer write) {
    const std::filesystem::path path = folder_ / name;
    if (!std::filesystem::exists(path)) {
      std::ofstream out(path, std::ios::binary);
      write(out);
    }
    return path.string();
  }

  const std::filesystem::path& root() const { return folder_.path(); }

 private:
  testing_support::ScratchFolder folder_;
};

Files& Scratch() {
  static Files files;
  return files;
}

// The resolution every generated configuration selects.
const char kDrcHead[] =
    "media {\n  sources {\n    P0 = Roll Paper\n  }\n  sizes {\n    A4 {\n      source = P0\n"
    "      size = 210, 297\n      units = mm\n      printable = 0, 210, 0, 297\n    }\n  }\n}\n"
    "resolutions {\n  \"360 dpi\" {\n    dpi = 360, 360\n    color_system = 0\n"
    "    color_value = 256\n  }\n}\n";

// A saved configuration of `count` custom items.
std::string ItemsFile(long count) {
  return Scratch().Get("items" + std::to_string(count) + ".cfg", [&](std::ostream& out) {
    out << "plot_configuration {\nmedia = A4\nsource = P0\nprintable = 0, 210, 0, 297\n"
           "resolution = 360 dpi\ncopies = 1\noutput = out.prn\ncustom {\n";
    for (long i = 0; i < count; ++i) out << Name(i) << " = long 1\n";
    out << "}\n}\n";
  });
}

// Reading the text alone, for comparison: its cost per entry grows with the
// size of the tree too, as caches and memory pages no longer hold it.
void ReadConfigurationText(benchmark::State& state) {
  const long count = state.range(0);
  const std::u16string path = winpath::FromUnix(ItemsFile(count));
  for (auto _ : state) {
    PM_Object file;
    file.load(path.c_str(), PM_FILE_PLOT_CONFIG, nullptr);
    benchmark::DoNotOptimize(file.root());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void PlotConfigurationItems(benchmark::State& state) {
  const long count = state.range(0);
  const std::string file = ItemsFile(count);
  const std::string drc =
      Scratch().Get("en/plugin.DRC", [](std::ostream& out) { out << kDrcHead; });
  SetLanguage(u"en");
  const HT_Smart_Pointer<HT_Error_Handler> handler(new HT_Error_Handler());
  const auto definition = testing_support::MakeHostDefinition(
      handler, HT_String(winpath::FromUnix((Scratch().root() / "plugin.hpi").string())));
  PM_DRC_Caps_Loader loader(handler);
  if (!loader.Load(definition, HT_Caps_Loader::REPLACE_ALL)) {
    state.SkipWithError("the DRC file was refused");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    testing_support::ResetConfiguration(*definition);
    state.ResumeTiming();
    plothost::LoadPlotConfiguration(file, *definition);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// A DRC file of `count` entries written by `entry` between `head` and `tail`.
template <class Entry>
void LoadDrc(benchmark::State& state, const std::string& kind, const std::string& head,
             const std::string& tail, Entry entry) {
  const long count = state.range(0);
  const std::string stem = kind + std::to_string(count);
  Scratch().Get("en/" + stem + ".DRC", [&](std::ostream& out) {
    out << head;
    for (long i = 0; i < count; ++i) entry(out, Name(i));
    out << tail;
  });
  SetLanguage(u"en");
  const HT_Smart_Pointer<HT_Error_Handler> handler(new HT_Error_Handler());
  const auto definition = testing_support::MakeHostDefinition(
      handler, HT_String(winpath::FromUnix((Scratch().root() / (stem + ".hpi")).string())));
  PM_DRC_Caps_Loader loader(handler);
  for (auto _ : state) {
    if (!loader.Load(definition, HT_Caps_Loader::REPLACE_ALL)) {
      state.SkipWithError("the DRC file was refused");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void DrcCustomCapabilities(benchmark::State& state) {
  LoadDrc(state, "custom", "custom_capabilities {\n", "}\n",
          [](std::ostream& out, const std::string& name) { out << name << " = 0\n"; });
}

void DrcPaperSources(benchmark::State& state) {
  LoadDrc(state, "sources", "media {\nsources {\n", "}\n}\n",
          [](std::ostream& out, const std::string& name) { out << name << " = Roll\n"; });
}

void DrcMediaSizes(benchmark::State& state) {
  LoadDrc(state, "sizes", "media {\nsources {\nP0 = Roll\n}\nsizes {\n", "}\n}\n",
          [](std::ostream& out, const std::string& name) {
            out << name << " {\nsource = P0\nsize = 1, 1\nunits = mm\nprintable = 0, 1, 0, 1\n}\n";
          });
}

void DrcResolutions(benchmark::State& state) {
  LoadDrc(state, "resolutions", "resolutions {\n", "}\n",
          [](std::ostream& out, const std::string& name) {
            out << name << " {\ndpi = 360, 360\ncolor_system = 0\ncolor_value = 256\n}\n";
          });
}

}  // namespace

BENCHMARK(ReadConfigurationText)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
// A node of a media size or a resolution takes five or six lines: a million of
// them would exceed the 16 MiB a configuration file may hold.
BENCHMARK(PlotConfigurationItems)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrcCustomCapabilities)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrcPaperSources)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrcMediaSizes)->Arg(10'000)->Arg(100'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrcResolutions)->Arg(10'000)->Arg(100'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
