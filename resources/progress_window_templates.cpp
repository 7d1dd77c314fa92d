// The progress window's templates: one for a page that goes to a device or
// port, one for a page that goes to a file, one for a page with nothing on
// it. The window has no buttons; a plot is cancelled through the host. The
// pictures name their bitmaps: a printer (143), file folders (140), an
// exclamation sign (141) and the maker's logo (138).
#include <iterator>

#include "platform/windows/win_messages.h"
#include "resources/progress_window.h"

namespace {

constexpr DWORD kDialogStyle =
    WS_VISIBLE | WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFOREGROUND | DS_SETFONT;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kPicture = WS_VISIBLE | SS_BITMAP;
constexpr const WCHAR* kFont = u"MS Sans Serif";

// clang-format off
const DialogItemTemplate kToDeviceItems[] = {
    {kProgressUpperText, u"STATIC", kProgressWindowTexts.number_of_copies.text, kLabel, 10, 6, 60, 8},
    {kProgressLowerText, u"STATIC", kProgressWindowTexts.current_page.text, kLabel, 10, 36, 43, 8},
    {-1, u"STATIC", u"#143", kPicture, 218, 13, 55, 62},
    {-1, u"STATIC", u"#138", kPicture, 6, 70, 64, 16},
};
const DialogItemTemplate kToFileItems[] = {
    {kProgressUpperText, u"STATIC", kProgressWindowTexts.number_of_copies.text, kLabel, 10, 6, 56, 8},
    {kProgressLowerText, u"STATIC", kProgressWindowTexts.current_page.text, kLabel, 10, 36, 43, 8},
    {-1, u"STATIC", u"#140", kPicture, 230, 14, 42, 53},
    {-1, u"STATIC", u"#138", kPicture, 6, 70, 64, 16},
};
const DialogItemTemplate kNothingDrawnItems[] = {
    {kProgressUpperText, u"STATIC", kProgressWindowTexts.number_of_copies.text, kLabel, 10, 6, 56, 8},
    {kProgressLowerText, u"STATIC", kProgressWindowTexts.current_page.text, kLabel, 10, 36, 43, 8},
    {-1, u"STATIC", u"#141", kPicture, 228, 14, 42, 53},
    {-1, u"STATIC", u"#138", kPicture, 8, 70, 64, 16},
};
// clang-format on

}  // namespace

const DialogTemplate kProgressWindowTemplates[] = {
    {kProgressToDeviceDialog, kProgressWindowTexts.caption.text, kDialogStyle, 287, 91, kFont, 9,
     kToDeviceItems, std::size(kToDeviceItems)},
    {kProgressToFileDialog, kProgressWindowTexts.caption.text, kDialogStyle, 287, 91, kFont, 9,
     kToFileItems, std::size(kToFileItems)},
    {kProgressNothingDrawnDialog, kProgressWindowTexts.caption.text, kDialogStyle, 287, 91, kFont,
     9, kNothingDrawnItems, std::size(kNothingDrawnItems)},
};

const std::size_t kProgressWindowTemplateCount = std::size(kProgressWindowTemplates);
