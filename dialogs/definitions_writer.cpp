/*
 * Produces the definitions text and saves it to the working copy. MakeDefinitions assembles the
 * canonical layout in a string and copies it into g_definitions_text. The default writers fill it
 * from the paper default table, and RewriteDefinitions fills it from the paper blocks. Each save
 * holds the DefinitionsLock for the whole write. NotePaperBlocksRead records the values at the
 * opening, which the merge compares against to tell this dialog's changes from the file's.
 */
#include "dialogs/definitions_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/definitions_file.h"
#include "dialogs/definitions_state.h"
#include "dialogs/definitions_text.h"
#include "dialogs/paper_block.h"
#include "dialogs/paper_defaults.h"

namespace {

constexpr const char* kSectionTags[2] = {"dpi360", "dpi720"};

// Builds the canonical text in the definitions text, with the block text that
// `block_text(paper, section)` formats for each paper (1 to 21) of each
// section (0 for 360 dpi, 1 for 720 dpi). False when it does not fit.
template <typename BlockText>
bool MakeDefinitions(BlockText block_text) {
  std::string text = "<talvo>\n";
  char line[kLongestPaperBlockText + 16];
  for (int section = 0; section < 2; ++section) {
    text += "  <";
    text += kSectionTags[section];
    text += ">\n";
    for (int paper = 1; paper <= kPaperCount; ++paper) {
      std::snprintf(line, sizeof line, "    <paper%02d>\n", paper);
      text += line;
      text += "      ";
      text += block_text(paper, section);
      text += "\n";
      std::snprintf(line, sizeof line, "    </paper%02d>\n", paper);
      text += line;
    }
    text += "  </";
    text += kSectionTags[section];
    text += ">\n";
  }
  text += "</talvo>\n";
  // Even eleven-character values keep the text far below the buffer.
  if (text.size() >= kDefinitionsTextSize) return false;
  // Copies size + 1 bytes so the terminator comes along; the check above keeps that inside the
  // buffer.
  std::memcpy(g_definitions_text, text.c_str(), text.size() + 1);
  return true;
}

using BlockValues = int[kPaperValueCount];

void Parse(std::string_view block, BlockValues& v) {
  ParsePaperBlock(block, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
}

// The values of each paper block of the working copy as it is now take the
// place of those this dialog left unchanged. False when the copy is there
// and cannot be read, so that nothing may replace it.
bool TakeUnchangedValuesFromFile(std::u16string* why) {
  std::vector<char> text(kDefinitionsTextSize);
  // Only a copy that is there but was not opened or not read in full blocks the save. An absent,
  // too long or untrusted copy is simply replaced with this dialog's values.
  switch (ReadDefinitionsFile(g_definitions_path, text.data(), text.size(), true, why)) {
    case DefinitionsRead::kRead:
      break;
    case DefinitionsRead::kNotOpened:
    case DefinitionsRead::kUnreadable:
      return false;
    case DefinitionsRead::kAbsent:
    case DefinitionsRead::kTooLong:
    case DefinitionsRead::kNotTrusted:
      return true;
  }
  // After an Import (valid flag 0), or when the file fails validation, every value of the dialog
  // counts as changed and the blocks stay as they are.
  if (g_paper_values_read_valid == 0 || ValidateDefinitions(text.data()) == 0) return true;
  int ours[kPaperBlockCount][kPaperValueCount] = {};
  for (int block = 0; block < kPaperBlockCount; ++block) Parse(g_paper_blocks[block], ours[block]);
  ExtractPaperBlocks(text.data());
  for (int block = 0; block < kPaperBlockCount; ++block) {
    BlockValues values = {};
    Parse(g_paper_blocks[block], values);
    for (int i = 0; i < kPaperValueCount; ++i) {
      // A value the dialog changed wins, and any other value takes the file's. For example, read
      // 5, now 7 here and 9 in the file gives 7; read 1, still 1 here and 3 in the file gives 3.
      if (ours[block][i] != g_paper_values_read[block][i]) values[i] = ours[block][i];
    }
    FormatPaperBlock(g_paper_blocks[block], kPaperBlockSize, values[0], values[1], values[2],
                     values[3], values[4], values[5], values[6], values[7], values[8], values[9]);
  }
  return true;
}

std::string Format(const int (&values)[kPaperValueCount]) {
  char block[kLongestPaperBlockText + 1];
  FormatPaperBlock(block, sizeof block, values[0], values[1], values[2], values[3], values[4],
                   values[5], values[6], values[7], values[8], values[9]);
  return block;
}

}  // namespace

void MakeDefaultDefinitions() {
  MakeDefinitions([](int paper, int section) {
    // Section 0 takes rows 0 to 20 and section 1 rows 32 to 52: paper 21 at 720 dpi is row 32 + 21
    // - 1 = 52.
    const int* row = PaperDefaultRow(32 * section + paper - 1);
    int values[kPaperValueCount];
    std::memcpy(values, row, sizeof values);
    return Format(values);
  });
}

bool WriteWorkingCopy(const char* text, std::size_t length, bool replace_existing) {
  if (g_definitions_path[0] == 0) return false;
  // The lock lives until the return, so the write happens under it; when it is not held, nothing
  // is written.
  const DefinitionsLock lock(g_definitions_path);
  return lock.held() &&
         WriteDefinitionsFile(g_definitions_path, text, length, replace_existing, nullptr);
}

bool WriteDefaultDefinitions(bool replace_existing) {
  MakeDefaultDefinitions();
  return WriteWorkingCopy(g_definitions_text, std::strlen(g_definitions_text), replace_existing);
}

void NotePaperBlocksRead() {
  for (int block = 0; block < kPaperBlockCount; ++block) {
    // Zeroing first makes any value Parse leaves unset count as 0, not what an earlier run left.
    std::fill(std::begin(g_paper_values_read[block]), std::end(g_paper_values_read[block]), 0);
    Parse(g_paper_blocks[block], g_paper_values_read[block]);
  }
  g_paper_values_read_valid = 1;
}

bool RewriteDefinitions(std::u16string* why) {
  // With no path, the cause is the problem recorded when the path was set. With a path, it is the
  // lock's problem, replaced by whatever the read or the write reports.
  std::u16string cause = g_definitions_problem;
  bool written = false;
  if (g_definitions_path[0] != 0) {
    const DefinitionsLock lock(g_definitions_path);
    cause = lock.problem();
    written = lock.held() && TakeUnchangedValuesFromFile(&cause);
    if (written) {
      // values is shared by all 42 lambda calls, so a value a block lacks keeps what the previous
      // block had.
      int values[kPaperValueCount] = {};
      written = MakeDefinitions([&values](int paper, int section) {
        Parse(g_paper_blocks[2 * (paper - 1) + section], values);
        return Format(values);
      });
      if (!written) cause = std::u16string(g_definitions_path) + u": too long";
      written = written && WriteDefinitionsFile(g_definitions_path, g_definitions_text,
                                                std::strlen(g_definitions_text), true, &cause);
    }
  }
  if (!written && why != nullptr) *why = cause;
  return written;
}
