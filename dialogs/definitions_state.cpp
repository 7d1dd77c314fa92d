#include "dialogs/definitions_state.h"

WCHAR g_definitions_path[kDefinitionsPathSize] = {};
WCHAR g_definitions_folder[kDefinitionsPathSize] = {};
WCHAR g_definitions_path_problem[kDefinitionsPathSize] = {};
char g_definitions_text[kDefinitionsTextSize] = {};
int g_definitions_valid = 0;
PaperBlock g_paper_blocks[kPaperBlockCount] = {};
PaperConfigValues g_paper_config = {};
int g_slot_number = 0;
int g_definitions_committed = 0;
int g_definitions_unread = 0;
int g_paper_values_read[kPaperBlockCount][kPaperValueCount] = {};
int g_paper_values_read_valid = 0;
