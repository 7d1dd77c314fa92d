/*
 * Definitions of the state every raster device shares, all zero, null or empty at start.
 */
#include "driver/device/raster_process_state.h"

WCHAR g_driver_module_folder[kDriverModuleFolderSize] = {};

int g_color_table[256][3] = {};

RASTER_Driver* g_page_drawn_device = nullptr;

std::string g_module_paths[3];

const char* g_color_module_list[2] = {};

int g_grey_output = 0;
int g_grey_palette = 0;
