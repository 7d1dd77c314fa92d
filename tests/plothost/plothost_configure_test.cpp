// `plothost configure`: the Custom Properties dialog run from the shell, and
// the saved configuration it changes.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/windows/other_user.h"
#include "tests/plothost/plothost_run.h"
#include "tests/support/expect_each_run.h"
#include "tests/support/read_file_text.h"
#include "tests/support/scratch_folder.h"

namespace {

using plothost_testing::CommandRun;
using plothost_testing::Plothost;
using testing_support::ExpectEachRun;
using testing_support::ReadFileText;

namespace fs = std::filesystem;

// A scratch folder with a copy of the roll-paper example and the working copy
// of the advanced definitions (the temporary folder of the English
// deliverable of interface 12).
class ConfigureTest : public ::testing::Test {
 protected:
  // Copies the roll-paper example into the scratch folder and keeps its text in original, so that
  // each test can compare the saved file byte for byte with what it started from.
  void SetUp() override {
    fs::copy_file(TALVO_SOURCE_DIR "/examples/roll-paper.cfg", Config());
    original = ReadFileText(Config());
  }

  // Every run of the fixture reads and writes this one copy, never the example in the source tree.
  fs::path Config() const { return folder / "roll-paper.cfg"; }

  // `plothost ARGUMENTS` with the scratch folder as the temporary folder.
  CommandRun Run(const std::string& arguments) const {
    // The TMPDIR prefix applies to this one command only, so the definitions' working copy
    // (talvo7d.px_) is created in the scratch folder.
    return Plothost(arguments, "TMPDIR=" + folder.path().string() + " " +
                                   std::string(TALVO_BUILD_DIR "/bin/plothost"));
  }
  // Each action is passed as its own --do argument, quoted where it has a space, and the actions
  // run in the order given.
  CommandRun Configure(const std::string& actions) const {
    return Run("configure talvo_kq7d_en15_32_12 --config " + Config().string() + " " + actions);
  }

  // It lives under the build tree's tests folder, and the fixture's paths are built on it.
  const testing_support::ScratchFolder folder{TALVO_BUILD_DIR "/tests"};
  // This is the example's text before any run, used as the expected content whenever nothing
  // should be saved.
  std::string original;
};

TEST_F(ConfigureTest, OkSavesTheChangedItemsAndNothingElse) {
  // The actions choose 2.2 in 1012, open the Paper Config dialog with 1032, set -15 in 1036, close
  // that dialog with enter, print the controls with show, and confirm with OK.
  const CommandRun run = Configure(
      "--do \"select 1012 2.2\" --do \"click 1032\" --do \"paste 1036 -15\" "
      "--do enter --do show --do \"click OK\"");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  for (const char* expected :
       {"dialog \"TALVO Custom Properties\" opens\n", "dialog \"Paper Config\" ended\n",
        "  1012 combo box \"2.2\" [1.5 | 1.8 | 2.2]\n",
        "  1031 static \"Quality Selection: Fast\"\n", "saved ", ": 4 item(s) changed\n",
        "  GammaMode_360 = long 2\n", "  InkDensity_360 = long -15\n", "  GammaMode_720 = long 1\n",
        "  BothSideProcess_720 = long 1\n"}) {
    // Each fragment is searched for on its own, so only their presence is checked, not their
    // order.
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
  }
  // Only the lines of the changed items differ; comments and layout stay.
  std::string expected = original;
  // Each replacement rewrites the first match only; if a line were missing, find would return npos
  // and replace would throw std::out_of_range, failing the test.
  for (const auto& [from, to] :
       {std::pair{"GammaMode_360 = long 0", "GammaMode_360 = long 2"},
        std::pair{"InkDensity_360 = long 0", "InkDensity_360 = long -15"},
        std::pair{"GammaMode_720 = long 0", "GammaMode_720 = long 1"},
        std::pair{"BothSideProcess_720 = long 0", "BothSideProcess_720 = long 1"}}) {
    expected.replace(expected.find(from), std::string(from).size(), to);
  }
  EXPECT_EQ(ReadFileText(Config()), expected);
  // OK also writes the working copy of the definitions into the temporary folder.
  EXPECT_TRUE(fs::exists(folder / "talvo7d.px_"));

  // The records of the next plot carry what was saved, at 360 dpi and at
  // 720 dpi: gamma rows 2 and 1 (220 and 180), ink density -15 % and 0,
  // both-side printing off and on.
  std::ofstream(folder / "page.txt") << "page\ndot 1 1\n";
  // This builds a 720 dpi variant of the saved file by rewriting the first "360 dpi, 256 Colors"
  // to "720 dpi, 256 Colors", replacing just the three digits.
  std::string at_720 = ReadFileText(Config());
  const std::size_t resolution = at_720.find("360 dpi, 256 Colors");
  at_720.replace(resolution, 3, "720");
  std::ofstream(folder / "at-720.cfg") << at_720;
  // Ink density is on a base of 1024, so -15 % gives 1024 * 0.85 = 870.4, recorded as 870. The two
  // flag values differ only in 0x4, which is on where both-side printing is on.
  const struct {
    fs::path config;
    std::vector<std::string> expected;
  } plots[] = {
      {Config(),
       {"page.gamma = 220\n", "printer_control.ink_density = 870\n",
        "job.print_flags = 0x00000003\n"}},
      {folder / "at-720.cfg",
       {"page.gamma = 180\n", "printer_control.ink_density = 1024\n",
        "job.print_flags = 0x00000007\n"}},
  };
  // Both plots write to the same records.txt, so each file is read straight after its own plot.
  for (const auto& plot : plots) {
    SCOPED_TRACE(plot.config.string());
    // The plot takes the page script, the configuration under test and a records path, and it
    // writes a PWG page as well.
    const CommandRun plotted =
        Run("plot talvo_kq7d_en15_32_12 --config " + plot.config.string() + " --script " +
            (folder / "page.txt").string() + " -o " + (folder / "page.pwg").string() +
            " --records " + (folder / "records.txt").string());
    ASSERT_EQ(plotted.exit_code, 0) << plotted.output;
    const std::string records = ReadFileText(folder / "records.txt");
    for (const std::string& line : plot.expected) {
      EXPECT_NE(records.find(line), std::string::npos) << line << "\n" << records;
    }
  }
}

// What the dialog saved reaches the printer-output module at the next plot.
TEST_F(ConfigureTest, TheNextPlotSendsTheNewAdjustmentsToThePrinter) {
  // A one-dot page is enough to make the plot write its records.
  std::ofstream(folder / "page.txt") << "page\ndot 5 5\n";
  // Each call overwrites records.txt, so the text it returns comes from that call's plot alone.
  const auto plot_records = [&] {
    const CommandRun run =
        Run("plot talvo_kq7d_en15_32_12 --config " + Config().string() + " --script " +
            (folder / "page.txt").string() + " -o " + (folder / "out.pwg").string() +
            " --records " + (folder / "records.txt").string());
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return ReadFileText(folder / "records.txt");
  };
  // This is the baseline before configuring: ink density at 1024, a feed offset of 0 and gamma
  // 150.
  const std::string before = plot_records();
  for (const char* expected : {"printer_control.ink_density = 1024\n",
                               "printer_control.feed_offset = 0\n", "page.gamma = 150\n"}) {
    EXPECT_NE(before.find(expected), std::string::npos) << expected << "\n" << before;
  }

  // The first OK closes the Paper Config dialog opened by 1032 and the second closes Custom
  // Properties. A density of +25 gives 1024 * 1.25 = 1280.
  const CommandRun configured = Configure(
      "--do \"select 1012 2.2\" --do \"click 1032\" --do \"paste 1035 -20\" "
      "--do \"paste 1036 25\" --do \"click OK\" --do \"click OK\"");
  ASSERT_EQ(configured.exit_code, 0) << configured.output;
  const std::string after = plot_records();
  for (const char* expected : {"printer_control.ink_density = 1280\n",
                               "printer_control.feed_offset = -20\n", "page.gamma = 220\n"}) {
    EXPECT_NE(after.find(expected), std::string::npos) << expected << "\n" << after;
  }
}

TEST_F(ConfigureTest, ACommentedConfigurationWithCrLfLinesKeepsThem) {
  std::string text = original;
  // Stepping by 2 moves past the inserted "\r\n", so the same newline is never found again; for
  // "a\nb" the newline at 1 becomes "\r\n" and the search resumes at 3.
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) {
    text.replace(at, 1, "\r\n");
  }
  // The tab and the quotes around the key check that quoted names and tab indentation are read and
  // left as they are.
  const std::string indented = "    GammaMode_360";
  text.replace(text.find(indented), indented.size(), "\t\"GammaMode_360\"");
  // Binary mode writes the "\r\n" pairs to the file exactly as they are.
  std::ofstream(Config(), std::ios::binary) << text;
  const CommandRun run = Configure("--do \"select 1012 1.8\" --do \"click OK\"");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  std::string expected = text;
  // 24, 22 and 28 are the lengths of the quoted 360 dpi line and the two 720 dpi lines; only the
  // final digit of each changes.
  expected.replace(expected.find("\"GammaMode_360\" = long 0"), 24, "\"GammaMode_360\" = long 1");
  const std::size_t at_720 = expected.find("GammaMode_720 = long 0");
  expected.replace(at_720, 22, "GammaMode_720 = long 1");
  const std::size_t both_720 = expected.find("BothSideProcess_720 = long 0");
  expected.replace(both_720, 28, "BothSideProcess_720 = long 1");
  EXPECT_EQ(ReadFileText(Config()), expected);
}

TEST_F(ConfigureTest, WithoutOkTheConfigurationStaysAsItWas) {
  fs::path installed_copy = folder / "talvo7d.px_";
  // A working copy that is not valid definitions makes the first opening report an error and fall
  // back to defaults.
  std::ofstream(installed_copy) << "not the definitions";
  const struct {
    const char* arguments;  // the actions
    int exit_code;
    const char* expected;
  } cases[] = {
      {"--do \"select 1012 2.2\" --do \"click Cancel\"", 0, "unchanged\n"},
      {"--do \"select 1012 2.2\" --do escape", 0, "unchanged\n"},
      {"--do \"select 1012 2.2\"", 0, "dialog \"TALVO Custom Properties\" left open\n"},
      {"--do \"click Nothing\" --do \"click OK\"", 1,
       "not saved: the actions stopped: cannot do \"click Nothing\""},
      {"--do \"click OK\" --do \"click OK\"", 1,
       "not saved: 1 action(s) left when the dialog ended"},
      {"--do \"answer OK\"", 1, "nothing is open for \"answer OK\""},
  };
  // Each case runs Configure with its actions, and every case must leave the configuration file
  // identical to original.
  ExpectEachRun(
      cases, [&](const auto& c) { return Configure(c.arguments); },
      [&](const auto& c, const CommandRun& run) {
        EXPECT_EQ(ReadFileText(Config()), original);
        // The first opening found the working copy damaged and said so once;
        // later ones find the defaults it wrote.
        const std::string reported = "message box [Custom Properties Error]";
        const std::size_t first = run.output.find(reported);
        // Comparing addresses makes this true only for the first case, since later runs find the
        // defaults that the first one wrote.
        EXPECT_EQ(first != std::string::npos, &c == cases) << run.output;
        if (first != std::string::npos) {
          // Searching again from just after the first match catches a report shown twice in one
          // run.
          EXPECT_EQ(run.output.find(reported, first + 1), std::string::npos) << run.output;
        }
      });
}

TEST_F(ConfigureTest, ADamagedWorkingCopyIsReportedInTheTranscript) {
  // This working copy is well-formed markup with no definitions in it, so it is reported as
  // incorrect before the dialog opens.
  std::ofstream(folder / "talvo7d.px_") << "<talvo></talvo>";
  const CommandRun run = Configure("--do \"click Help\" --do \"click OK\"");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("message box [Custom Properties Error] The contents of the definition "
                            "file are incorrect.\nDefaults will be used.\n"
                            "dialog \"TALVO Custom Properties\" opens\n"
                            "click Help\n"
                            "help \"drv_talvo_kq7d_en.chm\" topic \"html/menu02\"\n"),
            std::string::npos)
      << run.output;
  // Saving goes ahead after the error, and OK reports two changed items even though no control was
  // edited.
  EXPECT_NE(run.output.find(": 2 item(s) changed\n"), std::string::npos) << run.output;
}

// Mend: a temporary folder the user may not enter leaves the per-paper
// settings unsaved, and OK names the working copy and the cause.
TEST_F(ConfigureTest, AWorkingCopyTheUserMayNotReachIsNamedAtOk) {
  const auto other = testing_support::FindOtherUser();
  // Handing files to another account needs a second user and root rights, so without them the test
  // is skipped.
  if (!other) GTEST_SKIP() << "needs a second user (run as root)";
  folder.MakeFolder("theirs");
  folder.MakeFolder("mine");
  // The scratch folder must be traversable by the other user, while theirs, mode 0700 and still
  // owned by the running user, stays closed to them.
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod((folder / "theirs").c_str(), 0700), 0);
  const fs::path config = folder / "mine/roll-paper.cfg";
  fs::copy_file(Config(), config);
  for (const fs::path& path : {folder / "mine", config}) {
    // The other user owns mine and the copied configuration, so they can rewrite it and create the
    // log there.
    ASSERT_EQ(::chown(path.c_str(), other->uid, other->gid), 0);
  }
  const fs::path log = folder / "mine/run.log";
  // The run is redirected into a log in mine because it executes as the other user, and its exit
  // status is returned.
  const int status = testing_support::AsUser(*other, [&] {
    return Plothost(
               "configure talvo_kq7d_en15_32_12 --config " + config.string() + " --do \"click OK\"",
               "TMPDIR=" + (folder / "theirs").string() + " " TALVO_BUILD_DIR "/bin/plothost",
               " >" + log.string() + " 2>&1")
        .exit_code;
  });
  const std::string output = ReadFileText(log);
  // The unreachable working copy is reported, but the run still exits with 0.
  EXPECT_EQ(status, 0) << output;
  // The path is shown as a drive path: Z: is put in front and slashes become backslashes, so
  // /a/theirs/talvo7d.px_ is shown as Z:\a\theirs\talvo7d.px_.
  const std::string shown = "Z:" + (folder / "theirs/talvo7d.px_").string();
  std::string windows_shown = shown;
  std::replace(windows_shown.begin(), windows_shown.end(), '/', '\\');
  EXPECT_NE(output.find("message box [Custom Properties Error] The per-paper settings could not "
                        "be read from the definition file.\nThey were not saved, and the file was "
                        "left as it is.\n\n" +
                        windows_shown + ": Permission denied\n"),
            std::string::npos)
      << output;
  // Nothing was written into the unreachable temporary folder.
  EXPECT_TRUE(fs::is_empty(folder / "theirs"));
}

// The per-paper settings leave through Export only once confirmed with OK,
// so the dialog is opened again in the same run; Import brings them back.
TEST_F(ConfigureTest, PerPaperSettingsAreExportedAndImportedBack) {
  const fs::path backup = folder / "backup";
  fs::create_directories(backup);
  // OK confirms the gamma choice, reopen opens the dialog again in the same run, 1034 starts
  // Export, and the file action answers its folder dialog.
  const CommandRun exported = Configure(
      "--do \"select 1012 2.2\" --do \"click OK\" --do reopen --do \"click 1034\" --do "
      "\"file " +
      (backup / "saved.px_").string() + "\" --do \"click OK\"");
  ASSERT_EQ(exported.exit_code, 0) << exported.output;
  EXPECT_NE(exported.output.find("dialog \"TALVO Custom Properties\" ended\n"
                                 "dialog \"TALVO Custom Properties\" opens\n"
                                 "click 1034\n"
                                 "file dialog \"Select Folder\"\n"
                                 "file " +
                                 (backup / "saved.px_").string() +
                                 "\n"
                                 "click OK\n"),
            std::string::npos)
      << exported.output;
  // The folder dialog uses only the folder of the given path, so the export appears as talvo7d.px_
  // in backup and not as saved.px_.
  const std::string backed_up = ReadFileText(backup / "talvo7d.px_");
  EXPECT_NE(backed_up.find("<paper01>\n      <gamma>2</gamma>"), std::string::npos) << backed_up;

  // Choosing 1.5 puts the saved gamma back to row 0, so the import that follows can be seen to
  // change it.
  ASSERT_EQ(Configure("--do \"select 1012 1.5\" --do \"click OK\"").exit_code, 0);
  EXPECT_NE(ReadFileText(Config()).find("GammaMode_360 = long 0"), std::string::npos);

  // 1033 starts Import, and the name in capitals still leads to the exported file.
  const CommandRun imported =
      Configure("--do \"click 1033\" --do \"file " + (backup / "TALVO7D.PX_").string() +
                "\" --do show --do \"click OK\"");
  ASSERT_EQ(imported.exit_code, 0) << imported.output;
  EXPECT_NE(imported.output.find("  1012 combo box \"2.2\""), std::string::npos) << imported.output;
  EXPECT_NE(ReadFileText(Config()).find("GammaMode_360 = long 2"), std::string::npos);
  // After the import, the working copy is byte for byte the exported one.
  EXPECT_EQ(ReadFileText(folder / "talvo7d.px_"), backed_up);

  // A fresh run cannot export what it has not confirmed.
  const CommandRun refused = Configure("--do \"click 1034\" --do \"click Cancel\"");
  EXPECT_NE(refused.output.find("You cannot export until"), std::string::npos) << refused.output;
}

TEST_F(ConfigureTest, MisusedOptionsAreUsageErrors) {
  const struct {
    std::string arguments;
    const char* expected;
  } cases[] = {
      {"configure talvo_kq7d_en15_32_12", "configure needs --config"},
      {"configure talvo_kq7d_en15_32_12 --config x.cfg --do", "--do needs an action"},
      {"configure talvo_kq7d_en15_32_12 --config x.cfg --do jump", "unknown action \"jump\""},
      {"configure talvo_kq7d_en15_32_12 --config x.cfg --do \"drag 1034 far\"",
       "not a number: \"far\""},
      {"describe talvo_kq7d_en15_32_12 --do enter", "--do goes with configure"},
      {"show out.prn --do enter", "show takes only --png"},
  };
  // Each misuse must end with exit code 2 and name its problem in the output.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CommandRun run = Run(c.arguments);
    EXPECT_EQ(run.exit_code, 2) << run.output;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
  }
}

}  // namespace
