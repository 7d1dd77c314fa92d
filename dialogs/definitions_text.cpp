/*
 * Checks and takes apart the definitions text with the tag scanner. ValidateDefinitions requires
 * the root, and in each resolution section every paper of both black-ink lists must yield all ten
 * values. ExtractPaperBlock and ExtractPaperBlocks copy raw paper content into the blocks. A
 * section is bounded by a smaller limit when validating than when extracting.
 */
#include "dialogs/definitions_text.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/paper_block.h"
#include "dialogs/tag_scan.h"

namespace {

// Content limits: a section while validating and while extracting; a formed
// tag. Longer content counts as missing.
constexpr std::size_t kValidatedSectionSize = 8192;
constexpr std::size_t kExtractedSectionSize = 43008;
constexpr std::size_t kFormedTagSize = 100;

bool SectionComplete(std::string_view text, std::string_view open, std::string_view close) {
  const auto section = FindTagContent(text, open, close, kValidatedSectionSize);
  if (!section) return false;
  bool complete = true;
  // Both lists are checked, matte (photo 0) then photo (photo 1). The &= keeps every paper checked
  // after a first failure, and values is only scratch.
  for (int photo = 0; photo <= 1; ++photo) {
    const int papers = photo != 0 ? kPhotoPaperCount : kMattePaperCount;
    for (int index = 0; index < papers; ++index) {
      int values[kPaperValueCount];
      complete &= CheckPaperBlock(*section, photo, index, &values[0], &values[1], &values[2],
                                  &values[3], &values[4], &values[5], &values[6], &values[7],
                                  &values[8], &values[9]) == 1;
    }
  }
  return complete;
}

}  // namespace

int ValidateDefinitions(std::string_view text) {
  bool valid = FindTag(text, "<talvo>", "</talvo>").has_value();
  valid &= SectionComplete(text, "<dpi360>", "</dpi360>");
  valid &= SectionComplete(text, "<dpi720>", "</dpi720>");
  return valid ? 1 : 0;
}

int ExtractPaperBlock(std::string_view text, std::string_view paper_tag,
                      std::string_view section_tag, PaperBlock& block) {
  // The closing tag adds three characters to the name, so a name of 97 or more characters, whose
  // closing tag would reach 100, is refused.
  if (paper_tag.size() + 3 >= kFormedTagSize || section_tag.size() + 3 >= kFormedTagSize) {
    return -1;
  }
  const std::string section_open = "<" + std::string(section_tag) + ">";
  const std::string section_close = "</" + std::string(section_tag) + ">";
  const auto section = FindTagContent(text, section_open, section_close, kExtractedSectionSize);
  if (!section) return -1;
  const std::string paper_open = "<" + std::string(paper_tag) + ">";
  const std::string paper_close = "</" + std::string(paper_tag) + ">";
  return CopyTagContent(*section, paper_open, paper_close, 0, nullptr, nullptr, block,
                        sizeof block);
}

void ExtractPaperBlocks(std::string_view text) {
  // Paper 1 gives the tag paper01 and fills blocks 0 and 1; paper 21 fills blocks 40 and 41.
  // Return values are ignored, so a missing paper leaves its block as it was.
  for (int paper = 1; paper <= kPaperCount; ++paper) {
    char tag[16];
    std::snprintf(tag, sizeof tag, "paper%02d", paper);
    ExtractPaperBlock(text, tag, "dpi360", g_paper_blocks[2 * (paper - 1)]);
    ExtractPaperBlock(text, tag, "dpi720", g_paper_blocks[2 * (paper - 1) + 1]);
  }
}
