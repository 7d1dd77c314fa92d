#include "dialogs/definitions_writer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/definitions_file.h"
#include "dialogs/definitions_state.h"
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
  std::memcpy(g_definitions_text, text.c_str(), text.size() + 1);
  return true;
}

bool WriteDefinitionsText() {
  return WriteDefinitionsFile(g_definitions_path, g_definitions_text,
                              std::strlen(g_definitions_text));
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
    const int* row = PaperDefaultRow(32 * section + paper - 1);
    int values[kPaperValueCount];
    std::memcpy(values, row, sizeof values);
    return Format(values);
  });
}

bool WriteDefaultDefinitions() {
  MakeDefaultDefinitions();
  return WriteDefinitionsText();
}

bool RewriteDefinitions() {
  int values[kPaperValueCount] = {};
  const bool made = MakeDefinitions([&values](int paper, int section) {
    ParsePaperBlock(g_paper_blocks[2 * (paper - 1) + section], &values[0], &values[1], &values[2],
                    &values[3], &values[4], &values[5], &values[6], &values[7], &values[8],
                    &values[9]);
    return Format(values);
  });
  return made && WriteDefinitionsText();
}
