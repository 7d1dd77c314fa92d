// The advanced definitions while the Custom Properties dialog runs: where the
// working copy lives, its text, and the per-paper adjustments of both
// resolutions as paper blocks. One dialog at a time per process.
#pragma once

#include <cstddef>
#include <string_view>

#include "dialogs/paper_block.h"
#include "platform/windows/win_types.h"

inline constexpr const WCHAR* kDefinitionsFileName = u"talvo7d.px_";

inline constexpr std::size_t kDefinitionsPathSize = 1024;
inline constexpr std::size_t kDefinitionsTextSize = 34816;

// 21 papers at 360 and 720 dpi, alternating: block 0 is paper 1 at 360 dpi,
// block 1 paper 1 at 720 dpi, block 41 paper 21 at 720 dpi.
inline constexpr int kPaperCount = 21;
inline constexpr int kPaperBlockCount = 2 * kPaperCount;
inline constexpr std::size_t kPaperBlockSize = 8192;
using PaperBlock = char[kPaperBlockSize];

// The adjustments the Paper Config dialog edits, for the current paper at the
// current resolution.
struct PaperConfigValues {
  int cut_method;
  int feed_offset;
  int ink_density;
  int drying_time;
  int paper_thickness;
  int suction;
  int platen_gap;
  int eject_roller;
};

// The working copy of the definitions file, and its folder.
extern WCHAR g_definitions_path[kDefinitionsPathSize];
extern WCHAR g_definitions_folder[kDefinitionsPathSize];
// Why the working copy cannot be saved, naming the file or folder at fault:
// there is no path (it is empty then), or the opening found a copy it could
// not read.
extern WCHAR g_definitions_problem[kDefinitionsPathSize];
// Puts `why` into g_definitions_problem, cut to fit.
void SetDefinitionsProblem(std::u16string_view why);
// The file's text, NUL-terminated.
extern char g_definitions_text[kDefinitionsTextSize];
// 1 when the text read at the opening passed ValidateDefinitions.
extern int g_definitions_valid;
extern PaperBlock g_paper_blocks[kPaperBlockCount];
extern PaperConfigValues g_paper_config;
// The current paper's row of the paper default table.
extern int g_slot_number;
// 1 while the working copy holds the settings the user confirmed with OK
// (the only settings that may be exported); 0 when the plug-in is loaded.
// It outlives the dialog.
extern int g_definitions_committed;
inline constexpr int kDefinitionsNotCommitted = 0;
inline constexpr int kDefinitionsCommitted = 1;
// OK could not put the per-paper settings into the working copy.
inline constexpr int kDefinitionsNotSaved = 2;

// 1 when the opening found a working copy it could not read: OK then leaves
// that file as it is.
extern int g_definitions_unread;
// The ten values of each block as the opening took them, so that OK writes
// into the working copy only the blocks this dialog changed; 0 in
// g_paper_values_read_valid after an Import, whose blocks all count.
extern int g_paper_values_read[kPaperBlockCount][kPaperValueCount];
extern int g_paper_values_read_valid;
