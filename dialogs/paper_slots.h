// Which paper block and which row of the paper default table belong to a
// paper of a cartridge's list at a resolution. Only 360 and 720 dpi and the
// list indexes of the two lists have a block.
#pragma once

// 0 to 7 on the matte-black list, 8 to 20 on the photo-black list (the list
// index + 8), plus 32 at 720 dpi; -1 for an index outside its list.
int PaperSlotNumber(int list_index, float resolution, int photo);

// The paper's block: 2 x (its slot without the 32) at 360 dpi, the next one
// at 720 dpi. Null when there is none.
char* PaperBlockBuffer(float resolution, int photo, int list_index);

// Parses the paper's block into the ten values; 0 without a block (nothing
// is read) or when the block lacks an element.
int LoadPaperBlock(int list_index, float resolution, int photo, int* gamma, int* bothway,
                   int* inkdensity, int* delaytime, int* feedoffset, int* vacuum, int* adjustmode,
                   int* paperthick, int* gap, int* roller);

// Replaces the paper's block with the block text of the ten values; without a
// block nothing is stored.
void StorePaperBlock(int list_index, float resolution, int photo, int gamma, int bothway,
                     int inkdensity, int delaytime, int feedoffset, int vacuum, int adjustmode,
                     int paperthick, int gap, int roller);
