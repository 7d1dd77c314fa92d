// The names of the custom configuration items and the image-engine
// capabilities. The Custom Properties dialog writes the items and the device
// reads them under these names; they are the same in every language build.
#pragma once

#include "platform/windows/win_types.h"

// In kCustomItemNames, Capability marks the three image-engine entries, and Long or Boolean marks
// the kind of value each other item holds.
enum class CustomItemKind { Capability, Long, Boolean };

// One entry of kCustomItemNames: a name and the kind of its value.
struct CustomItemName {
  const WCHAR* name;
  CustomItemKind kind;
};

// This name and the next two are the only entries of kind Capability in kCustomItemNames.
inline constexpr const WCHAR* kItemIeFileType = u"RASTER_IE_File_Type";
inline constexpr const WCHAR* kItemIeCompressionType = u"RASTER_IE_Compression_Type";
inline constexpr const WCHAR* kItemIeModuleName = u"RASTER_IE_Module_Name";
// Listed as Long in kCustomItemNames.
inline constexpr const WCHAR* kItemBackColor = u"RASTER_RGB_Back_Color";
// This name and kItemDrawToBlack are listed as Boolean in kCustomItemNames.
inline constexpr const WCHAR* kItemChangeColor = u"RASTER_ChangeColor";
inline constexpr const WCHAR* kItemDrawToBlack = u"RASTER_Draw2Black";
// All three are Boolean. In kCustomItemNames they appear in index order, just before the three
// compare names.
inline constexpr const WCHAR* kItemConvertColor[3] = {
    u"RASTER_ConvertColor1", u"RASTER_ConvertColor2", u"RASTER_ConvertColor3"};
// All three are Long and appear in index order in kCustomItemNames, followed by the three swap
// names.
inline constexpr const WCHAR* kItemCompareColor[3] = {u"RASTER_RGB_Compare1_IndexColor",
                                                      u"RASTER_RGB_Compare2_IndexColor",
                                                      u"RASTER_RGB_Compare3_IndexColor"};
// All three are Long and appear in index order in kCustomItemNames, just before kItemDeviceId.
inline constexpr const WCHAR* kItemSwapColor[3] = {
    u"RASTER_RGB_Swap1_IndexColor", u"RASTER_RGB_Swap2_IndexColor", u"RASTER_RGB_Swap3_IndexColor"};
// This name and the five after it are all listed as Long in kCustomItemNames, in this order.
inline constexpr const WCHAR* kItemDeviceId = u"Device_ID";
inline constexpr const WCHAR* kItemPaperKindMatte = u"PaperKindMode_mk";
inline constexpr const WCHAR* kItemPaperKindPhoto = u"PaperKindMode_pk";
inline constexpr const WCHAR* kItemColorCorrectMode = u"ColorCorrectMode";
// The stored text is spelled "CartrigeOpt". The dialog writes items and the device reads them by
// this exact text, so it must stay as it is.
inline constexpr const WCHAR* kItemCartridgeOption = u"CartrigeOpt";
inline constexpr const WCHAR* kItemColor8Mode = u"Color8Mode";

// The printer adjustments, each once per resolution: [0] 360 dpi, [1] 720 dpi.
using ResolutionItemNames = const WCHAR* const[2];
// Each item is indexed by resolution. kCustomItemNames lists all ten [0] names first, then all ten
// [1] names in the same order, all as Long. Counting from 0, entries 21 to 30 are therefore the
// 360 dpi items and 31 to 40 the 720 dpi ones.
inline constexpr ResolutionItemNames kItemGammaMode = {u"GammaMode_360", u"GammaMode_720"};
inline constexpr ResolutionItemNames kItemBothSideProcess = {u"BothSideProcess_360",
                                                             u"BothSideProcess_720"};
inline constexpr ResolutionItemNames kItemCutAdjustMode = {u"CutAdjustMode_360",
                                                           u"CutAdjustMode_720"};
inline constexpr ResolutionItemNames kItemFeedOffset = {u"FeedOffset_360", u"FeedOffset_720"};
inline constexpr ResolutionItemNames kItemInkDensity = {u"InkDensity_360", u"InkDensity_720"};
inline constexpr ResolutionItemNames kItemPathDelayTime = {u"PathDelayTime_360",
                                                           u"PathDelayTime_720"};
inline constexpr ResolutionItemNames kItemPaperThick = {u"PaperThick_360", u"PaperThick_720"};
inline constexpr ResolutionItemNames kItemVacuumIndex = {u"VacuumIndex_360", u"VacuumIndex_720"};
inline constexpr ResolutionItemNames kItemPlatenGapMode = {u"PlatenGapMode_360",
                                                           u"PlatenGapMode_720"};
// A further per-resolution item needs two entries in kCustomItemNames, one in each half at the
// same position, to keep that order.
inline constexpr ResolutionItemNames kItemEjectRollerMode = {u"EjectRollerMode_360",
                                                             u"EjectRollerMode_720"};

// All 41 names in their fixed order, with their kinds.
inline constexpr CustomItemName kCustomItemNames[] = {
    {kItemIeFileType, CustomItemKind::Capability},
    {kItemIeCompressionType, CustomItemKind::Capability},
    {kItemIeModuleName, CustomItemKind::Capability},
    {kItemBackColor, CustomItemKind::Long},
    {kItemChangeColor, CustomItemKind::Boolean},
    {kItemDrawToBlack, CustomItemKind::Boolean},
    {kItemConvertColor[0], CustomItemKind::Boolean},
    {kItemConvertColor[1], CustomItemKind::Boolean},
    {kItemConvertColor[2], CustomItemKind::Boolean},
    {kItemCompareColor[0], CustomItemKind::Long},
    {kItemCompareColor[1], CustomItemKind::Long},
    {kItemCompareColor[2], CustomItemKind::Long},
    {kItemSwapColor[0], CustomItemKind::Long},
    {kItemSwapColor[1], CustomItemKind::Long},
    {kItemSwapColor[2], CustomItemKind::Long},
    {kItemDeviceId, CustomItemKind::Long},
    {kItemPaperKindMatte, CustomItemKind::Long},
    {kItemPaperKindPhoto, CustomItemKind::Long},
    {kItemColorCorrectMode, CustomItemKind::Long},
    {kItemCartridgeOption, CustomItemKind::Long},
    {kItemColor8Mode, CustomItemKind::Long},
    {kItemGammaMode[0], CustomItemKind::Long},
    {kItemBothSideProcess[0], CustomItemKind::Long},
    {kItemCutAdjustMode[0], CustomItemKind::Long},
    {kItemFeedOffset[0], CustomItemKind::Long},
    {kItemInkDensity[0], CustomItemKind::Long},
    {kItemPathDelayTime[0], CustomItemKind::Long},
    {kItemPaperThick[0], CustomItemKind::Long},
    {kItemVacuumIndex[0], CustomItemKind::Long},
    {kItemPlatenGapMode[0], CustomItemKind::Long},
    {kItemEjectRollerMode[0], CustomItemKind::Long},
    {kItemGammaMode[1], CustomItemKind::Long},
    {kItemBothSideProcess[1], CustomItemKind::Long},
    {kItemCutAdjustMode[1], CustomItemKind::Long},
    {kItemFeedOffset[1], CustomItemKind::Long},
    {kItemInkDensity[1], CustomItemKind::Long},
    {kItemPathDelayTime[1], CustomItemKind::Long},
    {kItemPaperThick[1], CustomItemKind::Long},
    {kItemVacuumIndex[1], CustomItemKind::Long},
    {kItemPlatenGapMode[1], CustomItemKind::Long},
    {kItemEjectRollerMode[1], CustomItemKind::Long},
};
