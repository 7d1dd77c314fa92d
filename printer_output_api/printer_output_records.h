// What the raster device and the printer-output module exchange: the records
// the device fills, the output callback and the module's result codes (its
// entry points: printer_output_entries.h). The module includes this header
// too, so it depends on nothing of the plug-in.
//
// The records are laid out for the module's 32-bit world: little-endian,
// 32-bit ints and pointers. A 64-bit build keeps the fields in the same
// order with native pointers.
#pragma once

#include <cstdint>

#include "platform/windows/win_types.h"

// File names in the driver-module folder.
inline constexpr const char16_t* kPrinterOutputModuleName = u"Q_VLTA18.DLL";
inline constexpr const char* kFirstCompanionName = "Q_VMKC7T.DLL";
inline constexpr const char* kSecondCompanionName = "Q_VRSBW2.DLL";
// The colour module: eight-colour inks with the photo-black cartridge, with
// the matte-black cartridge, or four-colour inks.
inline constexpr const char* kColorModulePhotoBlackName = "Q_VN40PA.DLL";
inline constexpr const char* kColorModuleMatteBlackName = "Q_VN41PA.DLL";
inline constexpr const char* kColorModuleFourColorName = "Q_VN40RA.DLL";

// Result codes of InitJob, InitPage and BandOut (0: success).
inline constexpr int kModuleResultOk = 0;
inline constexpr int kModuleResultCallOrder = -2;
inline constexpr int kModuleResultMemoryWrite = -4;
inline constexpr int kModuleResultBadHandle = -5;
inline constexpr int kModuleResultUnknownCause = -10;
inline constexpr int kModuleResultSpooler = -15;

// The first u16 of each record says which record it is.
inline constexpr std::uint16_t kJobRecordVersion = 6;
inline constexpr std::uint16_t kPrinterControlRecordVersion = 2;
inline constexpr std::uint16_t kCartridgeRecordVersion = 1;
inline constexpr std::uint16_t kPageRecordVersion = 1;

// Ink codes of the cartridge record's code list.
inline constexpr unsigned char kInkCodePhotoBlackEightColor = 0x01;
inline constexpr unsigned char kInkCodeStandard = 0x0B;

inline constexpr std::int32_t kBorderlessMode = 0x00020001;

// Geometry flags of the job record, by paper source.
inline constexpr std::uint32_t kGeometryRoll = 0x80000000u;
inline constexpr std::uint32_t kGeometrySaveRoll = 0x80000801u;
inline constexpr std::uint32_t kGeometryRollBorderless = 0x80000401u;
inline constexpr std::uint32_t kGeometrySheet = 0x80000010u;
inline constexpr std::uint32_t kGeometryMediaOption = 0x20u;
inline constexpr std::uint32_t kGeometryBorderlessBit = 0x400u;

// Job record media kinds, by paper source.
inline constexpr std::int32_t kMediaKindRoll = 530;
inline constexpr std::int32_t kMediaKindSaveRollOrBorderless = 256;
inline constexpr std::int32_t kMediaKindManualFeed = 4;
inline constexpr std::int32_t kMediaKindTray = 7;

// Page record quality codes.
inline constexpr std::int32_t kPageQualityNormal = 1;
inline constexpr std::int32_t kPageQualityDraft = 3;

// Job record print flags: bidirectional printing.
inline constexpr std::int32_t kPrintFlagBothSides = 0x4;

struct Borderless_Record {
  std::int32_t mode;  // kBorderlessMode
  std::int32_t reserved_04;
  std::int32_t reserved_08;
};

struct Printer_Control_Record {
  std::uint16_t version;  // kPrinterControlRecordVersion
  std::uint16_t unused_02;
  std::int32_t fixed_04;      // 959
  std::int32_t ink_density;   // 1024 is the standard density
  std::uint16_t feed_offset;  // 0.01 %, two's complement
  std::uint16_t path_delay_time;
  std::uint16_t paper_thickness;
  std::uint16_t suction;
  std::int32_t cut_method;
  std::uint16_t unused_18;
  std::uint16_t platen_gap;
  std::uint16_t eject_roller;
  std::uint16_t reserved_1e;
};

struct Cartridge_Record {
  std::uint16_t version;  // kCartridgeRecordVersion
  std::uint16_t unused_02;
  const unsigned char* ink_codes;  // ends with a zero byte
  std::int32_t fixed_08;           // 1
  std::int32_t reserved_0c[6];
};

struct Job_Record {
  std::uint16_t version;  // kJobRecordVersion
  std::uint16_t unused_02;
  std::int32_t fixed_04;  // 7
  std::int32_t color;     // 0: grey output
  std::int32_t resolution_x;
  std::int32_t resolution_y;
  std::int32_t print_resolution_x;
  std::int32_t print_resolution_y;
  std::int32_t paper_width;  // dots
  std::int32_t paper_height;
  std::int32_t printable_width;
  std::int32_t printable_height;
  std::int32_t image_width;
  std::int32_t image_height;
  std::int32_t reserved_34;
  std::int32_t top_offset;
  std::int32_t media_code;
  std::int32_t print_mode;
  std::int32_t fixed_44;     // 1
  std::int32_t print_flags;  // kPrintFlagBothSides and the paper's low bits
  std::uint32_t geometry_flags;
  std::int32_t reserved_50;
  std::int32_t media_kind;  // kMediaKind...
  std::int32_t size_code;
  std::uint16_t fixed_5c;  // 0xFFFF
  std::uint16_t unused_5e;
  std::int32_t reserved_60;
  std::int32_t ink_set;
  Borderless_Record* borderless;  // roll borderless only
  std::int32_t borderless_extra;
  std::int32_t reserved_70;
  Printer_Control_Record* printer_control;
  Cartridge_Record* cartridge;
  std::int32_t reserved_7c;
  std::int32_t reserved_80;
};

struct Page_Record {
  std::uint16_t version;  // kPageRecordVersion
  std::uint16_t unused_02;
  std::int32_t color_mode;
  std::int32_t reserved_08;
  std::int32_t quality;  // kPageQualityDraft or kPageQualityNormal
  std::int32_t reserved_10[6];
  std::int32_t gamma;  // 150, 180 or 220
  std::int32_t reserved_2c[3];
};

// The job handle the module hands out; never 0.
using Module_Job_Handle = std::uint32_t;

// Receives the module's stream: the job handle, the bytes and their count.
// Answers 1 when it took the bytes.
using Module_Output_Callback = int(WINAPI*)(std::uint32_t context, const unsigned char* bytes,
                                            int count);

struct Module_Record {
  const char* first_companion;       // path of kFirstCompanionName
  const char* second_companion;      // path of kSecondCompanionName
  const char* const* color_modules;  // the colour module's path, then null
  std::int32_t color_module_count;   // 1
  Module_Output_Callback output;
  std::int32_t reserved_14;
};

struct Band_Size_Record {
  std::int32_t x;  // 0
  std::int32_t y;  // 0
  std::int32_t width;
  std::int32_t rows;  // 1 or 2
};

// Rows one after another, 4 bytes a pixel: red, green, blue, 0.
struct Band_Data_Record {
  std::int32_t bytes_per_row;  // width × 4
  const unsigned char* pixels;
};

struct Band_Rect_Record {
  std::int32_t left;  // 0
  std::int32_t top;   // page row of the band's first row
  std::int32_t right;
  std::int32_t bottom;
};

struct Band_Reserved_Record {
  std::int32_t reserved[3];
};
