// Each of the twenty deliverables, installed on its own, plots and configures
// in its language: on a saved configuration that names the media and the
// resolution entry as its DRC file does, and with the dialogs, lists and
// messages of its build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/plothost/localized_configuration.h"
#include "tests/plothost/plothost_run.h"
#include "tests/support/read_file_text.h"
#include "tests/support/scratch_folder.h"

namespace {

using plothost_testing::CommandRun;
using plothost_testing::kDeliverableNames;
using plothost_testing::LanguageFolderFile;
using plothost_testing::LocalizedExample;
using plothost_testing::Plothost;
using testing_support::ReadFileText;
using testing_support::ScratchFolder;

namespace fs = std::filesystem;

const fs::path kBuilt = TALVO_BUILD_DIR "/bin";

// A host installation in `root` with only `deliverable` (its plug-in,
// resource module and DRC file) and the run-time modules; the advanced
// definitions of interfaces 10 and 11 go beside the plug-in there.
void Install(const fs::path& root, const std::string& deliverable) {
  fs::create_directories(root / "bin/drv" / deliverable.substr(11, 2));
  for (const auto& file : fs::directory_iterator(kBuilt)) {
    if (file.is_regular_file()) fs::copy_file(file.path(), root / "bin" / file.path().filename());
  }
  for (const auto& file : fs::directory_iterator(kBuilt / "drv")) {
    const std::string name = file.path().filename().string();
    if (name.starts_with("Q_V") || name == "color.dll") {
      fs::copy_file(file.path(), root / "bin/drv" / name);
    }
  }
  fs::copy_file(kBuilt / "drv" / (deliverable + ".hpi"), root / "bin/drv" / (deliverable + ".hpi"));
  for (const char* suffix : {"Res.dll", ".DRC"}) {
    const std::string file = LanguageFolderFile(deliverable, suffix);
    fs::copy_file(kBuilt / "drv" / file, root / "bin/drv" / file);
  }
}

TEST(LanguageBuilds, EveryDeliverablePlotsAndConfiguresInItsLanguage) {
  const std::string script = TALVO_BUILD_DIR "/tests/language-builds-page.txt";
  std::ofstream(script) << "page\ncolor 255 0 0\ntriangles 0 0 100 0 0 100\n";
  for (const char* name : kDeliverableNames) {
    SCOPED_TRACE(name);
    const bool english = std::string(name).substr(11, 2) == "en";
    const ScratchFolder installation(TALVO_BUILD_DIR "/tests");
    const fs::path& root = installation.path();
    Install(root, name);
    const std::string plothost = "TMPDIR=" + root.string() + " " + (root / "bin/plothost").string();
    const std::string config = LocalizedExample(root, "roll-paper.cfg", name);

    // The page goes to the printer-output module on the example's A4 roll
    // paper: the row of its size, found by the build's own media name.
    const fs::path records = root / "records.txt";
    const CommandRun plot =
        Plothost(std::string("plot ") + name + " --config " + config + " --script " + script,
                 "Q_VLTA18_RECORDS=" + records.string() + " " + plothost);
    EXPECT_EQ(plot.exit_code, 0) << plot.output;
    const std::string received = ReadFileText(records);
    for (const char* expected :
         {"job.size_code = 9\n", "job.paper_width = 2976\n", "job.paper_height = 4209\n"}) {
      EXPECT_NE(received.find(expected), std::string::npos) << expected << "\n" << received;
    }

    // Export before anything was confirmed is refused with a message; then
    // the third paper of the matte-black list. The dialogs and the message
    // show the build's own captions, labels and texts.
    const CommandRun configure =
        Plothost(std::string("configure ") + name + " --config " + config +
                     " --do \"click 1034\" --do \"answer OK\" --do show --do \"select 1002 #3\"" +
                     " --do \"click 1032\" --do show --do enter --do \"click 1\"",
                 plothost);
    EXPECT_EQ(configure.exit_code, 0) << configure.output;
    EXPECT_NE(ReadFileText(config).find("    PaperKindMode_mk = long 3\n"), std::string::npos)
        << configure.output;
    EXPECT_NE(configure.output.find("message box ["), std::string::npos) << configure.output;
    for (const char* english_text :
         {"dialog \"TALVO Custom Properties\" opens", "dialog \"Paper Config\" opens",
          "[Custom Properties Error] You cannot export", "Office Paper", "Reset To Defaults",
          "Thin Paper", "Photo Black"}) {
      EXPECT_EQ(configure.output.find(english_text) != std::string::npos, english)
          << english_text << "\n"
          << configure.output;
    }
  }
}

}  // namespace
