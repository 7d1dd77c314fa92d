// The printer-output module's records, byte by byte.
#include <type_traits>

#include "printer_output_api/printer_output_entries.h"
#include "printer_output_api/printer_output_records.h"
#include "tests/layout/layout_check.h"

// Job_Record is 132 bytes (0x84) and ends right after reserved_80 (0x80 + 4). version is only 2
// bytes wide, so bytes 0x02..0x03 fall outside every checked field. The pointer fields, such as
// printer_control, cartridge and borderless, are 4 bytes wide only because this file is compiled
// with -m32.
LAYOUT_SIZE(Job_Record, 132);
LAYOUT_FIELD(Job_Record, version, 0x00, 2);
LAYOUT_FIELD(Job_Record, fixed_04, 0x04, 4);
LAYOUT_FIELD(Job_Record, color, 0x08, 4);
LAYOUT_FIELD(Job_Record, resolution_x, 0x0c, 4);
LAYOUT_FIELD(Job_Record, resolution_y, 0x10, 4);
LAYOUT_FIELD(Job_Record, print_resolution_x, 0x14, 4);
LAYOUT_FIELD(Job_Record, print_resolution_y, 0x18, 4);
LAYOUT_FIELD(Job_Record, paper_width, 0x1c, 4);
LAYOUT_FIELD(Job_Record, paper_height, 0x20, 4);
LAYOUT_FIELD(Job_Record, printable_width, 0x24, 4);
LAYOUT_FIELD(Job_Record, printable_height, 0x28, 4);
LAYOUT_FIELD(Job_Record, image_width, 0x2c, 4);
LAYOUT_FIELD(Job_Record, image_height, 0x30, 4);
LAYOUT_FIELD(Job_Record, reserved_34, 0x34, 4);
LAYOUT_FIELD(Job_Record, top_offset, 0x38, 4);
LAYOUT_FIELD(Job_Record, media_code, 0x3c, 4);
LAYOUT_FIELD(Job_Record, print_mode, 0x40, 4);
LAYOUT_FIELD(Job_Record, fixed_44, 0x44, 4);
LAYOUT_FIELD(Job_Record, print_flags, 0x48, 4);
LAYOUT_FIELD(Job_Record, geometry_flags, 0x4c, 4);
LAYOUT_FIELD(Job_Record, reserved_50, 0x50, 4);
LAYOUT_FIELD(Job_Record, media_kind, 0x54, 4);
LAYOUT_FIELD(Job_Record, size_code, 0x58, 4);
// fixed_5c is 2 bytes wide and the next field starts at 0x60, so 0x5e..0x5f are left between them.
LAYOUT_FIELD(Job_Record, fixed_5c, 0x5c, 2);
LAYOUT_FIELD(Job_Record, reserved_60, 0x60, 4);
LAYOUT_FIELD(Job_Record, ink_set, 0x64, 4);
LAYOUT_FIELD(Job_Record, borderless, 0x68, 4);
LAYOUT_FIELD(Job_Record, borderless_extra, 0x6c, 4);
LAYOUT_FIELD(Job_Record, reserved_70, 0x70, 4);
LAYOUT_FIELD(Job_Record, printer_control, 0x74, 4);
LAYOUT_FIELD(Job_Record, cartridge, 0x78, 4);
LAYOUT_FIELD(Job_Record, reserved_7c, 0x7c, 4);
LAYOUT_FIELD(Job_Record, reserved_80, 0x80, 4);

// Three 4-byte words; the fixture brace-initialises them in this order as mode, 0, 0.
LAYOUT_SIZE(Borderless_Record, 12);
LAYOUT_FIELD(Borderless_Record, mode, 0x00, 4);
LAYOUT_FIELD(Borderless_Record, reserved_04, 0x04, 4);
LAYOUT_FIELD(Borderless_Record, reserved_08, 0x08, 4);

// Mixes 2-byte and 4-byte fields: feed_offset, path_delay_time, paper_thickness and suction are
// four 16-bit values that fill 0x0c..0x13 with no gap.
LAYOUT_SIZE(Printer_Control_Record, 32);
LAYOUT_FIELD(Printer_Control_Record, version, 0x00, 2);
LAYOUT_FIELD(Printer_Control_Record, fixed_04, 0x04, 4);
LAYOUT_FIELD(Printer_Control_Record, ink_density, 0x08, 4);
LAYOUT_FIELD(Printer_Control_Record, feed_offset, 0x0c, 2);
LAYOUT_FIELD(Printer_Control_Record, path_delay_time, 0x0e, 2);
LAYOUT_FIELD(Printer_Control_Record, paper_thickness, 0x10, 2);
LAYOUT_FIELD(Printer_Control_Record, suction, 0x12, 2);
LAYOUT_FIELD(Printer_Control_Record, cut_method, 0x14, 4);
LAYOUT_FIELD(Printer_Control_Record, unused_18, 0x18, 2);
LAYOUT_FIELD(Printer_Control_Record, platen_gap, 0x1a, 2);
LAYOUT_FIELD(Printer_Control_Record, eject_roller, 0x1c, 2);
LAYOUT_FIELD(Printer_Control_Record, reserved_1e, 0x1e, 2);

// ink_codes is a 4-byte pointer in this build; the fixture points it at a two-byte array.
LAYOUT_SIZE(Cartridge_Record, 36);
LAYOUT_FIELD(Cartridge_Record, version, 0x00, 2);
LAYOUT_FIELD(Cartridge_Record, ink_codes, 0x04, 4);
LAYOUT_FIELD(Cartridge_Record, fixed_08, 0x08, 4);
LAYOUT_FIELD(Cartridge_Record, reserved_0c, 0x0c, 24);

LAYOUT_SIZE(Page_Record, 56);
LAYOUT_FIELD(Page_Record, version, 0x00, 2);
LAYOUT_FIELD(Page_Record, color_mode, 0x04, 4);
LAYOUT_FIELD(Page_Record, reserved_08, 0x08, 4);
LAYOUT_FIELD(Page_Record, quality, 0x0c, 4);
LAYOUT_FIELD(Page_Record, reserved_10, 0x10, 24);
LAYOUT_FIELD(Page_Record, gamma, 0x28, 4);
LAYOUT_FIELD(Page_Record, reserved_2c, 0x2c, 12);

// The two companion paths, the colour-module list and the output callback are 4 bytes each only
// because pointers are 4 bytes in this build.
LAYOUT_SIZE(Module_Record, 24);
LAYOUT_FIELD(Module_Record, first_companion, 0x00, 4);
LAYOUT_FIELD(Module_Record, second_companion, 0x04, 4);
LAYOUT_FIELD(Module_Record, color_modules, 0x08, 4);
LAYOUT_FIELD(Module_Record, color_module_count, 0x0c, 4);
LAYOUT_FIELD(Module_Record, output, 0x10, 4);
LAYOUT_FIELD(Module_Record, reserved_14, 0x14, 4);

// Only the fields that the module tests touch are pinned. Width and rows of Band_Size_Record sit
// in its second half. Top and bottom of Band_Rect_Record are at 0x04 and 0x0c, and the bytes
// beside them are left to unchecked fields.
LAYOUT_SIZE(Band_Size_Record, 16);
LAYOUT_FIELD(Band_Size_Record, width, 0x08, 4);
LAYOUT_FIELD(Band_Size_Record, rows, 0x0c, 4);
LAYOUT_SIZE(Band_Data_Record, 8);
LAYOUT_FIELD(Band_Data_Record, bytes_per_row, 0x00, 4);
LAYOUT_FIELD(Band_Data_Record, pixels, 0x04, 4);
LAYOUT_SIZE(Band_Rect_Record, 16);
LAYOUT_FIELD(Band_Rect_Record, top, 0x04, 4);
LAYOUT_FIELD(Band_Rect_Record, bottom, 0x0c, 4);
LAYOUT_SIZE(Band_Reserved_Record, 12);

// The module's entries and the output callback take the Windows API calling
// convention of the 32-bit build.
static_assert(sizeof(Module_Job_Handle) == 4);
// The two probes differ only in calling convention. A pointer to the WINAPI one must have exactly
// the type TerminatePage_Entry, and the plain one must not, so the entry type keeps the stdcall
// convention. The probes are only declared, because decltype and taking their address in an
// unevaluated operand need no definition.
int WINAPI StdcallProbe(Module_Job_Handle);
int CdeclProbe(Module_Job_Handle);
static_assert(std::is_same_v<decltype(&StdcallProbe), TerminatePage_Entry>);
static_assert(!std::is_same_v<decltype(&CdeclProbe), TerminatePage_Entry>);
// Module_Output_Callback must be exactly a WINAPI function taking a 32-bit context, the bytes and
// their count and returning int; the fixture assigns CaptureOutput to a field of this type.
int WINAPI OutputProbe(std::uint32_t, const unsigned char*, int);
static_assert(std::is_same_v<decltype(&OutputProbe), Module_Output_Callback>);
