/*
 * Maps a paper of a cartridge's list at a resolution to its default-table slot and to its block
 * buffer in g_paper_blocks. It loads or stores the block's ten values through the paper-block
 * parser and formatter.
 */
#include "dialogs/paper_slots.h"

#include <cstring>

#include "dialogs/definitions_state.h"
#include "dialogs/paper_block.h"

int PaperSlotNumber(int list_index, float resolution, int photo) {
  if (!IsPaperListIndex(photo, list_index)) return -1;
  // Resolutions are compared exactly: only 720.0f adds 32, and any other value gets no offset.
  // Example: photo list index 2 at 720 gives 2 + 8 + 32 = 42.
  return list_index + (photo != 0 ? kMattePaperCount : 0) + (resolution == 720.0f ? 32 : 0);
}

char* PaperBlockBuffer(float resolution, int photo, int list_index) {
  if (!IsPaperListIndex(photo, list_index)) return nullptr;
  const int paper = PaperNumber(photo, list_index);
  // Example: photo list index 0 is paper 9, whose blocks are 16 at 360 dpi and 17 at 720 dpi; any
  // other resolution has no block.
  if (resolution == 360.0f) return g_paper_blocks[2 * (paper - 1)];
  if (resolution == 720.0f) return g_paper_blocks[2 * (paper - 1) + 1];
  return nullptr;
}

int LoadPaperBlock(int list_index, float resolution, int photo, int* gamma, int* bothway,
                   int* inkdensity, int* delaytime, int* feedoffset, int* vacuum, int* adjustmode,
                   int* paperthick, int* gap, int* roller) {
  const char* block = PaperBlockBuffer(resolution, photo, list_index);
  if (block == nullptr) return 0;
  return ParsePaperBlock(block, gamma, bothway, inkdensity, delaytime, feedoffset, vacuum,
                         adjustmode, paperthick, gap, roller);
}

void StorePaperBlock(int list_index, float resolution, int photo, int gamma, int bothway,
                     int inkdensity, int delaytime, int feedoffset, int vacuum, int adjustmode,
                     int paperthick, int gap, int roller) {
  char* block = PaperBlockBuffer(resolution, photo, list_index);
  if (block == nullptr) return;
  char text[1024];
  FormatPaperBlock(text, sizeof text, gamma, bothway, inkdensity, delaytime, feedoffset, vacuum,
                   adjustmode, paperthick, gap, roller);
  // Copies the terminator too; the formatted text is at most kLongestPaperBlockText characters
  // long.
  std::memcpy(block, text, std::strlen(text) + 1);
}
