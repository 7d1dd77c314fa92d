// The copies spool: when a page goes to a port in several copies, the
// printer-output module's stream of the first copy is also written to the
// file "talvo.cpy" beside the output, cut into chunks (one per raster row,
// the job's opening and its closing each one more), and each further copy
// is replayed from it chunk by chunk. Process-wide: one page in output at a
// time.
#pragma once

#include <cstdint>
#include <string>

#include "platform/windows/win_types.h"

struct Copies_Spool_State {
  HANDLE file = nullptr;           // open (read and write) while the first copy is spooled
  std::int64_t* chunks = nullptr;  // each chunk's byte count, from the host allocator
  int chunk_count = 0;             // entries of the table
  int chunk = 0;                   // the chunk being written
  std::int64_t largest = 0;
  std::int64_t chunk_offset = 0;  // where the current chunk begins in the file
  bool write_failed = false;      // the file refused bytes
};
extern Copies_Spool_State g_copies_spool;

// The parts of an output name: folder (its drive and all up to its last
// separator) and file name (the rest; empty for a port).
struct Output_Name_Parts {
  std::u16string folder;
  std::u16string file_name;
};
Output_Name_Parts SplitOutputName(const std::u16string& name);

// The spool file beside the output: its folder followed by "talvo.cpy", or
// the bare name when the output has none.
std::u16string SpoolPathFor(const Output_Name_Parts& output);

// Creates the spool file anew and a chunk table for a page of `rows` rows
// (room for every chunk the page can have). The file is a new one of its
// own: the spool of an earlier plot is removed first, and a link at the name
// (in a port folder others may write) is refused, never followed. False,
// with nothing left open or allocated, when either cannot be had;
// `file_problem` then names the file and says what is wrong with it, or is
// empty when memory ran out.
bool StartSpool(const std::u16string& path, int rows, std::u16string& file_problem);
// Appends the module's bytes to the spool file (when open) and counts them
// in the current chunk (when the table exists).
void SpoolBytes(const unsigned char* bytes, int count);
// Ends the current chunk; the next begins where it ended.
void CloseChunk();
// Hands the spool file over to the replay, which reads the copies back
// through it and closes it; null when none is open. The chunk table stays.
HANDLE TakeSpoolFile();
// Closes the file and frees the chunk table.
void ResetSpool();
