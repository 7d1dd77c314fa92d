// The dialog templates of the plug-in's own resources: the layout, the same
// in every build, with the texts of the build's language.
#include <iterator>

#include "platform/windows/win_messages.h"
#include "platform/windows/win_user.h"
#include "resources/dialog_ids.h"
#include "resources/language_resources.h"
#include "resources/template_texts.h"

namespace {

// Visible but outside the Tab order; group boxes and labels build on this.
constexpr DWORD kShown = WS_VISIBLE;
// WS_TABSTOP puts the control in the Tab order; every control the user works with builds on this.
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
// A BUTTON with BS_GROUPBOX only draws a frame and its caption and takes no input.
constexpr DWORD kGroupBox = kShown | BS_GROUPBOX;
constexpr DWORD kLabel = kShown | SS_LEFT;
// ES_AUTOHSCROLL lets typing continue past the box's width by scrolling the text instead of
// stopping at the edge.
constexpr DWORD kNumberEdit = kTab | WS_BORDER | ES_AUTOHSCROLL;
// CBS_DROPDOWNLIST allows only a pick from the list, never typed text. The height given to a combo
// item in a template covers the dropped list too, so the 70 or 83 below are list heights, not the
// closed box.
constexpr DWORD kList = kTab | WS_VSCROLL | CBS_DROPDOWNLIST;
// DS_SETFONT makes the dialog take the face and point size given in its kPluginDialogs entry, and
// all coordinates are dialog units scaled from that font; WS_SYSMENU with WS_CAPTION gives the
// close box.
constexpr DWORD kDialogStyle = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// A class name, not a predefined control, so the trackbar class of the common controls must be
// registered before either template is created.
constexpr const WCHAR* kSlider = u"msctls_trackbar32";
// Auto check boxes flip their own state when clicked; the dialog code only has to read or set it.
constexpr DWORD kCheck = kTab | BS_AUTOCHECKBOX;
// Clicking an auto radio button clears the other auto radio buttons of its group. Photo Black
// carries WS_GROUP and no later item does, so the two cartridge buttons form one group and exactly
// one stays checked once one is set.
constexpr DWORD kRadio = kTab | BS_AUTORADIOBUTTON;
// OK uses BS_DEFPUSHBUTTON instead, so Enter presses OK in both dialogs.
constexpr DWORD kButton = kTab | BS_PUSHBUTTON;
// Owner-drawn with a fixed height, so the dialog must draw each colour row itself on WM_DRAWITEM;
// CBS_HASSTRINGS keeps the item texts stored, so they can still be read back and sorted although
// they are not drawn as text.
constexpr DWORD kColorList = kList | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

// clang-format off
const DialogItemTemplate kCustomPropertiesItems[] = {
    {-1, u"BUTTON", kCustomPropertiesTexts.print_color_conversion.text, kGroupBox, 6, 5, 309, 103},
    {kApplyColorConversionCheck, u"BUTTON", kCustomPropertiesTexts.apply_color_conversion.text, kCheck, 65, 15, 85, 10},
    {kConvertAllToBlackCheck, u"BUTTON", kCustomPropertiesTexts.convert_all_to_black.text, kCheck, 175, 15, 85, 10},
    {-1, u"BUTTON", kCustomPropertiesTexts.substitution.text, kGroupBox, 15, 25, 250, 77},
    {-1, u"STATIC", kCustomPropertiesTexts.original_screen_color.text, kLabel, 60, 35, 70, 10},
    {-1, u"STATIC", kCustomPropertiesTexts.print_converted_color.text, kLabel, 168, 36, 70, 10},
    {kApplyRow1Check, u"BUTTON", kCustomPropertiesTexts.apply.text, kCheck, 20, 48, 33, 10},
    {kScreenColor1Combo, u"COMBOBOX", u"", kColorList, 54, 45, 80, 70},
    {-1, u"STATIC", u"->", kLabel, 146, 48, 12, 8},
    {kPrintColor1Combo, u"COMBOBOX", u"", kColorList, 164, 46, 80, 70},
    {kApplyRow2Check, u"BUTTON", kCustomPropertiesTexts.apply.text, kCheck, 20, 64, 33, 10},
    {kScreenColor2Combo, u"COMBOBOX", u"", kColorList, 54, 62, 80, 70},
    {-1, u"STATIC", u"->", kLabel, 146, 64, 12, 8},
    {kPrintColor2Combo, u"COMBOBOX", u"", kColorList, 164, 62, 80, 70},
    {kApplyRow3Check, u"BUTTON", kCustomPropertiesTexts.apply.text, kCheck, 20, 80, 33, 10},
    {kScreenColor3Combo, u"COMBOBOX", u"", kColorList, 54, 78, 80, 70},
    {-1, u"STATIC", u"->", kLabel, 146, 82, 12, 8},
    {kPrintColor3Combo, u"COMBOBOX", u"", kColorList, 164, 78, 80, 70},
    {-1, u"BUTTON", kCustomPropertiesTexts.print_settings.text, kGroupBox, 6, 114, 309, 71},
    {kCartridgeGroup, u"BUTTON", kCustomPropertiesTexts.cartridge_option.text, kGroupBox, 11, 124, 300, 35},
    {kPhotoBlackRadio, u"BUTTON", kCustomPropertiesTexts.photo_black.text, kRadio | WS_GROUP, 16, 140, 86, 10},
    {kMatteBlackRadio, u"BUTTON", kCustomPropertiesTexts.matte_black.text, kRadio, 154, 139, 90, 10},
    {kPaperTypeLabel, u"STATIC", kCustomPropertiesTexts.paper_type.text, kLabel, 11, 168, 42, 8},
    {kPaperTypeCombo, u"COMBOBOX", u"", kList, 59, 166, 167, 83},
    {kBidirectionalCheck, u"BUTTON", kCustomPropertiesTexts.bidirectional.text, kCheck, 233, 166, 78, 10},
    {kModeSettingsGroup, u"BUTTON", kCustomPropertiesTexts.mode_settings.text, kGroupBox, 6, 189, 196, 50},
    {kQualityLabel, u"STATIC", kCustomPropertiesTexts.quality.text, kLabel | SS_SUNKEN, 23, 202, 84, 10},
    {kQualityCombo, u"COMBOBOX", u"", kList, 23, 218, 104, 51},
    {kPaperConfigButton, u"BUTTON", kCustomPropertiesTexts.paper_config.text, kButton, 139, 202, 54, 14},
    {kGammaLabel, u"STATIC", kCustomPropertiesTexts.gamma.text, kLabel, 212, 195, 29, 8},
    {kGammaCombo, u"COMBOBOX", u"", kList, 244, 193, 65, 50},
    {kImportButton, u"BUTTON", kCustomPropertiesTexts.import.text, kButton, 10, 251, 41, 14},
    {kExportButton, u"BUTTON", kCustomPropertiesTexts.export_.text, kButton, 65, 251, 41, 14},
    {IDOK, u"BUTTON", kCustomPropertiesTexts.ok.text, kTab | BS_DEFPUSHBUTTON, 128, 251, 50, 14},
    {IDCANCEL, u"BUTTON", kCustomPropertiesTexts.cancel.text, kButton, 193, 251, 50, 14},
    {kHelpButton, u"BUTTON", kCustomPropertiesTexts.help.text, kButton, 258, 251, 50, 14},
};
// clang-format on

// clang-format off
const DialogItemTemplate kPaperConfigItems[] = {
    {-1, u"BUTTON", kPaperConfigTexts.color_density.text, kGroupBox, 7, 5, 206, 49},
    {kDensitySlider, kSlider, u"Slider1", kTab | TBS_AUTOTICKS, 50, 15, 95, 23},
    {-1, u"STATIC", u"-50", kLabel, 53, 41, 12, 8},
    {-1, u"STATIC", u"50", kLabel, 134, 41, 12, 8},
    {kDensityEdit, u"EDIT", u"", kNumberEdit, 155, 20, 20, 12},
    {-1, u"STATIC", u"(%)", kLabel, 180, 23, 10, 8},
    {-1, u"BUTTON", kPaperConfigTexts.drying_time.text, kGroupBox, 6, 58, 207, 48},
    {kDryingSlider, kSlider, u"Slider1", kTab, 50, 68, 95, 21},
    {-1, u"STATIC", u"0", kLabel, 57, 93, 8, 8},
    {-1, u"STATIC", u"50", kLabel, 134, 93, 11, 8},
    {kDryingEdit, u"EDIT", u"", kNumberEdit, 154, 73, 20, 12},
    {-1, u"STATIC", kPaperConfigTexts.drying_time_unit.text, kLabel, 180, 75, 31, 8},
    {-1, u"BUTTON", kPaperConfigTexts.paper_feed.text, kGroupBox, 7, 111, 206, 49},
    {kFeedSlider, kSlider, u"Slider1", kTab | TBS_AUTOTICKS, 50, 121, 95, 23},
    {-1, u"STATIC", u"-70", kLabel, 53, 147, 12, 8},
    {-1, u"STATIC", u"70", kLabel, 134, 147, 12, 8},
    {kFeedEdit, u"EDIT", u"", kNumberEdit, 155, 126, 20, 12},
    {-1, u"STATIC", kPaperConfigTexts.paper_feed_unit.text, kLabel, 180, 128, 28, 8},
    {-1, u"BUTTON", kPaperConfigTexts.paper_thickness.text, kGroupBox, 7, 165, 206, 30},
    {kThicknessEdit, u"EDIT", u"", kNumberEdit, 62, 177, 20, 12},
    {-1, u"STATIC", kPaperConfigTexts.paper_thickness_unit.text, kLabel, 87, 179, 37, 8},
    {-1, u"BUTTON", kPaperConfigTexts.paper_suction.text, kGroupBox, 7, 201, 206, 50},
    {kSuctionSlider, kSlider, u"Slider1", kTab | TBS_AUTOTICKS, 50, 211, 95, 25},
    {-1, u"STATIC", kPaperConfigTexts.suction_scale.text, kLabel, 44, 239, 106, 8},
    {-1, u"BUTTON", kPaperConfigTexts.cut_method.text, kGroupBox, 7, 255, 206, 32},
    {kCutMethodCombo, u"COMBOBOX", u"", kList, 70, 267, 82, 71},
    {-1, u"BUTTON", kPaperConfigTexts.platen_gap.text, kGroupBox, 7, 293, 206, 32},
    {kPlatenGapCombo, u"COMBOBOX", u"", kList, 70, 305, 82, 73},
    {-1, u"BUTTON", kPaperConfigTexts.eject_roller.text, kGroupBox, 7, 331, 206, 32},
    {kEjectRollerCombo, u"COMBOBOX", u"", kList, 70, 343, 82, 79},
    {kResetToDefaultsButton, u"BUTTON", kPaperConfigTexts.reset_to_defaults.text, kTab | BS_PUSHBUTTON, 11, 371, 69, 14},
    {IDOK, u"BUTTON", kPaperConfigTexts.ok.text, kTab | BS_DEFPUSHBUTTON, 94, 371, 50, 14},
    {IDCANCEL, u"BUTTON", kPaperConfigTexts.cancel.text, kTab | BS_PUSHBUTTON, 158, 371, 50, 14},
};
// clang-format on

}  // namespace

// Each entry gives the resource id, caption, style, width and height in dialog units (323 by 275
// and 219 by 395), the font, and its items with a count from std::size. Control ids need to be
// unique only within one dialog, so 1031 to 1038 serve both dialogs with different meanings; items
// with id -1 are never addressed.
const DialogTemplate kPluginDialogs[] = {
    {kCustomPropertiesDialog, kCustomPropertiesTexts.caption.text, kDialogStyle, 323, 275,
     u"MS Sans Serif", 9, kCustomPropertiesItems, std::size(kCustomPropertiesItems)},
    {kPaperConfigDialog, kPaperConfigTexts.caption.text, kDialogStyle, 219, 395, u"MS Sans Serif",
     9, kPaperConfigItems, std::size(kPaperConfigItems)},
};

// Taken with std::size at compile time, so adding a dialog to the array above updates the count
// with it.
const std::size_t kPluginDialogCount = std::size(kPluginDialogs);
