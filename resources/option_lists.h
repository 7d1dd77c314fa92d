// The option lists of the printer settings: labels in the build's language,
// and for five lists the value the printer receives. Settings store a row's
// position, never its value. Every list ends with a row whose label is empty.
#pragma once

#include <cstdint>

#include "platform/windows/win_types.h"

inline constexpr int kOptionLabelLength = 60;  // UTF-16 code units with the terminator

struct OptionLabel {
  WCHAR label[kOptionLabelLength];
};

struct OptionRow {
  WCHAR label[kOptionLabelLength];
  std::int32_t value;
};

// Papers of the matte-black cartridge (8 rows), indexed by PaperKindMode_mk.
extern const OptionLabel kMatteBlackPaperList[];
// Papers of the photo-black cartridge (13 rows; the first 8 as above),
// indexed by PaperKindMode_pk.
extern const OptionLabel kPhotoBlackPaperList[];
// Gamma (GammaMode_360/_720): 150, 180, 220.
extern const OptionRow kGammaList[];
// Quality (ColorCorrectMode): 0, 2.
extern const OptionRow kQualityList[];
// Cut method (CutAdjustMode_360/_720): 0 to 3.
extern const OptionRow kCutMethodList[];
// Platen gap (PlatenGapMode_360/_720): 0 to 4.
extern const OptionRow kPlatenGapList[];
// Eject roller (EjectRollerMode_360/_720): 0 to 3.
extern const OptionRow kEjectRollerList[];
