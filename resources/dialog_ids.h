// The dialogs of the plug-in's own resources, their controls and the texts
// the dialogs show besides their templates.
#pragma once

#include "platform/windows/win_types.h"

// Custom Properties.
inline constexpr UINT kCustomPropertiesDialog = 101;
inline constexpr int kApplyColorConversionCheck = 1001;
inline constexpr int kPaperTypeCombo = 1002;
inline constexpr int kHelpButton = 1003;
inline constexpr int kScreenColor1Combo = 1004;
inline constexpr int kConvertAllToBlackCheck = 1005;
inline constexpr int kScreenColor2Combo = 1006;
inline constexpr int kScreenColor3Combo = 1007;
inline constexpr int kPrintColor1Combo = 1008;
inline constexpr int kPrintColor2Combo = 1009;
inline constexpr int kPrintColor3Combo = 1010;
inline constexpr int kQualityCombo = 1011;
inline constexpr int kGammaCombo = 1012;
inline constexpr int kApplyRow1Check = 1021;
inline constexpr int kApplyRow2Check = 1022;
inline constexpr int kApplyRow3Check = 1023;
inline constexpr int kPaperTypeLabel = 1026;
inline constexpr int kGammaLabel = 1027;
inline constexpr int kBidirectionalCheck = 1028;
inline constexpr int kQualityLabel = 1031;
inline constexpr int kPaperConfigButton = 1032;
inline constexpr int kImportButton = 1033;
inline constexpr int kExportButton = 1034;
inline constexpr int kModeSettingsGroup = 1035;
inline constexpr int kCartridgeGroup = 1036;
inline constexpr int kPhotoBlackRadio = 1037;
inline constexpr int kMatteBlackRadio = 1038;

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

// Texts of the Custom Properties dialog in the plug-in's string table.
inline constexpr UINT kTextCustomPropertiesError = 200;  // the caption of its messages
inline constexpr UINT kTextDefinitionsIncorrect = 201;
inline constexpr UINT kTextQualityFast = 202;  // the quality label at 360 dpi
inline constexpr UINT kTextQualityHigh = 203;  // and at any other resolution
inline constexpr UINT kTextExportNotCommitted = 204;
inline constexpr UINT kTextExportFolderRefused = 205;
inline constexpr UINT kTextExportFailed = 206;
inline constexpr UINT kTextImportSameFile = 207;
inline constexpr UINT kTextImportWrongKind = 208;
inline constexpr UINT kTextImportUnreadable = 209;
inline constexpr UINT kTextImportIncorrect = 210;
inline constexpr UINT kTextDefinitionsFilter = 211;  // "description|pattern||" of the file dialogs
inline constexpr UINT kTextExportTitle = 212;
inline constexpr UINT kTextImportTitle = 213;
inline constexpr UINT kTextDefinitionsNotRead = 214;   // at OK, after an opening that could not
inline constexpr UINT kTextDefinitionsNotSaved = 215;  // at OK; the file and the cause follow
inline constexpr UINT kTextExportNotSaved = 216;       // Export after such an OK
