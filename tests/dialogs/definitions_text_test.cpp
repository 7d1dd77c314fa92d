/*
 * Checks ValidateDefinitions, ExtractPaperBlocks and ExtractPaperBlock on texts that the fixture
 * builds from chosen values and layouts. It covers layouts that must be accepted, a long list of
 * texts that must be refused, value texts taken as they stand, which of two duplicate paper
 * elements counts, and extractions that find nothing. ExpectBlocksHold runs the full extraction
 * into g_paper_blocks, then parses each block and compares it with the values expected for its
 * paper and section.
 */
#include "dialogs/definitions_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialogs/paper_block.h"
#include "tests/dialogs/definitions_fixture.h"

namespace {

using testing_support::BlockText;
using testing_support::DefinitionsText;
using testing_support::Layout;
using testing_support::MixedValues;
using testing_support::PaperValues;
using testing_support::Replace;

class DefinitionsTextTest : public testing_support::DefinitionsTest {
 protected:
  // The values every block holds after extracting all 42 from `text`.
  static void ExpectBlocksHold(const std::string& text, const testing_support::ValuesOf& values) {
    ExtractPaperBlocks(text);
    for (int block = 0; block < kPaperBlockCount; ++block) {
      PaperValues v;
      // Filling with -999 makes any value that ParsePaperBlock leaves unwritten show up as a
      // mismatch.
      v.fill(-999);
      EXPECT_EQ(ParsePaperBlock(g_paper_blocks[block], &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                                &v[6], &v[7], &v[8], &v[9]),
                1)
          << "block " << block;
      // Block index maps to paper block/2+1 and section block%2, so block 5 is paper 3 at 720 dpi.
      EXPECT_EQ(v, values(block / 2 + 1, block % 2)) << "block " << block;
    }
  }
};

// The text with the first `element` after the anchors, found one after the
// other, taken out.
std::string Without(const std::string& text, std::initializer_list<std::string> anchors,
                    const std::string& element) {
  // Each anchor is searched from where the previous one was found, so {"<dpi720>"} followed by
  // "</paper05>" removes only the 720 dpi section's close tag, not the 360 dpi one.
  std::size_t at = 0;
  for (const std::string& anchor : anchors) {
    at = text.find(anchor, at);
    if (at == std::string::npos) break;
  }
  if (at != std::string::npos) at = text.find(element, at);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << element << " in the text";
    return text;
  }
  return std::string(text).erase(at, element.size());
}

TEST_F(DefinitionsTextTest, ValidLayoutsAreValidAndReadTheSameValues) {
  // Each layout departs from the canonical one in one way: CRLF line ends, the 720 dpi section
  // first, sections after the root's close, or tabs with a comment and stray text before every
  // paper element.
  const Layout crlf{.line_end = "\r\n"};
  const Layout swapped{.sections_swapped = true};
  const Layout outside{.sections_outside_root = true};
  const Layout loose{.indent = "\t", .between = "<!-- a note --> text "};
  for (const Layout& layout : {Layout{}, crlf, swapped, outside, loose}) {
    const std::string text = DefinitionsText(MixedValues, layout);
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_EQ(ValidateDefinitions(text), 1);
    ExpectBlocksHold(text, MixedValues);
  }
}

TEST_F(DefinitionsTextTest, InvalidTexts) {
  const std::string good = DefinitionsText(MixedValues);
  struct Case {
    std::string name;
    std::string text;
  };
  std::vector<Case> cases = {
      {"empty", ""},
      {"root only", "<talvo>\n</talvo>\n"},
      {"no root close", Replace(good, "</talvo>", "")},
      {"root close before its open", "</talvo>" + Replace(good, "</talvo>", "")},
      {"no 360 dpi section", Replace(Replace(good, "<dpi360>", ""), "</dpi360>", "")},
      {"no 720 dpi close tag", Replace(good, "</dpi720>", "")},
      {"paper05 without its close tag in dpi720", Without(good, {"<dpi720>"}, "</paper05>")},
      // The last paper of each cartridge's list.
      {"paper08 without its close tag in dpi360", Without(good, {"<dpi360>"}, "</paper08>")},
      {"paper21 without its close tag in dpi720", Without(good, {"<dpi720>"}, "</paper21>")},
      {"a capital Gap", Replace(good, "<gap>4</gap>", "<Gap>4</Gap>")},
      {"a section too long for the layout",
       DefinitionsText(MixedValues, Layout{.between = std::string(400, ' ')})},
      {"a paper element too long for the layout",
       Replace(good, "<paper07>", "<paper07>" + std::string(1024, ' '))},
      {"a value text too long for the layout",
       Replace(good, "<gamma>", "<gamma>" + std::string(99, ' '))},
  };
  // Every one of the ten values, missing in either section.
  for (const char* section : {"<dpi360>", "<dpi720>"}) {
    // Everything from paper13 in the chosen section to the end of the text; the first match of
    // each tag in it is paper13's own.
    const std::string paper13 = good.substr(good.find("<paper13>", good.find(section)));
    for (const char* tag : testing_support::kValueTags) {
      const std::size_t open = paper13.find(std::string("<") + tag + ">");
      const std::size_t close = paper13.find(std::string("</") + tag + ">");
      // The length runs to the end of the close tag, which is strlen(tag)+3 characters long, as
      // "</gap>" is 3+3.
      const std::string element = paper13.substr(open, close + std::strlen(tag) + 3 - open);
      cases.push_back({std::string(section) + " paper13 without " + tag,
                       Without(good, {section, "<paper13>"}, element)});
    }
  }
  for (const Case& c : cases) {
    EXPECT_EQ(ValidateDefinitions(c.text), 0) << c.name;
  }
}

TEST_F(DefinitionsTextTest, ValueTextsAreNotExamined) {
  const struct {
    const char* gap;
    int value;
  } cases[] = {{"", 0}, {"abc", 0}, {" -3", -3}, {"7x", 7}};
  for (const auto& c : cases) {
    // The first "<gap>2</gap>" belongs to paper01 at 360 dpi, whose MixedValues gap is (1+1)%5 =
    // 2, so it lands in block 0.
    const std::string text = Replace(DefinitionsText(MixedValues), "<gap>2</gap>",
                                     std::string("<gap>") + c.gap + "</gap>");
    EXPECT_EQ(ValidateDefinitions(text), 1) << c.gap;
    ExtractPaperBlocks(text);
    PaperValues v;
    ASSERT_EQ(ParsePaperBlock(g_paper_blocks[0], &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                              &v[7], &v[8], &v[9]),
              1);
    EXPECT_EQ(v[kGapValue], c.value) << c.gap;
  }
}

TEST_F(DefinitionsTextTest, TheFirstOfTwoPaperElementsCounts) {
  const std::string good = DefinitionsText(MixedValues);
  const std::string complete =
      "<paper02>" + BlockText({2, 2, 2, 2, 2, 2, 2, 2, 2, 2}) + "</paper02>";
  const std::string incomplete = "<paper02><gamma>1</gamma></paper02>";

  // A complete paper02 placed before both the incomplete one and the regular one must be the one
  // that is validated and extracted.
  const std::string first_complete =
      Replace(good, "<paper01>", complete + incomplete + "<paper01>");
  EXPECT_EQ(ValidateDefinitions(first_complete), 1);
  PaperBlock block = "untouched";
  ASSERT_EQ(ExtractPaperBlock(first_complete, "paper02", "dpi360", block), 0);
  EXPECT_EQ(std::string(block), BlockText({2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));

  // With the incomplete element first, the text is refused even though a complete paper02 follows.
  const std::string first_incomplete = Replace(good, "<paper01>", incomplete + "<paper01>");
  EXPECT_EQ(ValidateDefinitions(first_incomplete), 0);
}

TEST_F(DefinitionsTextTest, ExtractionThatFindsNothingLeavesTheBlock) {
  const std::string good = DefinitionsText(MixedValues);
  PaperBlock block = "untouched";
  // A 97-character tag name and a section padded by 43,008 spaces are past the limits; 96
  // characters and 30,000 spaces still fit, as the end of the test shows.
  const std::string long_name(97, 'p');
  const std::string long_section = Replace(good, "<dpi360>", "<dpi360>" + std::string(43008, ' '));
  const struct {
    const char* name;
    std::string text;
    std::string paper;
    std::string section;
  } cases[] = {
      {"no such paper", good, "paper22", "dpi360"},
      {"no such section", good, "paper01", "dpi300"},
      {"a paper tag too long",
       Replace(good, "<paper01>", "<" + long_name + ">x</" + long_name + ">"), long_name, "dpi360"},
      {"a section too long", long_section, "paper01", "dpi360"},
  };
  for (const auto& c : cases) {
    // -1 means nothing was extracted, and the output block must keep its old text.
    EXPECT_EQ(ExtractPaperBlock(c.text, c.paper, c.section, block), -1) << c.name;
    EXPECT_STREQ(block, "untouched") << c.name;
  }
  // The longest tag name and section that still fit.
  const std::string fitting(96, 'p');
  EXPECT_EQ(ExtractPaperBlock("<dpi360><" + fitting + ">x</" + fitting + "></dpi360>", fitting,
                              "dpi360", block),
            0);
  EXPECT_STREQ(block, "x");
  EXPECT_EQ(ExtractPaperBlock(Replace(good, "<dpi360>", "<dpi360>" + std::string(30000, ' ')),
                              "paper01", "dpi360", block),
            0);
}

}  // namespace
