// Feeds arbitrary bytes to the readers of the advanced-definitions text: the
// validation, the extraction of every paper block and the parse of a block.
// Beyond finding crashes and undefined behaviour it checks that a text the
// validation accepts yields all 42 blocks with all ten values, and that a
// parsed block formats and parses back to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "dialogs/definitions_state.h"
#include "dialogs/definitions_text.h"
#include "dialogs/paper_block.h"

namespace {

using Values = int[kPaperValueCount];

int Parse(std::string_view block, Values& v) {
  return ParsePaperBlock(block, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                         &v[9]);
}

void CheckRoundTrip(const Values& values) {
  char text[kLongestPaperBlockText + 1];
  FormatPaperBlock(text, sizeof text, values[0], values[1], values[2], values[3], values[4],
                   values[5], values[6], values[7], values[8], values[9]);
  Values again = {};
  if (Parse(text, again) != 1) __builtin_trap();
  for (int i = 0; i < kPaperValueCount; ++i) {
    if (again[i] != values[i]) __builtin_trap();
  }
}

PaperBlock block;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The readers see a NUL-terminated text, as a file read into memory is.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string_view text(bytes.c_str());

  const int valid = ValidateDefinitions(text);
  for (int paper = 1; paper <= kPaperCount; ++paper) {
    char tag[16];
    std::snprintf(tag, sizeof tag, "paper%02d", paper);
    for (const char* section : {"dpi360", "dpi720"}) {
      block[0] = 0;
      const int extracted = ExtractPaperBlock(text, tag, section, block);
      Values values = {};
      const int parsed = extracted == 0 ? Parse(block, values) : 0;
      if (valid == 1 && parsed != 1) __builtin_trap();
      if (parsed == 1) CheckRoundTrip(values);
    }
  }

  Values values = {};
  if (Parse(text, values) == 1) CheckRoundTrip(values);
  return 0;
}
