// The dialogs of the plug-in's own resources and their controls.
#pragma once

#include "platform/windows/win_types.h"

// Paper Config.
inline constexpr UINT kPaperConfigDialog = 133;
inline constexpr int kResetToDefaultsButton = 1031;
inline constexpr int kCutMethodCombo = 1032;
inline constexpr int kThicknessEdit = 1033;
inline constexpr int kDensitySlider = 1034;
inline constexpr int kFeedEdit = 1035;
inline constexpr int kDensityEdit = 1036;
inline constexpr int kDryingEdit = 1037;
inline constexpr int kDryingSlider = 1038;
inline constexpr int kFeedSlider = 1039;
inline constexpr int kSuctionSlider = 1040;
inline constexpr int kPlatenGapCombo = 1041;
inline constexpr int kEjectRollerCombo = 1042;
