// The paper block: one paper's ten adjustments at one resolution, written as
// ten elements in a fixed order, e.g. "<gamma>1</gamma><bothway>1</bothway>...".
#pragma once

#include <cstddef>
#include <string_view>

// The ten values in block order.
enum PaperValue {
  kGammaValue,
  kBothwayValue,
  kInkDensityValue,
  kDelayTimeValue,
  kFeedOffsetValue,
  kVacuumValue,
  kAdjustModeValue,
  kPaperThickValue,
  kGapValue,
  kRollerValue,
  kPaperValueCount
};

// The longest block text FormatPaperBlock writes (every value eleven
// characters long), without its terminator.
inline constexpr std::size_t kLongestPaperBlockText = 312;

// The papers of the two cartridges' lists: the matte-black list's 8, and the
// photo-black list's 13, whose first eight are the matte-black papers.
inline constexpr int kMattePaperCount = 8;
inline constexpr int kPhotoPaperCount = 13;

inline bool IsPaperListIndex(int photo, int list_index) {
  return list_index >= 0 && list_index < (photo != 0 ? kPhotoPaperCount : kMattePaperCount);
}

// The paper number of a list index: 1 to 8 on the matte-black list, 9 to 21
// for the photo-black list's own papers.
inline int PaperNumber(int photo, int list_index) {
  return list_index + 1 + (photo != 0 ? kMattePaperCount : 0);
}

// A value text read as atoi does (leading white space, a sign, the digits up
// to the first other character; 0 without digits), saturated to 32 bits.
int ParsePaperValueText(std::string_view text);

// Reads the ten values of the paper's element in a section. 1 when the paper
// and all ten value elements are there, else 0 (also for a list index outside
// its list); outputs after a missing one keep what they held.
int CheckPaperBlock(std::string_view section, int photo, int list_index, int* gamma, int* bothway,
                    int* inkdensity, int* delaytime, int* feedoffset, int* vacuum, int* adjustmode,
                    int* paperthick, int* gap, int* roller);

// Reads the ten values of a block. 1 when all ten were read; at the first
// missing element 0, and that output and the later ones keep what they held.
int ParsePaperBlock(std::string_view block, int* gamma, int* bothway, int* inkdensity,
                    int* delaytime, int* feedoffset, int* vacuum, int* adjustmode, int* paperthick,
                    int* gap, int* roller);

// Writes the block text of ten values, cut to fit `size` (room for
// kLongestPaperBlockText bytes and a terminator always suffices).
void FormatPaperBlock(char* destination, std::size_t size, int gamma, int bothway, int inkdensity,
                      int delaytime, int feedoffset, int vacuum, int adjustmode, int paperthick,
                      int gap, int roller);
