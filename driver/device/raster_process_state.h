// What every device of the process shares: one page in output and one device
// in configuration at a time.
#pragma once

#include <string>

#include "platform/windows/win_types.h"

class RASTER_Driver;

// The folder of the printer-output module and its companions: the host
// program's drive and folder followed by "drv\" (2 + 255 + 4 characters).
inline constexpr int kDriverModuleFolderSize = 2 + 255 + 4 + 1;
extern WCHAR g_driver_module_folder[kDriverModuleFolderSize];

// The device palette as {red, green, blue}, for turning 8-bit raster indices
// into colours.
extern int g_color_table[256][3];

// The device that drew on the current page; null when nothing was drawn.
extern RASTER_Driver* g_page_drawn_device;

// The paths of the printer-output module's companions in code page 1252, as
// the module record names them: the two fixed companions and the colour
// module. They and the list stay valid until the next page's records.
extern std::string g_module_paths[3];
// The colour module's path, then null.
extern const char* g_color_module_list[2];

// Set at the page start: the page is printed grey, from an RGB raster
// (g_grey_output) or from a grey colour table (g_grey_palette).
extern int g_grey_output;
extern int g_grey_palette;
