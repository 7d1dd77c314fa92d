// `plothost configure` and the two settings files it saves, the plot
// configuration and the working copy of the advanced definitions: runs at
// the same time keep each other's changes, and a read-only configuration
// stays as it is.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "tests/plothost/plothost_run.h"
#include "tests/support/read_file_text.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFileText;

constexpr int kRuns = 8;

class SettingsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy_file(TALVO_SOURCE_DIR "/examples/roll-paper.cfg", Config()); }

  fs::path Config() const { return folder / "roll-paper.cfg"; }

  // `plothost configure` with the scratch folder as the temporary folder.
  std::string Program() const {
    return "TMPDIR=" + folder.path().string() + " " TALVO_BUILD_DIR "/bin/plothost";
  }
  std::string Arguments(const std::string& actions) const {
    return "configure talvo_kq7d_en15_32_12 --config " + Config().string() + " " + actions;
  }
  plothost_testing::CommandRun Configure(const std::string& actions) const {
    return plothost_testing::Plothost(Arguments(actions), Program());
  }

  // Runs every set of actions in its own `plothost configure` at the same
  // time; each run's exit code and output.
  std::vector<plothost_testing::CommandRun> RunTogether(const std::vector<std::string>& actions) {
    std::vector<std::future<plothost_testing::CommandRun>> started;
    for (const std::string& a : actions) {
      started.push_back(std::async(std::launch::async, [this, a] { return Configure(a); }));
    }
    std::vector<plothost_testing::CommandRun> runs;
    for (auto& run : started) runs.push_back(run.get());
    return runs;
  }

  void Replace(const std::string& from, const std::string& to) const {
    std::string text = ReadFileText(Config());
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(Config()) << text;
  }

  const testing_support::ScratchFolder folder{TALVO_BUILD_DIR "/tests"};
};

// Mend: each run changes only its own item, in the file as the others left it.
TEST_F(SettingsFilesTest, RunsAtTheSameTimeKeepEveryChangedItem) {
  const std::string paper_config = "--do \"click 1032\" --do \"paste ";
  const struct {
    std::string actions;
    std::string saved;
  } changes[kRuns] = {
      {"--do \"click 1001\"", "RASTER_ChangeColor = boolean 1"},
      {"--do \"click 1028\"", "BothSideProcess_360 = long 1"},
      {"--do \"select 1012 2.2\"", "GammaMode_360 = long 2"},
      {"--do \"select 1011 Vivid\"", "ColorCorrectMode = long 1"},
      {paper_config + "1036 -15\" --do enter", "InkDensity_360 = long -15"},
      {paper_config + "1035 20\" --do enter", "FeedOffset_360 = long 20"},
      {paper_config + "1037 5\" --do enter", "PathDelayTime_360 = long 5"},
      {paper_config + "1033 4\" --do enter", "PaperThick_360 = long 4"},
  };
  std::vector<std::string> actions;
  for (const auto& change : changes) actions.push_back(change.actions + " --do \"click OK\"");
  const auto runs = RunTogether(actions);
  for (const auto& run : runs) EXPECT_EQ(run.exit_code, 0) << run.output;
  const std::string saved = ReadFileText(Config());
  for (const auto& change : changes) {
    EXPECT_NE(saved.find(change.saved), std::string::npos) << change.saved << "\n" << saved;
  }
}

// Mend: each run writes only the paper block it changed into the working
// copy as the others left it.
TEST_F(SettingsFilesTest, RunsAtTheSameTimeKeepEveryChangedPaperBlock) {
  // The photo-black list, on its last paper, so that every run moves to
  // another paper and saves the paper and its values together; items that
  // agree with the default blocks, so that moving leaves the last paper's
  // block as it was.
  Replace("Color8Mode = long 0", "Color8Mode = long 1");
  Replace("CartrigeOpt = long 0", "CartrigeOpt = long 1");
  Replace("PaperKindMode_pk = long 0", "PaperKindMode_pk = long 12");
  Replace("GammaMode_360 = long 0", "GammaMode_360 = long 1");
  Replace("BothSideProcess_360 = long 0", "BothSideProcess_360 = long 1");
  Replace("PaperThick_360 = long 1", "PaperThick_360 = long 3");
  std::vector<std::string> actions;
  for (int paper = 0; paper < kRuns; ++paper) {
    actions.push_back("--do \"select 1002 #" + std::to_string(paper) +
                      "\" --do \"click 1032\" --do \"paste 1036 " + std::to_string(-10 - paper) +
                      "\" --do enter --do \"click OK\"");
  }
  // The working copy is there before the runs, as after any earlier one.
  ASSERT_EQ(Configure("--do \"click OK\"").exit_code, 0);
  const auto runs = RunTogether(actions);
  for (const auto& run : runs) EXPECT_EQ(run.exit_code, 0) << run.output;
  const std::string copy = ReadFileText(folder / "talvo7d.px_");
  const std::size_t dpi720 = copy.find("<dpi720>");
  ASSERT_NE(dpi720, std::string::npos) << copy;
  for (int paper = 0; paper < kRuns; ++paper) {
    char element[16];
    std::snprintf(element, sizeof element, "<paper%02d>", paper + 9);
    const std::size_t at = copy.find(element);
    ASSERT_LT(at, dpi720) << element;
    const std::string density = "<inkdensity>" + std::to_string(-10 - paper) + "</inkdensity>";
    EXPECT_EQ(copy.find(density, at), copy.find("<inkdensity>", at)) << element << "\n" << copy;
  }
}

// Mend: a configuration the user made read-only is not replaced.
TEST_F(SettingsFilesTest, AReadOnlyConfigurationIsRefusedAndLeftAsItIs) {
  const std::string original = ReadFileText(Config());
  fs::permissions(Config(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto run = Configure("--do \"select 1012 2.2\" --do \"click OK\"");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("cannot save: " + Config().string() + " is read-only"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(ReadFileText(Config()), original);
  struct stat info;
  ASSERT_EQ(::stat(Config().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u);
}

}  // namespace
