#include "dialogs/definitions_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/definitions_file.h"
#include "dialogs/definitions_text.h"
#include "dialogs/paper_block.h"
#include "dialogs/paper_slots.h"
#include "tests/dialogs/definitions_fixture.h"
#include "tests/support/read_file_text.h"

namespace {

using testing_support::BlockText;
using testing_support::DefaultValues;
using testing_support::DefinitionsText;
using testing_support::Layout;
using testing_support::MixedValues;
using testing_support::PaperValues;
using testing_support::ReadFileText;

class DefinitionsWriterTest : public testing_support::DefinitionsTest {};

TEST_F(DefinitionsWriterTest, DefaultText) {
  ASSERT_TRUE(WriteDefaultDefinitions());
  const std::string file = ReadFileText(WorkingCopy());
  EXPECT_EQ(file, g_definitions_text);
  EXPECT_EQ(file.size(), 10479u);
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 132);
  EXPECT_EQ(file.find('\r'), std::string::npos);
  EXPECT_EQ(file.find('\0'), std::string::npos);
  EXPECT_EQ(file.substr(0, 40), "<talvo>\n  <dpi360>\n    <paper01>\n      <");
  EXPECT_TRUE(file.ends_with("\n    </paper21>\n  </dpi720>\n</talvo>\n"));
  EXPECT_EQ(file, DefinitionsText(DefaultValues));
  EXPECT_EQ(ValidateDefinitions(file), 1);
}

TEST_F(DefinitionsWriterTest, RewriteTurnsAnyValidLayoutIntoTheCanonicalOne) {
  const Layout other{
      .sections_swapped = true, .line_end = "\r\n", .indent = " ", .between = "note "};
  const std::string imported = DefinitionsText(MixedValues, other);
  ASSERT_EQ(ValidateDefinitions(imported), 1);
  ExtractPaperBlocks(imported);
  // The dialog stores the current paper: it then holds exactly the block text.
  StorePaperBlock(3, 360.0f, 1, 2, 0, 1, 2, 3, 4, 3, 15, 4, 3);
  const auto expected_values = [](int paper, int section) {
    return paper == 12 && section == 0 ? PaperValues{2, 0, 1, 2, 3, 4, 3, 15, 4, 3}
                                       : MixedValues(paper, section);
  };

  ASSERT_TRUE(RewriteDefinitions());
  EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText(expected_values));
  EXPECT_EQ(std::string(g_definitions_text), DefinitionsText(expected_values));
}

TEST_F(DefinitionsWriterTest, ABlockLackingAnElementTakesTheValuesReadBeforeIt) {
  ExtractPaperBlocks(DefinitionsText(MixedValues));
  // Paper 1 at 360 dpi is the first block read: what it lacks becomes 0.
  std::strcpy(g_paper_blocks[0], "<gamma>2</gamma><bothway>1</bothway>");
  // Paper 1 at 720 dpi is read after paper 21 at 360 dpi.
  std::strcpy(g_paper_blocks[1], "<gamma>1</gamma>");
  ASSERT_TRUE(RewriteDefinitions());
  const auto expected_values = [](int paper, int section) {
    if (paper == 1 && section == 0) return PaperValues{2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    if (paper == 1 && section == 1) {
      PaperValues v = MixedValues(21, 0);
      v[kGammaValue] = 1;
      return v;
    }
    return MixedValues(paper, section);
  };
  EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText(expected_values));
}

TEST_F(DefinitionsWriterTest, AWorkingCopyThatCannotBeWrittenIsReported) {
  g_definitions_text[0] = 0;
  const std::u16string missing_folder =
      winpath::FromUnix((folder / "missing/talvo7d.px_").string());
  std::copy(missing_folder.begin(), missing_folder.end() + 1, g_definitions_path);
  EXPECT_FALSE(WriteDefaultDefinitions());
  EXPECT_EQ(std::string(g_definitions_text), DefinitionsText(DefaultValues));

  g_definitions_path[0] = 0;
  EXPECT_FALSE(RewriteDefinitions());
  EXPECT_TRUE(FolderEntries().empty());
}

// Fails each file call of a rewrite in turn: the working copy keeps its
// previous text whole, and no temporary file is left behind (the lock file
// stays, as it always does).
TEST_F(DefinitionsWriterTest, ARewriteThatFailsAtAnyCallLeavesThePreviousCopy) {
  ASSERT_TRUE(WriteDefaultDefinitions());
  const std::string previous = ReadFileText(WorkingCopy());
  ExtractPaperBlocks(DefinitionsText(MixedValues));
  // Taking the lock (open, look at it), reading the copy as it is now (open,
  // size, look at it, read, close), then create, write, flush, close and
  // move: each failed once leaves the previous copy. Releasing the lock comes
  // after.
  constexpr int kCallsUntilMoved = 12;
  for (int nth = 1; nth <= kCallsUntilMoved; ++nth) {
    winfiles::FailFileCall(nth);
    EXPECT_FALSE(RewriteDefinitions()) << "call " << nth;
    EXPECT_TRUE(winfiles::FileCallFailed()) << "call " << nth;
    EXPECT_EQ(ReadFileText(WorkingCopy()), previous) << "call " << nth;
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"talvo7d.px_", "talvo7d.px_.lock"}))
        << "call " << nth;
  }
  winfiles::FailFileCall(0);
  EXPECT_TRUE(RewriteDefinitions());
  EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText(MixedValues));
}

// The defaults the opening puts in place of an absent copy wait for a save
// of another program's, and then leave the copy it wrote; without the lock
// they are not written at all.
TEST_F(DefinitionsWriterTest, DefaultsNeverReplaceACopyAnotherProgramSaved) {
  const std::string theirs = DefinitionsText(MixedValues);
  {
    testing_support::HeldLock other(WorkingCopy());
    winsystem::OnSleep([&](DWORD) {
      folder.Write("talvo7d.px_", theirs);
      other.Release();
    });
    EXPECT_TRUE(WriteDefaultDefinitions(false));
  }
  EXPECT_EQ(ReadFileText(WorkingCopy()), theirs);
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"talvo7d.px_", "talvo7d.px_.lock"}));

  std::filesystem::remove(WorkingCopy());
  testing_support::HeldLock held_for_good(WorkingCopy());
  winsystem::OnSleep([](DWORD) {});
  EXPECT_FALSE(WriteDefaultDefinitions(false));
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"talvo7d.px_.lock"}));
}

TEST_F(DefinitionsWriterTest, ReadingAWholeFileIntoABoundedText) {
  const std::u16string path = g_definitions_path;
  char text[16];
  std::strcpy(text, "untouched");
  EXPECT_EQ(ReadDefinitionsFile(path.c_str(), text, sizeof text), DefinitionsRead::kAbsent);
  EXPECT_STREQ(text, "untouched");

  const struct {
    std::string content;
    DefinitionsRead result;
    const char* text;
  } cases[] = {
      {"", DefinitionsRead::kRead, ""},
      {"fifteen bytes..", DefinitionsRead::kRead, "fifteen bytes.."},
      {"sixteen bytes...", DefinitionsRead::kTooLong, ""},
      {std::string(100000, 'x'), DefinitionsRead::kTooLong, ""},
  };
  for (const auto& c : cases) {
    folder.Write("talvo7d.px_", c.content);
    std::strcpy(text, "untouched");
    EXPECT_EQ(ReadDefinitionsFile(path.c_str(), text, sizeof text), c.result) << c.content.size();
    EXPECT_STREQ(text, c.text) << c.content.size();
  }

  // The working copy is never read through a link; another file may be.
  folder.Write("elsewhere.px_", "fifteen bytes..");
  std::filesystem::remove(WorkingCopy());
  std::filesystem::create_symlink(folder / "elsewhere.px_", WorkingCopy());
  EXPECT_EQ(ReadDefinitionsFile(path.c_str(), text, sizeof text, true),
            DefinitionsRead::kNotTrusted);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(ReadDefinitionsFile(path.c_str(), text, sizeof text), DefinitionsRead::kRead);
  EXPECT_STREQ(text, "fifteen bytes..");
  std::filesystem::remove(WorkingCopy());

  // A file that is there but fails to open, to tell its size or what it is,
  // or to be read, is named with the cause.
  folder.Write("talvo7d.px_", "short");
  const struct {
    int failing_call;  // open, size, what it is (the working copy only), read
    bool own_only;
    DefinitionsRead result;
    const char* text;
  } failures[] = {
      {1, false, DefinitionsRead::kNotOpened, "untouched"},
      {2, false, DefinitionsRead::kUnreadable, ""},
      {3, false, DefinitionsRead::kUnreadable, ""},
      {3, true, DefinitionsRead::kUnreadable, ""},
      {4, true, DefinitionsRead::kUnreadable, ""},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(testing::Message() << f.failing_call << " " << f.own_only);
    std::strcpy(text, "untouched");
    std::u16string why;
    winfiles::FailFileCall(f.failing_call);
    EXPECT_EQ(ReadDefinitionsFile(path.c_str(), text, sizeof text, f.own_only, &why), f.result);
    EXPECT_TRUE(winfiles::FileCallFailed());
    EXPECT_STREQ(text, f.text);
    EXPECT_EQ(why, path + u": Input/output error");
  }
}

}  // namespace
