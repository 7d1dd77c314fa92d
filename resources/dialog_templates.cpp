// The dialog templates of the plug-in's own resources (English texts).
#include <iterator>

#include "platform/windows/win_messages.h"
#include "platform/windows/win_user.h"
#include "resources/dialog_ids.h"
#include "resources/language_resources.h"

namespace {

constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kGroupBox = kShown | BS_GROUPBOX;
constexpr DWORD kLabel = kShown | SS_LEFT;
constexpr DWORD kNumberEdit = kTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kList = kTab | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kDialogStyle = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr const WCHAR* kSlider = u"msctls_trackbar32";

// clang-format off
const DialogItemTemplate kPaperConfigItems[] = {
    {-1, u"BUTTON", u"Color Density", kGroupBox, 7, 5, 206, 49},
    {kDensitySlider, kSlider, u"Slider1", kTab | TBS_AUTOTICKS, 50, 15, 95, 23},
    {-1, u"STATIC", u"-50", kLabel, 53, 41, 12, 8},
    {-1, u"STATIC", u"50", kLabel, 134, 41, 12, 8},
    {kDensityEdit, u"EDIT", u"", kNumberEdit, 155, 20, 20, 12},
    {-1, u"STATIC", u"(%)", kLabel, 180, 23, 10, 8},
    {-1, u"BUTTON", u"Drying Time Per Head Pass", kGroupBox, 6, 58, 207, 48},
    {kDryingSlider, kSlider, u"Slider1", kTab, 50, 68, 95, 21},
    {-1, u"STATIC", u"0", kLabel, 57, 93, 8, 8},
    {-1, u"STATIC", u"50", kLabel, 134, 93, 11, 8},
    {kDryingEdit, u"EDIT", u"", kNumberEdit, 154, 73, 20, 12},
    {-1, u"STATIC", u"(0.1sec.)", kLabel, 180, 75, 31, 8},
    {-1, u"BUTTON", u"Paper Feed Adjustment", kGroupBox, 7, 111, 206, 49},
    {kFeedSlider, kSlider, u"Slider1", kTab | TBS_AUTOTICKS, 50, 121, 95, 23},
    {-1, u"STATIC", u"-70", kLabel, 53, 147, 12, 8},
    {-1, u"STATIC", u"70", kLabel, 134, 147, 12, 8},
    {kFeedEdit, u"EDIT", u"", kNumberEdit, 155, 126, 20, 12},
    {-1, u"STATIC", u"(0.01%)", kLabel, 180, 128, 28, 8},
    {-1, u"BUTTON", u"Paper Thickness", kGroupBox, 7, 165, 206, 30},
    {kThicknessEdit, u"EDIT", u"", kNumberEdit, 62, 177, 20, 12},
    {-1, u"STATIC", u"(0.1mm)", kLabel, 87, 179, 37, 8},
    {-1, u"BUTTON", u"Paper Suction", kGroupBox, 7, 201, 206, 50},
    {kSuctionSlider, kSlider, u"Slider1", kTab | TBS_AUTOTICKS, 50, 211, 95, 25},
    {-1, u"STATIC", u"Standard   -1     -2     -3      -4", kLabel, 44, 239, 106, 8},
    {-1, u"BUTTON", u"Cut Method", kGroupBox, 7, 255, 206, 32},
    {kCutMethodCombo, u"COMBOBOX", u"", kList, 70, 267, 82, 71},
    {-1, u"BUTTON", u"Platen Gap", kGroupBox, 7, 293, 206, 32},
    {kPlatenGapCombo, u"COMBOBOX", u"", kList, 70, 305, 82, 73},
    {-1, u"BUTTON", u"Eject Roller Type", kGroupBox, 7, 331, 206, 32},
    {kEjectRollerCombo, u"COMBOBOX", u"", kList, 70, 343, 82, 79},
    {kResetToDefaultsButton, u"BUTTON", u"Reset To Defaults", kTab | BS_PUSHBUTTON, 11, 371, 69, 14},
    {IDOK, u"BUTTON", u"OK", kTab | BS_DEFPUSHBUTTON, 94, 371, 50, 14},
    {IDCANCEL, u"BUTTON", u"Cancel", kTab | BS_PUSHBUTTON, 158, 371, 50, 14},
};
// clang-format on

}  // namespace

const DialogTemplate kPluginDialogs[] = {
    {kPaperConfigDialog, u"Paper Config", kDialogStyle, 219, 395, u"MS Sans Serif", 9,
     kPaperConfigItems, std::size(kPaperConfigItems)},
};

const std::size_t kPluginDialogCount = std::size(kPluginDialogs);
