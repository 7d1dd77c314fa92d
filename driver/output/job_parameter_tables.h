// The built-in job parameters of the printer-output module's job record: four
// sets, by colour output and by the eight-colour ink set, of one row per
// paper kind and resolution.
#pragma once

#include <cstdint>
#include <span>

#include "resources/option_lists.h"

inline constexpr int kJobParameterColumns = 17;
using Job_Parameter_Row = std::int32_t[kJobParameterColumns];

// The columns the records read; columns 11 to 16 are carried and not read.
inline constexpr int kJobColumnMediaCode = 0;
inline constexpr int kJobColumnFixed04 = 1;
inline constexpr int kJobColumnColor = 2;
inline constexpr int kJobColumnInkSet = 3;
inline constexpr int kJobColumnResolutionX = 4;
inline constexpr int kJobColumnResolutionY = 5;
inline constexpr int kJobColumnPrintResolutionX = 6;
inline constexpr int kJobColumnPrintResolutionY = 7;
inline constexpr int kJobColumnPrintFlags = 8;
inline constexpr int kJobColumnPrintMode = 9;
inline constexpr int kJobColumnColorMode = 10;

// Paper kinds: the rows of the matte-black and the photo-black paper lists.
inline constexpr int kMatteBlackPaperKinds = kMatteBlackPaperRows;
inline constexpr int kPhotoBlackPaperKinds = kPhotoBlackPaperRows;
// "Office Paper (fast)", printed in draft quality at 360 dpi.
inline constexpr int kPaperKindOfficeFast = 2;

extern const Job_Parameter_Row kColorJobParameters[2 * kMatteBlackPaperKinds];
extern const Job_Parameter_Row kColorEightJobParameters[2 * kPhotoBlackPaperKinds];
extern const Job_Parameter_Row kMonoJobParameters[2 * kMatteBlackPaperKinds];
extern const Job_Parameter_Row kMonoEightJobParameters[2 * kPhotoBlackPaperKinds];

// The set for colour or monochrome output with four- or eight-colour inks.
inline std::span<const Job_Parameter_Row> JobParameterSet(bool color_output, bool eight_color) {
  if (color_output) {
    if (eight_color) return kColorEightJobParameters;
    return kColorJobParameters;
  }
  if (eight_color) return kMonoEightJobParameters;
  return kMonoJobParameters;
}
