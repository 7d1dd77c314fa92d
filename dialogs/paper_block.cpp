/*
 * Reads and writes the ten-value paper blocks. CheckPaperBlock first finds a paper's "<paperNN>"
 * element in a larger section. Then, like ParsePaperBlock on a bare block, it hands the content to
 * ReadPaperValues, which looks up each value element in PaperValue order with FindTagContent and
 * converts its text with ParsePaperValueText. FormatPaperBlock writes the same elements back in
 * that order.
 */
#include "dialogs/paper_block.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "dialogs/tag_scan.h"

namespace {

// Content limits of one paper element and of one value text; longer content
// counts as missing.
constexpr std::size_t kPaperContentSize = 1024;
// The limits are strict: content of exactly 100 characters is already refused, as is a paper
// element with 1024.
constexpr std::size_t kValueTextSize = 100;

// Indexed by PaperValue, in step with kCloseTags and with the order of the output pointers.
constexpr std::string_view kOpenTags[kPaperValueCount] = {
    "<gamma>",  "<bothway>",    "<inkdensity>", "<delaytime>", "<feedoffset>",
    "<vacuum>", "<adjustmode>", "<paperthick>", "<gap>",       "<roller>"};
constexpr std::string_view kCloseTags[kPaperValueCount] = {
    "</gamma>",  "</bothway>",    "</inkdensity>", "</delaytime>", "</feedoffset>",
    "</vacuum>", "</adjustmode>", "</paperthick>", "</gap>",       "</roller>"};

bool IsSpace(char c) {
  // Space and the control characters from tab through carriage return, as isspace gives in the C
  // locale.
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads the value elements in block order into `out` until one is missing.
int ReadPaperValues(std::string_view paper, int* const (&out)[kPaperValueCount]) {
  for (int i = 0; i < kPaperValueCount; ++i) {
    const auto value = FindTagContent(paper, kOpenTags[i], kCloseTags[i], kValueTextSize);
    // Outputs before the missing element are already written; this one and the later ones are left
    // alone.
    if (!value) return 0;
    *out[i] = ParsePaperValueText(*value);
  }
  return 1;
}

}  // namespace

int ParsePaperValueText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // A negative number may reach 2147483648 so that negating it gives INT_MIN: "-99999999999" gives
  // -2147483648, and "+3000000000" gives 2147483647.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
  std::int64_t magnitude = 0;
  // Stops at the first non-digit: "12ab" gives 12, and "ab" gives 0.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = std::min<std::int64_t>(magnitude * 10 + (text[i] - '0'), limit);
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

int CheckPaperBlock(std::string_view section, int photo, int list_index, int* gamma, int* bothway,
                    int* inkdensity, int* delaytime, int* feedoffset, int* vacuum, int* adjustmode,
                    int* paperthick, int* gap, int* roller) {
  // An index outside the cartridge's list fails before any output is written.
  if (!IsPaperListIndex(photo, list_index)) return 0;
  char open[16];
  char close[16];
  const int paper = PaperNumber(photo, list_index);
  // Paper numbers get two digits: paper 9 gives "<paper09>", paper 21 gives "<paper21>".
  std::snprintf(open, sizeof open, "<paper%02d>", paper);
  std::snprintf(close, sizeof close, "</paper%02d>", paper);
  const auto content = FindTagContent(section, open, close, kPaperContentSize);
  // A missing paper element, or one with 1024 or more characters of content, gives 0 with no
  // output written.
  if (!content) return 0;
  return ReadPaperValues(*content, {gamma, bothway, inkdensity, delaytime, feedoffset, vacuum,
                                    adjustmode, paperthick, gap, roller});
}

int ParsePaperBlock(std::string_view block, int* gamma, int* bothway, int* inkdensity,
                    int* delaytime, int* feedoffset, int* vacuum, int* adjustmode, int* paperthick,
                    int* gap, int* roller) {
  return ReadPaperValues(block, {gamma, bothway, inkdensity, delaytime, feedoffset, vacuum,
                                 adjustmode, paperthick, gap, roller});
}

void FormatPaperBlock(char* destination, std::size_t size, int gamma, int bothway, int inkdensity,
                      int delaytime, int feedoffset, int vacuum, int adjustmode, int paperthick,
                      int gap, int roller) {
  // Nothing is written without a buffer of at least one byte.
  if (destination == nullptr || size == 0) return;
  // snprintf cuts the text to size - 1 characters and always terminates it.
  std::snprintf(destination, size,
                "<gamma>%d</gamma><bothway>%d</bothway><inkdensity>%d</inkdensity>"
                "<delaytime>%d</delaytime><feedoffset>%d</feedoffset><vacuum>%d</vacuum>"
                "<adjustmode>%d</adjustmode><paperthick>%d</paperthick><gap>%d</gap>"
                "<roller>%d</roller>",
                gamma, bothway, inkdensity, delaytime, feedoffset, vacuum, adjustmode, paperthick,
                gap, roller);
}
