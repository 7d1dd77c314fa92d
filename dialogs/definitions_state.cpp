/*
 * Defines the dialogs' shared definitions state, all zero-initialised, and the one helper that
 * stores a problem text.
 */
#include "dialogs/definitions_state.h"

#include <algorithm>

WCHAR g_definitions_path[kDefinitionsPathSize] = {};
WCHAR g_definitions_folder[kDefinitionsPathSize] = {};
WCHAR g_definitions_problem[kDefinitionsPathSize] = {};
char g_definitions_text[kDefinitionsTextSize] = {};
int g_definitions_valid = 0;
PaperBlock g_paper_blocks[kPaperBlockCount] = {};
PaperConfigValues g_paper_config = {};
int g_slot_number = 0;
int g_definitions_committed = 0;
int g_definitions_unread = 0;
int g_paper_values_read[kPaperBlockCount][kPaperValueCount] = {};
int g_paper_values_read_valid = 0;

void SetDefinitionsProblem(std::u16string_view why) {
  // Cuts the cause to 1023 characters so the terminator fits: a 2000-character cause keeps its
  // first 1023 and ends at index 1023.
  const std::size_t length = std::min(why.size(), kDefinitionsPathSize - 1);
  why.copy(g_definitions_problem, length);
  g_definitions_problem[length] = 0;
}
