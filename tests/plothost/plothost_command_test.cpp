// The host program as a person uses it from the shell.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "tests/plothost/localized_configuration.h"
#include "tests/plothost/plothost_run.h"
#include "tests/plothost/test_png.h"
#include "tests/support/expect_each_run.h"
#include "tests/support/read_file_text.h"
#include "tests/support/scratch_folder.h"

namespace {

using plothost_testing::CommandRun;
using plothost_testing::DrcNames;
using plothost_testing::DrcNamesOf;
using plothost_testing::kDeliverableNames;
using plothost_testing::Limited;
using plothost_testing::LocalizedExample;
using plothost_testing::Plothost;
using testing_support::ExpectEachRun;
using testing_support::ReadFileText;
using testing_support::ScratchFolder;

// Files the tests write go here, whatever folder the test runs in.
const std::string kScratch = TALVO_BUILD_DIR "/tests/";

// Exit statuses follow one rule: 0 for a run that worked, 1 for a run that failed on its input or
// files, and 2 for arguments the command does not accept.
struct Case {
  const char* arguments;
  int exit_code;
  const char* expected;  // a part of the output
};

TEST(PlothostCommand, LoadsOrSaysInOneLineWhyNot) {
  {
    // A text file with the .hpi suffix, so load meets a file that is not a module; the block
    // closes the stream so the text is on disk before the runs.
    std::ofstream text(kScratch + "not_a_plugin.hpi");
    text << "plain text\n";
  }
  // Names load with or without .hpi. The fr deliverable with --language xx appears twice to check
  // two lines of one failure: the resource module is not found, and start-up fails.
  const Case cases[] = {
      {"load talvo_kq7d_en15_32_12.hpi", 0, "loaded"},
      {"load talvo_kq7d_ge13_32_11", 0, "(host interface 11, language ge)"},
      {"load talvo_kq7d_en_32_10.hpi", 0, "(host interface 10v1, language en)"},
      {"load talvo_kq7d_fr11_32_10.hpi --language fr", 0, "(host interface 10, language fr)"},
      {"load missing.hpi", 1, "missing.hpi: no such plug-in"},
      {"load " TALVO_BUILD_DIR "/tests/not_a_plugin.hpi", 1,
       "not a plug-in: not a loadable module"},
      {"load " TALVO_FIXTURE_DIR "/no_exports_plugin.hpi", 1,
       "not a plug-in: it does not export DllMain"},
      {"load talvo_kq7d_fr15_32_12.hpi --language xx", 1,
       "DLL not found: Talvo_kq7d_fr15_32_12Res.dll"},
      {"load talvo_kq7d_fr15_32_12.hpi --language xx", 1, "start-up failed"},
      {"", 2, "usage: plothost load PLUGIN"},
      {"load", 2, "no plug-in given"},
      {"print talvo_kq7d_en15_32_12.hpi", 2, "unknown command print"},
      {"load talvo_kq7d_en15_32_12.hpi --config x.cfg", 2, "--config goes with describe"},
      {"load talvo_kq7d_en15_32_12.hpi --language ../../../tmp/x", 2,
       "--language names a folder in drv/, not a path"},
      {"describe talvo_kq7d_en15_32_12.hpi --config ''", 2, "--config needs a file"},
  };
  ExpectEachRun(cases, [](const Case& c) { return Plothost(c.arguments); });
}

TEST(PlothostCommand, PrintsTheUsageAskedForOnStandardOutput) {
  const Case cases[] = {
      {"--help", 0, "usage: plothost load PLUGIN [--language NAME]\n       plothost describe"},
      {"-h", 0, "  --help, -h "},
      {"describe --help", 0, "usage: plothost describe PLUGIN [--language NAME] [--config FILE]\n"},
      {"load talvo_kq7d_en15_32_12.hpi -h", 0, "usage: plothost load PLUGIN [--language NAME]\n"},
  };
  ExpectEachRun(
      cases,
      [](const Case& c) {
        // The third argument sends standard error to /dev/null, so the usage must be found in
        // standard output alone.
        return Plothost(c.arguments, TALVO_BUILD_DIR "/bin/plothost", " 2>/dev/null");
      },
      [](const Case&, const CommandRun& run) {
        // Asking for help never loads the plug-in, even when a plug-in is named before -h.
        EXPECT_EQ(run.output.find("loaded"), std::string::npos) << run.output;
      });
}

TEST(PlothostCommand, DescribesTheDefinitionOfEveryDeliverable) {
  for (const char* name : kDeliverableNames) {
    SCOPED_TRACE(name);
    const CommandRun run = Plothost(std::string("describe ") + name);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    // All interface-10 builds and the "13_32_11" builds report driver version 1.01, and the rest
    // report 1.00. For example, "talvo_kq7d_ge13_32_11" gives 1.01 and "talvo_kq7d_en14_32_11"
    // gives 1.00.
    const bool first_version = std::string(name).find("_32_10") != std::string::npos ||
                               std::string(name).find("13_32_11") != std::string::npos;
    // Characters 11 and 12 of the name pick the help file, so "talvo_kq7d_fr15_32_12" expects
    // "drv_talvo_kq7d_fr".
    std::vector<std::string> expectations = {
        "family                TALVO KQ7D\n",
        std::string("driver version        ") + (first_version ? "1.01" : "1.00"),
        std::string("help file             drv_talvo_kq7d_") + std::string(name).substr(11, 2),
        "custom capabilities (41)", "io features           5:3, 5:4"};
    // The media and entries of the deliverable's own DRC file, in its language.
    const DrcNames names = DrcNamesOf(name);
    // Every build's DRC file has 46 media and 10 resolution entries; the ASSERT stops before
    // resolutions[9] is read from a shorter list.
    ASSERT_EQ(names.media.size(), 46u);
    ASSERT_EQ(names.resolutions.size(), 10u);
    // Four spaces before the name and two after keep it from matching inside a longer media name.
    for (const std::string& media : names.media) expectations.push_back("    " + media + "  ");
    // Index 9 is the last of the ten entries, listed with 720 x 720 dpi and colour system 2.
    expectations.push_back("  9. " + names.resolutions[9] + ": 720 x 720 dpi, colour system 2");
    for (const std::string& expected : expectations) {
      EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    }
  }
}

TEST(PlothostCommand, DescribesASavedConfigurationOrSaysWhatIsWrongWithIt) {
  // The localized examples in a folder of this test's own: another test
  // writes the same names.
  const ScratchFolder localized(kScratch);
  std::ofstream(kScratch + "unknown-resolution.cfg")
      << "plot_configuration {\n  media = A4_Paper_Tray\n  source = P4\n"
         "  printable = 0, 1, 0, 1\n  resolution = 1200 dpi\n  copies = 1\n}\n";
  // The file has only an opening brace, so the reader refuses it as a whole with error 1.
  std::ofstream(kScratch + "unbalanced.cfg") << "plot_configuration {\n";
  // The only file with a media_option line; roll-paper.cfg has none and is described with media
  // option 0.
  std::ofstream(kScratch + "media-option.cfg")
      << "plot_configuration {\n  media = A4_Roll_Paper_Portrait\n  source = P0\n"
         "  printable = 0, 1, 0, 1\n  resolution = 360 dpi, True Color\n  copies = 2\n"
         "  media_option = 1\n}\n";
  // arguments is a std::string because the paths of the localized copies are computed at run time.
  const struct {
    std::string arguments;
    int exit_code;
    const char* expected;
  } cases[] = {
      {"describe talvo_kq7d_en15_32_12 --config " TALVO_SOURCE_DIR "/examples/roll-paper.cfg", 0,
       "resolution          360 dpi, 256 Colors"},
      {"describe talvo_kq7d_sc_32_10 --config " +
           LocalizedExample(localized.path(), "paper-tray.cfg", "talvo_kq7d_sc_32_10"),
       0, "custom items (38)"},
      {"describe talvo_kq7d_ge_32_10 --config " +
           LocalizedExample(localized.path(), "roll-paper.cfg", "talvo_kq7d_ge_32_10"),
       0, "colour system       0 (8-bit palette)"},
      {"describe talvo_kq7d_en15_32_12 --config " TALVO_BUILD_DIR "/tests/unknown-resolution.cfg",
       1, "unknown-resolution.cfg:5: the plotter offers no resolution and colour entry '1200 dpi'"},
      {"describe talvo_kq7d_en15_32_12 --config " TALVO_BUILD_DIR "/tests/media-option.cfg", 0,
       "  copies              2\n  media option        1\n"},
      {"describe talvo_kq7d_en15_32_12 --config " TALVO_SOURCE_DIR "/examples/roll-paper.cfg", 0,
       "  media option        0\n"},
      {"describe talvo_kq7d_en15_32_12 --config " TALVO_BUILD_DIR "/tests/unbalanced.cfg", 1,
       "error 1: Configuration file error"},
      {"describe talvo_kq7d_en15_32_12 --config " TALVO_BUILD_DIR "/tests/missing.cfg", 1,
       "missing.cfg: cannot be read"},
  };
  ExpectEachRun(
      cases, [](const auto& c) { return Plothost(c.arguments); },
      [](const auto&, const CommandRun& run) {
        // Only what a host sees: the device's own settings show in the records.
        EXPECT_EQ(run.output.find("device\n"), std::string::npos) << run.output;
      });
}

// A copy of an example configuration with `key` set to `value`.
std::string WithSetting(const std::string& example, const std::string& key,
                        const std::string& value) {
  // The value runs from after "  key = " to the end of its line, and the first such line in the
  // example is the one changed.
  const std::string text = ReadFileText(TALVO_SOURCE_DIR "/examples/" + example);
  const std::string setting = "  " + key + " = ";
  const std::size_t at = text.find(setting) + setting.size();
  // The copy is named from the key and the value's first three characters: key "copies", value "3"
  // and "roll-paper.cfg" give "copies-3-roll-paper.cfg" in kScratch. Values that share those
  // characters share the file, which each call rewrites.
  const std::string copy = kScratch + key + "-" + value.substr(0, 3) + "-" + example;
  // The second part starts at the newline, so the changed line keeps its end and the rest of the
  // file follows unchanged.
  std::ofstream(copy) << text.substr(0, at) << value << text.substr(text.find('\n', at));
  return copy;
}

std::string WithResolution(const std::string& example, const std::string& resolution) {
  return WithSetting(example, "resolution", resolution);
}

TEST(PlothostCommand, PrintsTheRendererSettingsOfEveryExampleAtBothResolutions) {
  const struct {
    const char* example;
    const char* at_360;
    const char* at_720;
  } examples[] = {
      {"roll-paper.cfg", "2901 x 4125", "5793 x 8250"},
      {"save-roll-paper.cfg", "4134 x 5953", "8259 x 11906"},
      {"roll-borderless.cfg", "3069 x 4238", "6129 x 8476"},
      {"manual-feed.cfg", "2985 x 3720", "5961 x 7440"},
      {"paper-tray.cfg", "2901 x 3969", "5793 x 7938"},
  };
  for (const auto& example : examples) {
    // Each example is described as it stands and as a copy switched to "720 dpi, 256 Colors".
    for (const bool at_720 : {false, true}) {
      SCOPED_TRACE(std::string(example.example) + (at_720 ? " at 720" : " at 360"));
      const std::string config = at_720
                                     ? WithResolution(example.example, "720 dpi, 256 Colors")
                                     : std::string(TALVO_SOURCE_DIR "/examples/") + example.example;
      const CommandRun run = Plothost("describe talvo_kq7d_en15_32_12 --config " + config);
      ASSERT_EQ(run.exit_code, 0) << run.output;
      // Matching from "renderer\n" onward keeps settings of the same name in earlier sections out
      // of the check.
      const std::string renderer = run.output.substr(run.output.find("renderer\n"));
      for (const std::string& expected :
           {std::string("  window size         ") + (at_720 ? example.at_720 : example.at_360),
            std::string("  pattern scale       ") + (at_720 ? "360" : "180"),
            std::string("  colour system       0 (8-bit palette)"),
            std::string("  fat dots as squares no")}) {
        // The newline makes each match a whole line, so "pattern scale       360" cannot pass on a
        // longer number.
        EXPECT_NE(renderer.find(expected + "\n"), std::string::npos) << expected << "\n"
                                                                     << renderer;
      }
      // The bitonal format line shows only for a one-bit colour system, as in the run below.
      EXPECT_EQ(renderer.find("bitonal format"), std::string::npos);
    }
  }
  // The interface-10 English deliverable at "720 dpi, Monochrome" gives colour system 2, followed
  // by bitonal format 3.
  const CommandRun one_bit = Plothost("describe talvo_kq7d_en_32_10 --config " +
                                      WithResolution("roll-paper.cfg", "720 dpi, Monochrome"));
  EXPECT_NE(one_bit.output.find("  colour system       2 (1 bit a pixel)\n"
                                "  bitonal format      3\n"),
            std::string::npos)
      << one_bit.output;
}

TEST(PlothostCommand, RefusesSpecialFilesAndNulInsteadOfWaitingOrCuttingShort) {
  const std::string fifo = kScratch + "fifo.cfg";
  // A FIFO left by an earlier run would make mkfifo fail, so it is removed first.
  std::filesystem::remove(fifo);
  // Reading a FIFO that has no writer would wait, so each run must refuse it instead.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  using namespace std::string_literals;
  // The std::string literal suffix keeps the embedded NUL and what follows it; a plain char array
  // would be written only up to the NUL.
  std::ofstream(kScratch + "nul.cfg")
      << "plot_configuration {\n  resolution = 360 dpi, 256 Colors\0junk\n}\n"s;
  std::ofstream(kScratch + "nul.txt") << "page\ndot 1\0garbage 2\n"s;
  // A UTF-8 byte order mark and CRLF line ends are accepted; this script is the only case that
  // plots.
  std::ofstream(kScratch + "bom.txt") << "\xEF\xBB\xBFpage\r\ndot 5 5\r\n";
  // A size only: the file takes no room on the disk.
  std::ofstream(kScratch + "large.txt").close();
  // 256 MiB is 268435456 bytes, so the file is one byte over the limit.
  std::filesystem::resize_file(kScratch + "large.txt", (std::size_t{256} << 20) + 1);
  // The prefix ends in "--script ", so each case appends only the script it tests.
  const std::string plot = "plot talvo_kq7d_en15_32_12 --config " TALVO_SOURCE_DIR
                           "/examples/roll-paper.cfg -o " +
                           kScratch + "special.pwg --script ";
  const struct {
    std::string arguments;
    int exit_code;
    std::string expected;
  } cases[] = {
      {"describe talvo_kq7d_en15_32_12 --config " + fifo, 1, "fifo.cfg: not a regular file"},
      {"describe talvo_kq7d_en15_32_12 --config /dev/zero", 1, "zero: not a regular file"},
      {"describe talvo_kq7d_en15_32_12 --config " + kScratch + "nul.cfg", 1,
       "nul.cfg:2: NUL character"},
      {"show " + fifo, 1, "plothost: " + fifo + ": not a regular file\n"},
      {"show /dev/zero", 1, "plothost: /dev/zero: not a regular file\n"},
      {"show /tmp", 1, "plothost: /tmp: not a regular file\n"},
      {plot + fifo, 1, ": " + fifo + ": not a regular file\n"},
      {plot + "/dev/zero", 1, ": /dev/zero: not a regular file\n"},
      {plot + "/tmp", 1, ": /tmp: not a regular file\n"},
      {plot + kScratch + "large.txt", 1, "large.txt: larger than 256 MiB\n"},
      {plot + kScratch + "nul.txt", 1, "nul.txt:2: NUL character\n"},
      {plot + kScratch + "bom.txt", 0, "page 1 plotted\n"},
  };
  ExpectEachRun(cases, [](const auto& c) { return Plothost(c.arguments); });
  // The FIFO and the large file are removed so that later tests do not meet them in the scratch
  // folder.
  std::filesystem::remove(fifo);
  std::filesystem::remove(kScratch + "large.txt");
}

// An error no check foresaw still ends the command with one line and exit
// status 1: a plot to a relative output name from a folder that was removed
// (its absolute name cannot be had).
TEST(PlothostCommand, EndsAnUnforeseenErrorInOneLine) {
  // One page with one dot: a plot that would succeed in a folder that exists.
  std::ofstream(kScratch + "one-dot.txt") << "page\ndot 5 5\n";
  const std::string gone = kScratch + "gone";
  std::filesystem::create_directories(gone);
  // The shell enters the folder, removes it while it is the working folder, then runs plothost
  // with the arguments ($0 is the program, $@ the rest). The plot therefore starts in a folder
  // that no longer exists.
  const CommandRun run = Plothost("plot talvo_kq7d_en15_32_12 --config " TALVO_SOURCE_DIR
                                  "/examples/roll-paper.cfg --script " +
                                      kScratch + "one-dot.txt -o relative.pwg",
                                  "sh -c 'cd " + gone + " && rmdir " + gone +
                                      " && exec \"$0\" \"$@\"' " TALVO_BUILD_DIR "/bin/plothost");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  const std::size_t at = run.output.find("absolute path");
  ASSERT_NE(at, std::string::npos) << run.output;
  const std::size_t start = run.output.rfind('\n', at) + 1;  // 0 when it is the first line
  // 10 is the length of "plothost: ", so the line with the reason must begin with the program's
  // name.
  EXPECT_EQ(run.output.compare(start, 10, "plothost: "), 0) << run.output;
}

// Under valgrind a plot loses no memory, and a plot of more pages leaves no
// more in use at its end: no page leaves anything behind.
TEST(PlothostCommand, APlotLosesNoMemoryAndLeavesNothingBehindAPage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "valgrind does not run programs built with sanitizers";
#endif
  // std::system returns a nonzero status when valgrind cannot be run.
  if (std::system("valgrind --version > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "valgrind is not installed";
  }
  std::string in_use[2];
  // A plot of 2 pages and a plot of 6 pages: any memory a page kept would make the second total
  // larger.
  for (const int pages : {2, 6}) {
    SCOPED_TRACE(pages);
    std::ofstream script(kScratch + "pages.txt");
    // Each page's dot lies at x equal to its page number, so no two pages are alike.
    for (int page = 0; page < pages; ++page) script << "page\ndot " << page << " 5\n";
    script.close();
    const CommandRun run = Plothost("plot talvo_kq7d_en15_32_12 --config " TALVO_SOURCE_DIR
                                    "/examples/roll-paper.cfg --script " +
                                        kScratch + "pages.txt -o " + kScratch + "pages.pwg",
                                    "valgrind --leak-check=full --errors-for-leak-kinds=definite "
                                    "--error-exitcode=1 " TALVO_BUILD_DIR "/bin/plothost-12");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    const std::size_t at = run.output.find("in use at exit: ");
    ASSERT_NE(at, std::string::npos) << run.output;
    // in_use[0] holds the 2-page figure and in_use[1] the 6-page one; the text kept is "in use at
    // exit: " plus the number before " bytes".
    in_use[pages == 6] = run.output.substr(at, run.output.find(" bytes", at) - at);
  }
  // Equal totals mean the four extra pages left nothing in use at exit.
  EXPECT_EQ(in_use[0], in_use[1]);
}

TEST(PlothostCommand, SaysSoWhenThePluginPathIsTooLongForThePlugin) {
  namespace fs = std::filesystem;
  const ScratchFolder root(kScratch);
  fs::path drv = root.path();
  // Five folders of 50 letters each add 255 characters. With "/drv/talvo_kq7d_en15_32_12.hpi"
  // adding 30 more, the path passes 259 whatever the scratch root.
  for (int i = 0; i < 5; ++i) drv /= std::string(50, char('a' + i));
  drv /= "drv";
  fs::create_directories(drv / "en");
  const fs::path built = TALVO_BUILD_DIR "/bin/drv";
  fs::copy_file(built / "talvo_kq7d_en15_32_12.hpi", drv / "talvo_kq7d_en15_32_12.hpi");
  // The resource module is in place, so the run can fail only on the path length, not on a missing
  // DLL.
  fs::copy_file(built / "en/talvo_kq7d_en15_32_12Res.dll", drv / "en/talvo_kq7d_en15_32_12Res.dll");
  const CommandRun run = Plothost("load " + (drv / "talvo_kq7d_en15_32_12.hpi").string());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.output.find("a plug-in starts only from a path of at most 259 characters"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("DLL not found"), std::string::npos) << run.output;
}

// A host installation in `root` with the English deliverable of interface 12
// and the printer-output module of `module_folder` (none when empty).
std::string ScratchInstallation(const std::filesystem::path& root,
                                const std::string& module_folder) {
  namespace fs = std::filesystem;
  const fs::path built = TALVO_BUILD_DIR "/bin";
  fs::create_directories(root / "bin/drv/en");
  // The launcher, plothost-12, the English plug-in, its resource module and its DRC file;
  // printer-output modules come only from module_folder.
  for (const char* file :
       {"plothost", "plothost-12", "drv/talvo_kq7d_en15_32_12.hpi",
        "drv/en/talvo_kq7d_en15_32_12Res.dll", "drv/en/talvo_kq7d_en15_32_12.DRC"}) {
    fs::copy_file(built / file, root / "bin" / file);
  }
  if (!module_folder.empty()) {
    for (const auto& module : fs::directory_iterator(module_folder)) {
      // rfind with start 0 is a prefix test: only files whose names begin with "Q_V" are copied.
      if (module.path().filename().string().rfind("Q_V", 0) == 0) {
        fs::copy_file(module.path(), root / "bin/drv" / module.path().filename());
      }
    }
  }
  return (root / "bin/plothost").string();
}

TEST(PlothostCommand, PlotsTheScriptPageByPageOrSaysWhyNot) {
  const ScratchFolder installations(kScratch);
  // Three installations: one with the build's printer-output modules, one with none, and one with
  // those of tests/drv, which lack the page entries.
  const std::string installed =
      ScratchInstallation(installations / "plot-installation", TALVO_BUILD_DIR "/bin/drv");
  const std::string without_module = ScratchInstallation(installations / "plot-without-module", "");
  const std::string incomplete_module =
      ScratchInstallation(installations / "plot-incomplete-module", TALVO_BUILD_DIR "/tests/drv");
  std::ofstream(kScratch + "two-pages.txt")
      << "# two pages\npage\ncolor 255 0 0\ntriangles 0 0 100 0 0 100\npage\ndot 5 5\n";
  std::ofstream(kScratch + "bad-call.txt") << "page\ndot 1 2 3\n";
  const std::string out = kScratch + "plot-out.pwg";
  // Removed first so that the first case writes the file anew; later cases check that a failed
  // plot either leaves it as it was or removes it.
  std::filesystem::remove(out);
  testing_support::TestPng png{40, 30, std::vector<std::uint8_t>(40 * 30 * 4)};
  // The cast reduces each i * 31 mod 256, so i = 9 gives 279, stored as 23, and the picture is not
  // uniform.
  for (std::size_t i = 0; i < png.rgba.size(); ++i) png.rgba[i] = static_cast<std::uint8_t>(i * 31);
  ASSERT_TRUE(testing_support::WritePng(kScratch + "picture.png", png));
  ASSERT_TRUE(testing_support::WritePng(kScratch + "cut-picture.png", png));
  // Half of a valid PNG, which the reader finds damaged.
  std::filesystem::resize_file(kScratch + "cut-picture.png",
                               std::filesystem::file_size(kScratch + "cut-picture.png") / 2);
  std::ofstream(kScratch + "images.txt")
      << "page\nimage shared 10 100 " << kScratch << "picture.png\nimage rectangle 60 100 "
      << kScratch << "picture.png\n";
  // A relative name is read from the script's folder.
  std::ofstream(kScratch + "relative-image.txt") << "page\nimage rectangle 5 50 picture.png\n";
  for (const char* file : {"missing.png", "cut-picture.png", "bad-call.txt"}) {
    std::ofstream(kScratch + "image-" + file + ".txt")
        << "page\ndot 1 1\nimage shared 10 100 " << kScratch << file << "\n";
  }
  const std::string config = " --config " TALVO_SOURCE_DIR "/examples/roll-paper.cfg";
  const std::string plot = "plot talvo_kq7d_en15_32_12" + config + " --script " + kScratch;
  // The cases run in order and share `out`. A plot that fails before its first page ends leaves
  // the file from the first case, and the incomplete module's failure removes it, which the next
  // show confirms.
  const struct {
    std::string program;
    std::string arguments;
    int exit_code;
    std::string expected;
  } cases[] = {
      {installed, plot + "two-pages.txt -o " + out, 0,
       "page 1 plotted\npage 2 plotted\n2 pages plotted to " + out + "\n"},
      {installed, "show " + out, 0,
       "page 1: 2892 x 4125 dots at 360 x 360 dpi, sRGB 8-bit\n"
       "page 2: 2892 x 4125 dots at 360 x 360 dpi, sRGB 8-bit\n"},
      // A script that fails before its first page ends leaves the output as
      // it was.
      {installed, plot + "bad-call.txt -o " + out, 1,
       "bad-call.txt:2: dot takes X Y, or X Y R G B"},
      {installed, "show " + out, 0, "page 2: 2892 x 4125"},
      {installed, plot + "missing.txt", 1, "missing.txt: No such file or directory"},
      {installed, plot + "images.txt -o " + kScratch + "images.pwg", 0, "page 1 plotted\n"},
      {installed, plot + "relative-image.txt -o " + kScratch + "images.pwg", 0, "page 1 plotted\n"},
      {installed, plot + "image-missing.png.txt", 1,
       ":3: " + kScratch + "missing.png: No such file or directory"},
      {installed, plot + "image-cut-picture.png.txt", 1,
       "cut-picture.png: truncated or damaged PNG file"},
      {installed, plot + "image-bad-call.txt.txt", 1, "bad-call.txt: not a PNG file"},
      {without_module, plot + "two-pages.txt -o " + out, 1,
       "[Serious CAD error] Q_VLTA18.DLL has not been installed.\n"},
      {without_module, plot + "two-pages.txt -o " + out, 1,
       "error 102: INTERNAL ERROR - Device initialization failure\n"
       "  where: RASTER_Driver::begin_picture\n"},
      // A module without the page entries: the page fails, and the output
      // it began is removed.
      {incomplete_module, plot + "two-pages.txt -o " + out, 1,
       "error 104: Image Engine File Writer DLL load failure\n"
       "  where: RASTER_Driver::end_picture\n"
       "  what: Image Engine File Writer DLL load failure\n"},
      {installed, "show " + out, 1, "plot-out.pwg: No such file or directory"},
      {installed, "plot talvo_kq7d_en15_32_12" + config, 2, "plot needs --config and --script"},
      {installed, "describe talvo_kq7d_en15_32_12 --script x.txt", 2, "--script goes with plot"},
      {installed, plot + "two-pages.txt -o a.pwg --port b", 2, "not both"},
      {installed, plot + "two-pages.txt --records", 2, "--records needs a file"},
      {installed, "describe talvo_kq7d_en15_32_12 --port b", 2, "go with plot"},
      {installed, plot + "two-pages.txt --records " + kScratch + "no/such/folder/r.txt", 1,
       "r.txt: cannot be written"},
  };
  // Each case runs the launcher of its own installation.
  ExpectEachRun(cases, [](const auto& c) { return Plothost(c.arguments, c.program); });
}

TEST(PlothostCommand, PlotsCopiesToAPortAndTheRecordsThatReachedThePrinter) {
  namespace fs = std::filesystem;
  const ScratchFolder port_folder(kScratch);
  const fs::path& port = port_folder.path();
  const std::string records = kScratch + "plot-records.txt";
  // Text written before the plot, so the check below shows the records file is overwritten, not
  // appended to.
  std::ofstream(records) << "from before\n";
  std::ofstream(kScratch + "one-page.txt") << "page\ncolor 0 0 255\ntriangles 0 0 2000 0 0 2000\n";
  // copies = 3 makes three jobs of the one page.
  const std::string config = WithSetting("roll-paper.cfg", "copies", "3");
  const CommandRun run =
      Plothost("plot talvo_kq7d_en15_32_12 --config " + config + " --script " + kScratch +
               "one-page.txt --port " + port.string() + " --records " + records);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("1 page plotted to " + (port / "port.prn").string()), std::string::npos)
      << run.output;
  // Three jobs of the same page; the spool file holds the first.
  const CommandRun shown = Plothost("show " + (port / "port.prn").string());
  EXPECT_EQ(shown.exit_code, 0) << shown.output;
  // Three copies of one page show as pages 1 to 3, with no page 4.
  EXPECT_NE(shown.output.find("page 3: 2892 x 4125 dots at 360 x 360 dpi, sRGB 8-bit\n"),
            std::string::npos)
      << shown.output;
  EXPECT_EQ(shown.output.find("page 4"), std::string::npos) << shown.output;
  const std::string stream = ReadFileText(port / "port.prn");
  const std::string spooled = ReadFileText(port / "talvo.cpy");
  ASSERT_FALSE(spooled.empty());
  // The port file is the spool stream written three times, once per copy.
  EXPECT_EQ(stream, spooled + spooled + spooled);
  // The records of the job and the page, and nothing from before.
  const std::string text = ReadFileText(records);
  EXPECT_EQ(text.find("from before"), std::string::npos);
  for (const char* expected : {"[InitJob]\njob.version = 6\n", "job.resolution_x = 360\n",
                               "printer_control.paper_thickness = 1\n", "[InitPage]\n"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  // Nothing else is left behind.
  std::vector<std::string> left;
  // Every file left in the port folder, sorted so the comparison does not depend on directory
  // order.
  for (const auto& file : fs::directory_iterator(port)) left.push_back(file.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"port.prn", "talvo.cpy"}));
}

// Each page of a plot to a port is appended to the port file: a file
// emptied at each page start kept only the last page of the plot.
TEST(PlothostCommand, PlotsEveryPageOfAPlotToThePortWithItsCopies) {
  const ScratchFolder port(kScratch);
  std::ofstream(port / "two-pages.txt")
      << "page\ncolor 255 0 0\ntriangles 0 0 100 0 0 100\npage\ndot 5 5\n";
  const CommandRun run = Plothost(
      "plot talvo_kq7d_en15_32_12 --config " + WithSetting("roll-paper.cfg", "copies", "2") +
      " --script " + (port / "two-pages.txt").string() + " --port " + port.path().string());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("2 pages plotted to " + (port / "port.prn").string()),
            std::string::npos)
      << run.output;
  // Page 1 twice, then page 2 twice, whose stream the spool file holds.
  const CommandRun shown = Plothost("show " + (port / "port.prn").string());
  EXPECT_EQ(shown.exit_code, 0) << shown.output;
  // Two pages times two copies make four pages in the port file.
  EXPECT_NE(shown.output.find("page 4: 2892 x 4125 dots"), std::string::npos) << shown.output;
  EXPECT_EQ(shown.output.find("page 5"), std::string::npos) << shown.output;
  const std::string stream = ReadFileText(port / "port.prn");
  const std::string second = ReadFileText(port / "talvo.cpy");
  ASSERT_FALSE(second.empty());
  ASSERT_GT(stream.size(), 2 * second.size());
  // What comes before the two copies of page 2 is page 1 twice. With a 1000-byte stream and a
  // 200-byte spool, page 1 is (1000 - 400) / 2 = 300 bytes.
  const std::string first = stream.substr(0, (stream.size() - 2 * second.size()) / 2);
  EXPECT_NE(first, second);
  // Page 1's copies come before page 2's, since each page is appended to the port file.
  EXPECT_EQ(stream, first + first + second + second);
}

// Mends: a disk that filled at the last flush went unseen ("1 page
// plotted", exit 0); an output that stopped taking the stream mid-page
// stayed behind with no reason given; an output that could not be opened
// showed only after the first page, as a module failure. A file-size limit
// on the plot (its signal ignored: writes fail with EFBIG) fills the disk.
TEST(PlothostCommand, AnOutputThatFailsIsNamedWithTheReasonAndRemoved) {
  namespace fs = std::filesystem;
  const ScratchFolder scratch(kScratch);
  const fs::path& folder = scratch.path();
  std::ofstream(folder / "dot.txt") << "page\ndot 100 100\n";
  std::ofstream(folder / "filled.txt") << "page\ncolor 255 0 0\ntriangles 0 0 2800 0 0 4000\n"
                                          "color 0 0 255\ntriangles 2800 4000 0 4000 2800 0\n";
  const std::string out = (folder / "out.pwg").string();
  const std::string plot = "plot talvo_kq7d_en15_32_12 --config " TALVO_SOURCE_DIR
                           "/examples/roll-paper.cfg --script " +
                           folder.string() + "/";
  const fs::path other_drive = folder / "other-drive.cfg";
  // The output setting names a Windows drive path, which the plot cannot map to a file here; the
  // copy is moved into this test's own folder.
  fs::rename(WithSetting("roll-paper.cfg", "output", "C:\\plots\\out.prn"), other_drive);
  // Each case expects exit status 1, every expected line in the output, no "plotted", and no
  // out.pwg left behind.
  const struct {
    const char* name;
    std::string program;
    std::string arguments;
    std::vector<std::string> expected;
  } cases[] = {
      // A page of one dot fits the output's buffer: the disk refuses it at
      // the end.
      {"full at the end",
       Limited("-f 1"),
       plot + "dot.txt -o " + out,
       {"error 104: Image Engine File Writer DLL load failure\n"
        "  where: RASTER_Driver::end_picture\n  what: m_plotter_io\n",
        out + ": File too large (removed)\n"}},
      {"full mid-page",
       Limited("-f 4"),
       plot + "filled.txt -o " + out,
       {"plot cancelled: the output did not take the whole stream\n",
        out + ": File too large (removed)\n"}},
      {"missing folder",
       "",
       plot + "dot.txt -o " + folder.string() + "/no/such/out.pwg",
       {"/no/such/out.pwg: cannot be written: No such file or directory\n"}},
      {"port in a missing folder",
       "",
       plot + "dot.txt --port " + folder.string() + "/no/such",
       {"/no/such/port.prn: cannot be written: No such file or directory\n"}},
      {"a folder",
       "",
       plot + "dot.txt -o " + folder.string(),
       {folder.string() + ": cannot be written: Is a directory\n"}},
      {"another drive",
       "",
       "plot talvo_kq7d_en15_32_12 --config " + other_drive.string() + " --script " +
           folder.string() + "/dot.txt",
       {"the output C:\\plots\\out.prn names no file on this machine\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty program means Plothost's default launcher; the limited cases pass their wrapper
    // instead.
    const CommandRun run =
        c.program.empty() ? Plothost(c.arguments) : Plothost(c.arguments, c.program);
    EXPECT_EQ(run.exit_code, 1) << run.output;
    for (const std::string& expected : c.expected) {
      EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    }
    EXPECT_EQ(run.output.find("plotted"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(out));
  }

  // An output the person names may be a link, to a full device here: the
  // device is named with the reason, and stays.
  if (std::FILE* full = std::fopen("/dev/full", "wb")) {
    std::fclose(full);
    // A symbolic link named as the output, pointing at a device whose writes fail for lack of
    // space.
    fs::create_symlink("/dev/full", folder / "full.prn");
    const CommandRun run = Plothost(plot + "dot.txt -o " + (folder / "full.prn").string());
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_NE(run.output.find((folder / "full.prn").string() + ": No space left on device\n"),
              std::string::npos)
        << run.output;
    // The failed plot removes nothing through the link: the device is still there.
    EXPECT_TRUE(fs::exists("/dev/full"));
  }
}

// Mend: the port file and the copies spool are names the program picks in a
// port folder others may write; a link or a second name planted there must
// not turn the plot into a writer of another file of the user's.
TEST(PlothostCommand, NamesThePortFolderTakesFollowNoLink) {
  namespace fs = std::filesystem;
  const ScratchFolder folder(kScratch);
  // Write returns the file's path, as the configuration below uses it.
  folder.Write("dot.txt", "page\ncolor 0 0 0\ndot 10 10\n");
  folder.Write("mine.txt", "mine");
  const fs::path port = folder / "port";
  fs::create_directories(port);
  std::string two_copies = ReadFileText(TALVO_SOURCE_DIR "/examples/roll-paper.cfg");
  // 10 is the length of "copies = 1"; with two copies the plot writes the spool file as well as
  // the port file.
  two_copies.replace(two_copies.find("copies = 1"), 10, "copies = 2");
  const std::string plot = "plot talvo_kq7d_en15_32_12 --config " +
                           folder.Write("two-copies.cfg", two_copies).string() + " --script " +
                           (folder / "dot.txt").string() + " --port " + port.string();
  // A link at either name is refused with its reason, and so is a hard link at the port file. A
  // hard link at the spool only leads to a new spool file, and the plot succeeds. The spool
  // refusal shows the path in the Windows form that winpath::FromUnix gives.
  const struct {
    const char* name;
    // Places a link or hard link to mine.txt before the plot; mine.txt must keep the text "mine"
    // in every case.
    std::function<void()> plant;
    std::string expected;  // in the output; empty: plotted
  } cases[] = {
      {"a link at the port file",
       [&] { fs::create_symlink(folder / "mine.txt", port / "port.prn"); },
       (port / "port.prn").string() + " is a link"},
      {"a second name of a file at the port file",
       [&] { fs::create_hard_link(folder / "mine.txt", port / "port.prn"); },
       (port / "port.prn").string() + " has more than one link"},
      {"a link at the spool", [&] { fs::create_symlink(folder / "mine.txt", port / "talvo.cpy"); },
       "Failure opening temporary file: " +
           Utf8FromUtf16(winpath::FromUnix((port / "talvo.cpy").string())) + ": a link"},
      {"a second name of a file at the spool: a new spool of its own",
       [&] { fs::create_hard_link(folder / "mine.txt", port / "talvo.cpy"); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.plant();
    const CommandRun run = Plothost(plot);
    if (c.expected.empty()) {
      EXPECT_EQ(run.exit_code, 0) << run.output;
      // The plot wrote a spool file of its own, while mine.txt, checked below, kept its text.
      EXPECT_FALSE(ReadFileText(port / "talvo.cpy").empty());
    } else {
      EXPECT_EQ(run.exit_code, 1) << run.output;
      EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.expected << "\n" << run.output;
    }
    EXPECT_EQ(ReadFileText(folder / "mine.txt"), "mine");
    // Removing the names, not the files they point to, leaves the port folder empty for the next
    // case.
    fs::remove(port / "port.prn");
    fs::remove(port / "talvo.cpy");
  }
}

// Without the DRC file the definition cannot start, and the output gives the host's error 103 with
// its where, what and revision lines.
TEST(PlothostCommand, ReportsAMissingDrcFileAsTheHostWould) {
  // A copy of the deliverable with its resource module and without its DRC file.
  namespace fs = std::filesystem;
  const ScratchFolder scratch(kScratch);
  const fs::path drv = scratch / "drv";
  // Only the fr language folder and its resource module are made, so the DRC file alone is absent.
  fs::create_directories(drv / "fr");
  const fs::path built = TALVO_BUILD_DIR "/bin/drv";
  fs::copy_file(built / "talvo_kq7d_fr15_32_12.hpi", drv / "talvo_kq7d_fr15_32_12.hpi");
  fs::copy_file(built / "fr/talvo_kq7d_fr15_32_12Res.dll", drv / "fr/talvo_kq7d_fr15_32_12Res.dll");
  const CommandRun run = Plothost("describe " + (drv / "talvo_kq7d_fr15_32_12.hpi").string());
  EXPECT_EQ(run.exit_code, 1);
  for (const char* expected :
       {"error 103: INTERNAL ERROR - Driver initialization failure",
        "where: HT_RASTER_Plotter_Definition::initMetaCaps", "what: DRC File",
        "revision: $Workfile: rasterpldef $ $Revision: 24 $"}) {
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
  }
}

}  // namespace
