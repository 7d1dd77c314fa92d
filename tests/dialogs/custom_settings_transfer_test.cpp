// Export and Import of the advanced definitions from the Custom Properties
// dialog.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/definitions_text.h"
#include "dialogs/paper_block.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_common_dialogs.h"
#include "tests/dialogs/custom_settings_fixture.h"
#include "tests/support/read_file_text.h"

namespace {

namespace fs = std::filesystem;

using testing_support::CustomSettingsTest;
using testing_support::DefaultValues;
using testing_support::DefinitionsText;
using testing_support::MixedValues;
using testing_support::PaperValues;
using testing_support::ReadFileText;

// The message for an Export before an OK, or after a change since that OK; tests compare whole
// texts, so wording changes must be made here too.
constexpr const char16_t* kNotCommitted =
    u"You cannot export until the Custom Properties settings have been set.\n\nPush the OK "
    u"button to close Custom Properties,\nthen re-open Custom Properties to export.";

// The Windows spelling of a scratch path, as a file dialog would hand it to the dialog code.
std::u16string Windows(const std::string& unix_path) {
  return winpath::FromUnix(unix_path);
}

// The ten values of block `block` of g_paper_blocks, in block order, so blocks can be compared
// with PaperValues from ValuesOf functions.
PaperValues BlockValues(int block) {
  PaperValues v{};
  ParsePaperBlock(g_paper_blocks[block], &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                  &v[8], &v[9]);
  return v;
}

// Each test starts with a working copy of MixedValues text and an empty "elsewhere" folder outside
// the definitions folder, which serves as the export target and the import source.
class TransferTest : public CustomSettingsTest {
 protected:
  TransferTest() {
    user.box_answer = IDYES;  // to the file dialog's "replace it?", and OK to any message
    folder.MakeFolder("elsewhere");
    // MixedValues differ per paper and section, so a DefaultValues or reordered import is told
    // apart from what was there.
    folder.Write("talvo7d.px_", DefinitionsText(MixedValues));
  }

  // OK in one opening, so that the next opening may export.
  void Commit() {
    // Export checks g_definitions_committed, so later openings depend on this being 1.
    EXPECT_EQ(Run([](DialogOnScreen& d) { EXPECT_TRUE(d.click(IDOK)); }), IDOK);
    ASSERT_EQ(g_definitions_committed, 1);
  }

  // Clicks a button that opens a file dialog answered with `answer`; the
  // messages it leads to.
  std::vector<std::u16string> ClickAnswering(DialogOnScreen& d, int button,
                                             std::optional<std::u16string> answer) {
    // Old boxes are cleared so only this click's messages count; the answer is queued for the next
    // file dialog, and nullopt stands for cancelling it.
    user.boxes.clear();
    user.files.push_back(std::move(answer));
    EXPECT_TRUE(d.click(button));
    std::vector<std::u16string> texts;
    for (const MessageBoxRequest& box : user.boxes) {
      // The overwrite prompt is answered by IDYES and is not an error; every other box must be an
      // error box owned by the dialog.
      if (box.caption == u"Confirm Save As") continue;
      EXPECT_EQ(box.caption, u"Custom Properties Error");
      EXPECT_EQ(box.type, MB_OK | MB_ICONERROR);
      EXPECT_EQ(box.owner, d.window());
      texts.push_back(box.text);
    }
    return texts;
  }

  std::string Elsewhere(const std::string& name) const { return folder / ("elsewhere/" + name); }
};

TEST_F(TransferTest, ExportNeedsSettingsConfirmedWithOkAndUnchangedSince) {
  Run([&](DialogOnScreen& d) {
    // Before any OK the export is refused before a file dialog opens, as the next check shows.
    EXPECT_EQ(ClickAnswering(d, kExportButton, Windows(Elsewhere("x.px_"))),
              std::vector<std::u16string>{kNotCommitted});
    EXPECT_TRUE(user.file_dialogs.empty());
    d.close();
  });

  Commit();
  const std::string confirmed = ReadFileText(WorkingCopy());
  // An earlier file of the same name makes the overwrite prompt appear; the export must replace
  // it.
  folder.Write("elsewhere/talvo7d.px_", "an older export");
  Run([&](DialogOnScreen& d) {
    // Whatever name is typed, the export is the definitions file.
    EXPECT_TRUE(ClickAnswering(d, kExportButton, Windows(Elsewhere("typed name.px_"))).empty());
    ASSERT_EQ(user.file_dialogs.size(), 1u);
    const FileDialogRequest& request = user.file_dialogs[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, u"Select Folder");
    EXPECT_EQ(request.initial_folder, u"c:\\");
    EXPECT_EQ(request.file_name, u"talvo7d.px_");
    EXPECT_EQ(request.default_extension, u"px_");
    // OFN_EXPLORER is masked out so the check holds whether or not it is set.
    EXPECT_EQ(request.flags & ~OFN_EXPLORER, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].first, u"Advanced Definitions (talvo7d.px_)");
    EXPECT_EQ(request.filters[0].second, u"*.px_");
    // Only the folder of the answer is used: the export lands as talvo7d.px_ with the confirmed
    // text, and the typed name is never created.
    EXPECT_EQ(ReadFileText(Elsewhere("talvo7d.px_")), confirmed);
    EXPECT_FALSE(fs::exists(Elsewhere("typed name.px_")));

    // A change since OK withdraws the confirmation.
    EXPECT_TRUE(d.choose(kGammaCombo, u"2.2"));
    EXPECT_EQ(ClickAnswering(d, kExportButton, Windows(Elsewhere("x.px_"))),
              std::vector<std::u16string>{kNotCommitted});
    d.close();
  });
  // Cancelling the file dialog ends the export without a word.
  Commit();
  Run([&](DialogOnScreen& d) {
    // nullopt cancels the file dialog, and no box may follow.
    EXPECT_TRUE(ClickAnswering(d, kExportButton, std::nullopt).empty());
    d.close();
  });
}

// Mend: the definitions folder is refused under every spelling that reaches
// it, not only under its own.
TEST_F(TransferTest, TheDefinitionsFolderIsRefusedHoweverItIsSpelt) {
  // A link inside elsewhere that leads back to the definitions folder, so a path through it
  // reaches that folder under another name.
  fs::create_directory_symlink(folder.path(), folder / "elsewhere/link");
  folder.MakeFolder("elsewhere/sub");
  Commit();
  const std::string before = ReadFileText(WorkingCopy());
  std::u16string upper = Windows(folder / "X.PX_");
  // Upper-casing the ASCII letters of the whole path (a-z minus 32 gives A-Z) checks that the
  // folder is recognised whatever the case.
  for (char16_t& c : upper) c = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
  // The working copy's own name, capitals, the Unix spelling passed as it is, a path climbing out
  // of sub with "..", and a path through the link.
  const std::u16string spellings[] = {
      Windows(folder / "talvo7d.px_"),
      upper,
      Utf16FromUtf8((folder / "y.px_").string()),
      Windows(folder / "elsewhere/sub/../../z.px_"),
      Windows(folder / "elsewhere/link/w.px_"),
  };
  for (const std::u16string& path : spellings) {
    SCOPED_TRACE(Utf8FromUtf16(path));
    Run([&](DialogOnScreen& d) {
      EXPECT_EQ(ClickAnswering(d, kExportButton, path),
                std::vector<std::u16string>{u"The selected folder cannot be used for export."});
      d.close();
    });
    // A fresh OK before each spelling, so every one meets an export that is otherwise allowed.
    Commit();
  }
  // No spelling may have touched the working copy or created a file in the definitions folder.
  EXPECT_EQ(ReadFileText(WorkingCopy()), before);
  for (const char* name : {"X.PX_", "y.px_", "z.px_", "w.px_"})
    EXPECT_FALSE(fs::exists(folder / name));
}

// Mend: an export that cannot be written is reported.
TEST_F(TransferTest, AnExportThatFailsIsReported) {
  Commit();
  Run([&](DialogOnScreen& d) {
    // A destination folder that does not exist makes the write fail.
    EXPECT_EQ(ClickAnswering(d, kExportButton, Windows(folder / "no such folder/x.px_")),
              std::vector<std::u16string>{
                  u"The definition file could not be exported to the selected folder."});
    // With the working copy gone there is nothing to copy: one error, and nothing appears in
    // elsewhere.
    fs::remove(WorkingCopy());
    EXPECT_EQ(ClickAnswering(d, kExportButton, Windows(Elsewhere("x.px_"))).size(), 1u);
    EXPECT_FALSE(fs::exists(Elsewhere("talvo7d.px_")));
    d.close();
  });
}

TEST_F(TransferTest, ImportRefusesWhatIsNotAnotherValidDefinitionsFile) {
  // Same-named copies in other folders, one copy under another name, one with a mismatched close
  // tag, and one padded past kDefinitionsTextSize.
  const std::string valid = DefinitionsText(DefaultValues);
  folder.Write("elsewhere/talvo7d.px_", valid);
  folder.Write("elsewhere/other.px_", valid);
  folder.MakeFolder("elsewhere/invalid");
  folder.Write("elsewhere/invalid/talvo7d.px_",
               testing_support::Replace(valid, "<gap>0</gap>", "<gap>0</Gap>"));
  folder.MakeFolder("elsewhere/long");
  folder.Write("elsewhere/long/talvo7d.px_", valid + std::string(kDefinitionsTextSize, ' '));
  const std::string working = ReadFileText(WorkingCopy());
  struct Case {
    std::u16string path;
    int failing_file_call;  // of the import's own: 7 open, 8 size, 9 read
    const char16_t* message;
  };
  // The working copy is refused under its own path and under a ".." path in capitals; wrong name,
  // bad contents and failed open or read each have their own message.
  const Case cases[] = {
      {Windows(WorkingCopy()), 0, u"You cannot import the selected file."},
      {Windows(folder / "elsewhere/../TALVO7D.PX_"), 0, u"You cannot import the selected file."},
      {Windows(Elsewhere("other.px_")), 0, u"You cannot import this kind of file."},
      {Windows(Elsewhere("invalid/talvo7d.px_")), 0,
       u"Contents of the selected file are incorrect."},
      {Windows(Elsewhere("long/talvo7d.px_")), 0, u"Contents of the selected file are incorrect."},
      {Windows(Elsewhere("talvo7d.px_")), 7, u"The selected file cannot be read."},
      {Windows(Elsewhere("talvo7d.px_")), 9, u"The selected file cannot be read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8FromUtf16(c.path));
    Run([&](DialogOnScreen& d) {
      // The blocks as they stand before the click, to show that a refused import leaves them
      // untouched.
      const std::string blocks(&g_paper_blocks[0][0], sizeof g_paper_blocks);
      user.boxes.clear();
      user.files.push_back(c.path);
      // Makes the numbered file call fail, as listed in the field's comment; 0 turns this off at
      // once so closing and the later checks run normally.
      winfiles::FailFileCall(c.failing_file_call);
      EXPECT_TRUE(d.click(kImportButton));
      winfiles::FailFileCall(0);
      ASSERT_EQ(user.boxes.size(), 1u);
      EXPECT_EQ(user.boxes[0].text, c.message);
      EXPECT_EQ(std::string(&g_paper_blocks[0][0], sizeof g_paper_blocks), blocks);
      d.close();
    });
    // A refused import must leave the working copy as it was.
    EXPECT_EQ(ReadFileText(WorkingCopy()), working);
  }
  // Every case opens the same kind of file dialog, so the first request is checked once.
  const FileDialogRequest& request = user.file_dialogs.at(0);
  EXPECT_FALSE(request.save);
  EXPECT_EQ(request.title, u"Select Advanced Definitions File to Import");
  EXPECT_EQ(request.initial_folder, u"c:\\");
  EXPECT_EQ(request.file_name, u"*.px_");
  EXPECT_EQ(request.flags & ~OFN_EXPLORER, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
}

TEST_F(TransferTest, AValidImportReplacesTheBlocksAndReloadsTheCurrentPaper) {
  // Paper 12 (photo black, index 3) at 720 dpi.
  Select(720.0f, 256);
  SetLong(kItemColor8Mode, 1);
  SetLong(kItemCartridgeOption, 1);
  SetLong(kItemPaperKindPhoto, 3);
  SetLong(kItemColorCorrectMode, 1);
  SetBoolean(kItemChangeColor, 1);
  // CRLF and swapped sections: an import in a non-canonical layout is accepted and kept word for
  // word as the working copy.
  testing_support::Layout layout;
  layout.line_end = "\r\n";
  layout.sections_swapped = true;
  // Blocks that all differ from each other and from the working copy's, so
  // that only the current paper's block gives what is shown.
  const auto imported_values = [](int paper, int section) {
    // Reversed paper and section, so paper 1 at 360 dpi gets MixedValues(21, 1), unlike both its
    // neighbours and the working copy's block.
    return MixedValues(22 - paper, 1 - section);
  };
  const std::string imported = DefinitionsText(imported_values, layout);
  // The capitalised file name must still be accepted as a definitions file.
  folder.Write("elsewhere/TALVO7D.PX_", imported);
  // The import runs both with and without a prior OK, and must not change the confirmation in
  // either case.
  for (const int committed : {0, 1}) {
    SCOPED_TRACE(committed);
    folder.Write("talvo7d.px_", DefinitionsText(MixedValues));
    Run([&](DialogOnScreen& d) {
      g_definitions_committed = committed;
      EXPECT_EQ(Control(d, kGammaCombo).text, u"1.5");  // from the items
      user.boxes.clear();
      user.files.push_back(Windows(Elsewhere("TALVO7D.PX_")));
      EXPECT_TRUE(d.click(kImportButton));
      EXPECT_TRUE(user.boxes.empty());
      for (int block = 0; block < kPaperBlockCount; ++block) {
        // Every block is replaced: block 23 is paper 12 at 720 dpi and holds imported_values(12,
        // 1).
        EXPECT_EQ(BlockValues(block), imported_values(block / 2 + 1, block % 2)) << block;
      }
      // Paper 12 at 720 dpi: gamma 1, bidirectional off, thickness 11.
      EXPECT_EQ(Control(d, kGammaCombo).text, u"1.8");
      EXPECT_EQ(Control(d, kBidirectionalCheck).check, 0);
      EXPECT_EQ(g_paper_config.paper_thickness, 11);
      // These come from the items, not from the blocks, and must not change on import.
      EXPECT_EQ(Control(d, kQualityCombo).text, u"Vivid");
      EXPECT_EQ(Control(d, kPaperTypeCombo).text, u"Drafting Film");
      EXPECT_EQ(Control(d, kApplyColorConversionCheck).check, 1);
      EXPECT_EQ(Dialog().m_nCartridge, 1);
      EXPECT_EQ(g_definitions_committed, committed);
      d.close();
    });
    // The working copy is the text taken in, as it was.
    EXPECT_EQ(ReadFileText(WorkingCopy()), imported);
  }
  // Cancel after an import keeps it, and the settings are not confirmed.
  EXPECT_EQ(g_definitions_committed, 0);
}

// An import while another program saves the working copy leaves the copy as
// that program leaves it; the imported settings wait for OK.
TEST_F(TransferTest, AnImportWithoutTheLockLeavesTheWorkingCopy) {
  folder.Write("elsewhere/talvo7d.px_", DefinitionsText(DefaultValues));
  // Another holder of the working copy's lock, so the import cannot take it.
  testing_support::HeldLock other(WorkingCopy());
  // Sleeps go to a hook that does nothing, so any waiting for the lock costs no real time.
  winsystem::OnSleep([](DWORD) {});
  Run([&](DialogOnScreen& d) {
    EXPECT_TRUE(ClickAnswering(d, kImportButton, Windows(Elsewhere("talvo7d.px_"))).empty());
    // The imported values are in memory even though the file could not be written.
    EXPECT_EQ(BlockValues(0), DefaultValues(1, 0));
    d.close();
  });
  EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText(MixedValues));
}

TEST_F(TransferTest, WhatWasExportedComesBackWhole) {
  Commit();
  Run([&](DialogOnScreen& d) {
    EXPECT_TRUE(ClickAnswering(d, kExportButton, Windows(Elsewhere("talvo7d.px_"))).empty());
    d.close();
  });
  const std::string exported = ReadFileText(Elsewhere("talvo7d.px_"));
  // Other settings for two papers, confirmed.
  Run([&](DialogOnScreen& d) {
    EXPECT_TRUE(d.choose(kGammaCombo, u"2.2"));
    EXPECT_TRUE(d.choose(kPaperTypeCombo, u"Light Matte"));
    EXPECT_TRUE(d.click(kBidirectionalCheck));
    EXPECT_TRUE(d.click(IDOK));
  });
  // The OK must have changed the working copy; otherwise the import below would prove nothing.
  ASSERT_NE(ReadFileText(WorkingCopy()), exported);
  Run([&](DialogOnScreen& d) {
    EXPECT_TRUE(ClickAnswering(d, kImportButton, Windows(Elsewhere("talvo7d.px_"))).empty());
    for (int block = 0; block < kPaperBlockCount; ++block) {
      const int paper = block / 2 + 1;
      // Paper tags are zero-padded to two digits, as in the file: paper01 to paper21.
      const std::string tag = std::string(paper < 10 ? "paper0" : "paper") + std::to_string(paper);
      PaperBlock as_exported = {};
      ASSERT_EQ(ExtractPaperBlock(exported, tag, block % 2 == 0 ? "dpi360" : "dpi720", as_exported),
                0);
      // Each block must equal what extraction gives from the exported text, byte for byte.
      EXPECT_STREQ(g_paper_blocks[block], as_exported) << block;
    }
    d.close();
  });
  EXPECT_EQ(ReadFileText(WorkingCopy()), exported);
}

}  // namespace
