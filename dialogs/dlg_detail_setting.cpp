/*
 * Edits the paper-config adjustments in a modal dialog. OnInitDialog copies g_paper_config into
 * the int members, gives each slider its range and position, writes each edit's number and fills
 * each list at its stored index. Typing in an edit runs ValidateEdit, which trims and clamps the
 * text, stores the value and moves the slider. Painting or releasing a slider writes its position
 * back into the value and the edit, and a list's selection change stores the selected index. The
 * reset button reloads the members from the default row of g_slot_number, and only OnOK copies
 * them back to g_paper_config.
 */
#include "dialogs/dlg_detail_setting.h"

#include <algorithm>
#include <climits>

#include "dialogs/definitions_state.h"
#include "dialogs/option_combo.h"
#include "dialogs/paper_defaults.h"
#include "platform/mfc/mfc_data_exchange.h"
#include "platform/windows/win_text.h"
#include "platform/windows/win_user.h"
#include "resources/dialog_ids.h"
#include "resources/option_lists.h"

namespace {

// What an edit accepts: digits, and for a signed edit a leading sign; a
// value beyond the range becomes the bound.
struct EditRule {
  int edit;
  // Allows one leading + or -; a lone sign is kept as unfinished typing and leaves the value
  // unchanged.
  bool is_signed;
  int minimum;
  int maximum;
};

constexpr EditRule kDensityRule{kDensityEdit, true, -50, 50};
constexpr EditRule kFeedRule{kFeedEdit, true, -70, 70};
constexpr EditRule kDryingRule{kDryingEdit, false, 0, 50};
constexpr EditRule kThicknessRule{kThicknessEdit, false, 1, 15};

// How SetUpSlider configures a trackbar: its range, whether the range change redraws it, the tick
// spacing and the step of a page move.
struct SliderSetUp {
  int minimum;
  int maximum;
  BOOL redraw;
  int tic_frequency;
  int page_size;
};

// Ticks start at the minimum, so density's ticks fall at -50, 0 and 50, and feed's at -70, 0 and
// 70.
constexpr SliderSetUp kDensitySetUp{-50, 50, TRUE, 50, 1};
constexpr SliderSetUp kDryingSetUp{0, 50, FALSE, 1, 1};
constexpr SliderSetUp kFeedSetUp{-70, 70, FALSE, 70, 1};
// Suction has no edit: its value is read from the slider position only, on mouse release and at
// OK.
constexpr SliderSetUp kSuctionSetUp{0, 4, FALSE, 1, 1};

// Size in characters of the buffer TakeSliderPosition formats a position into; any int fits.
constexpr std::size_t kNumberTextSize = 100;

bool IsDigit(TCHAR c) {
  return c >= u'0' && c <= u'9';
}

bool IsSign(TCHAR c) {
  return c == u'-' || c == u'+';
}

// The value of a sign and digits, saturated far beyond any range here.
int DecimalValue(const CString& text) {
  long long value = 0;
  // Expects what ValidateEdit lets through: a nonempty text of an optional sign and digits only.
  // The sign is skipped here and applied at the end, so "-7" gives 7 and then -7.
  int i = IsSign(text[0]) ? 1 : 0;
  for (; i < text.GetLength(); ++i) {
    // Capping at 2^40 before each step keeps value * 10 well inside long long however many digits
    // there are.
    value = std::min(value * 10 + (text[i] - u'0'), 1LL << 40);
  }
  return static_cast<int>(std::clamp(text[0] == u'-' ? -value : value,
                                     static_cast<long long>(INT_MIN),
                                     static_cast<long long>(INT_MAX)));
}

CString Decimal(int value) {
  CString text;
  text.Format(u"%d", value);
  return text;
}

// The range is set before the position so that the position is placed within the new range;
// TBM_SETPOS with TRUE redraws the thumb.
void SetUpSlider(CSliderCtrl& slider, const SliderSetUp& set_up, int position) {
  slider.SetRange(set_up.minimum, set_up.maximum, set_up.redraw);
  slider.SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(set_up.tic_frequency));
  slider.SendMessage(TBM_SETPAGESIZE, 0, set_up.page_size);
  slider.SendMessage(TBM_SETPOS, TRUE, position);
}

// Setting the text runs the edit's validator.
void SetUpEdit(CWnd& dialog, int edit, CString& text, int value) {
  // Example: a stored feed of 90 is written as "90"; the validator then rewrites the edit to "70"
  // and sets the value to 70.
  text = Decimal(value);
  dialog.SetDlgItemText(edit, text);
}

// An edit's EN_UPDATE: cleans and clamps what it holds; `text` and `value`
// are its members, `slider` the slider that follows it.
void ValidateEdit(CWnd& dialog, const EditRule& rule, CString& text, int& value,
                  CSliderCtrl* slider) {
  // Reads every control into its member first, so `text` holds what this edit now shows; the other
  // text members are refreshed as well.
  dialog.UpdateData(TRUE);
  // An empty edit leaves the previous value and slider position in place.
  if (text.IsEmpty()) return;
  // A lone sign in a signed edit is unfinished typing: it stays, and the value and slider keep
  // what they held.
  if (rule.is_signed && text.GetLength() == 1 && IsSign(text[0])) return;
  if (!IsDigit(text[0]) && !(rule.is_signed && IsSign(text[0]))) {
    // Only this edit is emptied: loading every member back would also
    // reselect each list by the beginning of its text, which can land on
    // another entry ("Wide" on "Wider") than the value kept.
    text.Empty();
    dialog.SetDlgItemText(rule.edit, text);
    return;
  }
  // Every character after the first must be a digit: "4a5" is cut to "4".
  for (int i = 1; i < text.GetLength(); ++i) {
    if (!IsDigit(text[i])) {
      dialog.SetDlgItemText(rule.edit, text.Left(i));  // which validates the rest anew
      return;
    }
  }
  // Example for density (-50..50): "-80" is below the minimum, so the edit is rewritten to "-50"
  // and the value becomes -50.
  int v = DecimalValue(text);
  if (v < rule.minimum) {
    v = rule.minimum;
    dialog.SetDlgItemText(rule.edit, Decimal(v));
  } else if (v > rule.maximum) {
    v = rule.maximum;
    dialog.SetDlgItemText(rule.edit, Decimal(v));
  }
  value = v;
  // Thickness has no slider, so its check ends here.
  if (slider == nullptr) return;
  // Keeps the slider on the accepted value and redraws it at once.
  slider->SendMessage(TBM_SETPOS, TRUE, v);
  // Puts the caret after the last character, so further typing continues at the end of the
  // validated text.
  dialog.SendDlgItemMessage(rule.edit, EM_SETSEL, static_cast<WPARAM>(text.GetLength()),
                            text.GetLength());
  dialog.SendDlgItemMessage(rule.edit, EM_SCROLLCARET);
}

// A slider's position becomes its value and the text of its edit.
void TakeSliderPosition(CWnd& dialog, CSliderCtrl& slider, int& value, int edit, CString& text) {
  // The trackbar keeps its position within its range, so the value needs no clamping here.
  value = slider.GetPos();
  WCHAR buffer[kNumberTextSize];
  swprintf_s(buffer, kNumberTextSize, u"%d", value);
  // Setting this text also runs the edit's validator, which accepts an in-range number unchanged.
  dialog.SetDlgItemText(edit, buffer);
  text = buffer;
}

}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CDlgDetailSetting, CDialog)
ON_BN_CLICKED(kResetToDefaultsButton, &CDlgDetailSetting::OnResetToDefaults)
ON_CBN_EDITCHANGE(kCutMethodCombo, &CDlgDetailSetting::OnEditChangeCutMethod)
ON_CBN_EDITUPDATE(kCutMethodCombo, &CDlgDetailSetting::OnEditUpdateCutMethod)
ON_CBN_SELCHANGE(kCutMethodCombo, &CDlgDetailSetting::OnSelChangeCutMethod)
ON_NOTIFY(NM_OUTOFMEMORY, kDensitySlider, &CDlgDetailSetting::OnOutOfMemoryDensity)
ON_NOTIFY(NM_OUTOFMEMORY, kDryingSlider, &CDlgDetailSetting::OnOutOfMemoryDrying)
ON_NOTIFY(NM_OUTOFMEMORY, kFeedSlider, &CDlgDetailSetting::OnOutOfMemoryFeed)
ON_NOTIFY(NM_OUTOFMEMORY, kSuctionSlider, &CDlgDetailSetting::OnOutOfMemorySuction)
ON_NOTIFY(NM_RELEASEDCAPTURE, kDensitySlider, &CDlgDetailSetting::OnReleasedCaptureDensity)
ON_NOTIFY(NM_RELEASEDCAPTURE, kDryingSlider, &CDlgDetailSetting::OnReleasedCaptureDrying)
ON_NOTIFY(NM_RELEASEDCAPTURE, kFeedSlider, &CDlgDetailSetting::OnReleasedCaptureFeed)
ON_NOTIFY(NM_RELEASEDCAPTURE, kSuctionSlider, &CDlgDetailSetting::OnReleasedCaptureSuction)
ON_EN_UPDATE(kDensityEdit, &CDlgDetailSetting::OnUpdateDensity)
ON_EN_UPDATE(kDryingEdit, &CDlgDetailSetting::OnUpdateDrying)
ON_EN_UPDATE(kFeedEdit, &CDlgDetailSetting::OnUpdateFeed)
ON_EN_UPDATE(kThicknessEdit, &CDlgDetailSetting::OnUpdateThickness)
ON_NOTIFY(NM_CUSTOMDRAW, kDensitySlider, &CDlgDetailSetting::OnCustomDrawDensity)
ON_NOTIFY(NM_CUSTOMDRAW, kDryingSlider, &CDlgDetailSetting::OnCustomDrawDrying)
ON_NOTIFY(NM_CUSTOMDRAW, kFeedSlider, &CDlgDetailSetting::OnCustomDrawFeed)
ON_CBN_EDITCHANGE(kEjectRollerCombo, &CDlgDetailSetting::OnEditChangeEjectRoller)
ON_CBN_EDITUPDATE(kEjectRollerCombo, &CDlgDetailSetting::OnEditUpdateEjectRoller)
ON_CBN_SELCHANGE(kEjectRollerCombo, &CDlgDetailSetting::OnSelChangeEjectRoller)
ON_CBN_EDITCHANGE(kPlatenGapCombo, &CDlgDetailSetting::OnEditChangePlatenGap)
ON_CBN_EDITUPDATE(kPlatenGapCombo, &CDlgDetailSetting::OnEditUpdatePlatenGap)
ON_CBN_SELCHANGE(kPlatenGapCombo, &CDlgDetailSetting::OnSelChangePlatenGap)
END_MESSAGE_MAP()
// clang-format on

CDlgDetailSetting::CDlgDetailSetting(CWnd* parent) : CDialog(kPaperConfigDialog, parent) {}

CDlgDetailSetting::~CDlgDetailSetting() = default;

INT_PTR CDlgDetailSetting::DoModal() {
  return CDialog::DoModal();
}

// Only the texts of the edits and lists are exchanged; the sliders are bound as controls, and
// their values are read with GetPos. The limits allow a sign and two digits for density and feed,
// and two digits for drying and thickness.
void CDlgDetailSetting::DoDataExchange(CDataExchange* exchange) {
  DDX_Text(exchange, kFeedEdit, m_strFeed);
  DDV_MaxChars(exchange, m_strFeed, 3);
  DDX_Text(exchange, kDryingEdit, m_strDrying);
  DDV_MaxChars(exchange, m_strDrying, 2);
  DDX_Text(exchange, kThicknessEdit, m_strThickness);
  DDV_MaxChars(exchange, m_strThickness, 2);
  // DDX_CBString exchanges the list's text, not its index; the indexes are kept by the selection
  // handlers.
  DDX_CBString(exchange, kCutMethodCombo, m_strCutMethod);
  DDX_CBString(exchange, kPlatenGapCombo, m_strPlatenGap);
  DDX_CBString(exchange, kEjectRollerCombo, m_strEjectRoller);
  DDX_Control(exchange, kDensitySlider, m_sliderDensity);
  DDX_Control(exchange, kDryingSlider, m_sliderDrying);
  DDX_Control(exchange, kFeedSlider, m_sliderFeed);
  DDX_Control(exchange, kSuctionSlider, m_sliderSuction);
  DDX_Text(exchange, kDensityEdit, m_strDensity);
  DDV_MaxChars(exchange, m_strDensity, 3);
}

BOOL CDlgDetailSetting::OnInitDialog() {
  CDialog::OnInitDialog();
  // Stored values outside a range are brought into it by the setup below: a drying time of 60 is
  // clamped by its edit's validator to 50.
  m_nCutMethod = g_paper_config.cut_method;
  m_nFeed = g_paper_config.feed_offset;
  m_nDensity = g_paper_config.ink_density;
  m_nDrying = g_paper_config.drying_time;
  m_nThickness = g_paper_config.paper_thickness;
  m_nSuction = g_paper_config.suction;
  m_nPlatenGap = g_paper_config.platen_gap;
  m_nEjectRoller = g_paper_config.eject_roller;

  // Each slider gets its range before its edit's text is set, because validating that text moves
  // the slider to the value.
  SetUpSlider(m_sliderDensity, kDensitySetUp, m_nDensity);
  SetUpEdit(*this, kDensityEdit, m_strDensity, m_nDensity);
  SetUpSlider(m_sliderDrying, kDryingSetUp, m_nDrying);
  SetUpEdit(*this, kDryingEdit, m_strDrying, m_nDrying);
  SetUpSlider(m_sliderFeed, kFeedSetUp, m_nFeed);
  SetUpEdit(*this, kFeedEdit, m_strFeed, m_nFeed);
  SetUpSlider(m_sliderSuction, kSuctionSetUp, m_nSuction);
  // The stored value is the list index: entry m_nCutMethod of kCutMethodLabels is selected, and no
  // entry when it lies outside the list.
  FillOptionCombo(*this, kCutMethodCombo, kCutMethodLabels, m_nCutMethod);
  SetUpEdit(*this, kThicknessEdit, m_strThickness, m_nThickness);
  FillOptionCombo(*this, kPlatenGapCombo, kPlatenGapLabels, m_nPlatenGap);
  FillOptionCombo(*this, kEjectRollerCombo, kEjectRollerLabels, m_nEjectRoller);
  // TRUE lets the dialog manager give the focus to the first control.
  return TRUE;
}

// EN_UPDATE arrives before the edit repaints, so a trimmed or clamped text is shown only in its
// corrected form.
void CDlgDetailSetting::OnUpdateDensity() {
  ValidateEdit(*this, kDensityRule, m_strDensity, m_nDensity, &m_sliderDensity);
}

void CDlgDetailSetting::OnUpdateDrying() {
  ValidateEdit(*this, kDryingRule, m_strDrying, m_nDrying, &m_sliderDrying);
}

void CDlgDetailSetting::OnUpdateFeed() {
  ValidateEdit(*this, kFeedRule, m_strFeed, m_nFeed, &m_sliderFeed);
}

void CDlgDetailSetting::OnUpdateThickness() {
  ValidateEdit(*this, kThicknessRule, m_strThickness, m_nThickness, nullptr);
}

// Custom-draw notifications come whenever the slider paints, also while its thumb is dragged, so
// the edit follows the thumb; a result of 0 asks for the default drawing.
void CDlgDetailSetting::OnCustomDrawDensity(NMHDR* /*header*/, LRESULT* result) {
  TakeSliderPosition(*this, m_sliderDensity, m_nDensity, kDensityEdit, m_strDensity);
  *result = 0;
}

void CDlgDetailSetting::OnCustomDrawDrying(NMHDR* /*header*/, LRESULT* result) {
  TakeSliderPosition(*this, m_sliderDrying, m_nDrying, kDryingEdit, m_strDrying);
  *result = 0;
}

void CDlgDetailSetting::OnCustomDrawFeed(NMHDR* /*header*/, LRESULT* result) {
  TakeSliderPosition(*this, m_sliderFeed, m_nFeed, kFeedEdit, m_strFeed);
  *result = 0;
}

// The mouse release after a drag or click takes the final position.
void CDlgDetailSetting::OnReleasedCaptureDensity(NMHDR* /*header*/, LRESULT* result) {
  TakeSliderPosition(*this, m_sliderDensity, m_nDensity, kDensityEdit, m_strDensity);
  *result = 0;
}

void CDlgDetailSetting::OnReleasedCaptureDrying(NMHDR* /*header*/, LRESULT* result) {
  TakeSliderPosition(*this, m_sliderDrying, m_nDrying, kDryingEdit, m_strDrying);
  *result = 0;
}

void CDlgDetailSetting::OnReleasedCaptureFeed(NMHDR* /*header*/, LRESULT* result) {
  TakeSliderPosition(*this, m_sliderFeed, m_nFeed, kFeedEdit, m_strFeed);
  *result = 0;
}

// Suction stores only the value, as it has no edit to update.
void CDlgDetailSetting::OnReleasedCaptureSuction(NMHDR* /*header*/, LRESULT* result) {
  m_nSuction = m_sliderSuction.GetPos();
  *result = 0;
}

// A slider's memory shortage is only acknowledged; nothing else is done.
void CDlgDetailSetting::OnOutOfMemoryDensity(NMHDR* /*header*/, LRESULT* result) {
  *result = 0;
}

void CDlgDetailSetting::OnOutOfMemoryDrying(NMHDR* /*header*/, LRESULT* result) {
  *result = 0;
}

void CDlgDetailSetting::OnOutOfMemoryFeed(NMHDR* /*header*/, LRESULT* result) {
  *result = 0;
}

void CDlgDetailSetting::OnOutOfMemorySuction(NMHDR* /*header*/, LRESULT* result) {
  *result = 0;
}

// CB_GETCURSEL gives the entry's row position in its option list, which is the stored index; it is
// CB_ERR (-1) when nothing is selected.
void CDlgDetailSetting::OnSelChangeCutMethod() {
  m_nCutMethod = static_cast<int>(SendDlgItemMessage(kCutMethodCombo, CB_GETCURSEL));
}

void CDlgDetailSetting::OnSelChangePlatenGap() {
  m_nPlatenGap = static_cast<int>(SendDlgItemMessage(kPlatenGapCombo, CB_GETCURSEL));
}

void CDlgDetailSetting::OnSelChangeEjectRoller() {
  m_nEjectRoller = static_cast<int>(SendDlgItemMessage(kEjectRollerCombo, CB_GETCURSEL));
}

// Typing in a list's edit part refreshes only the text members through UpdateData; in this file
// the list's index changes only on selection, reset and set-up.
void CDlgDetailSetting::OnEditChangeCutMethod() {
  UpdateData(TRUE);
}

void CDlgDetailSetting::OnEditUpdateCutMethod() {
  UpdateData(TRUE);
}

void CDlgDetailSetting::OnEditChangePlatenGap() {
  UpdateData(TRUE);
}

void CDlgDetailSetting::OnEditUpdatePlatenGap() {
  UpdateData(TRUE);
}

void CDlgDetailSetting::OnEditChangeEjectRoller() {
  UpdateData(TRUE);
}

void CDlgDetailSetting::OnEditUpdateEjectRoller() {
  UpdateData(TRUE);
}

// Resets the shown values only; g_paper_config changes only if OK follows.
void CDlgDetailSetting::OnResetToDefaults() {
  // Example: g_slot_number 5 is paper 6 at 360 dpi, whose row holds 1 for gamma and bothway, 2 for
  // thickness and 0 elsewhere, so thickness shows 2 and every other value here 0.
  const int* row = PaperDefaultRow(g_slot_number);
  if (row == nullptr) return;  // no paper has this slot: nothing to reset to
  m_nDensity = row[kInkDensityValue];
  m_nDrying = row[kDelayTimeValue];
  m_nFeed = row[kFeedOffsetValue];
  m_nSuction = row[kVacuumValue];
  m_nCutMethod = row[kAdjustModeValue];
  m_nThickness = row[kPaperThickValue];
  m_nPlatenGap = row[kGapValue];
  m_nEjectRoller = row[kRollerValue];

  // Each SetUpEdit here also runs its validator, which moves the slider; SetUpSlider then sets
  // that slider's range and position anew.
  SetUpEdit(*this, kDensityEdit, m_strDensity, m_nDensity);
  SetUpSlider(m_sliderDensity, kDensitySetUp, m_nDensity);
  SetUpEdit(*this, kDryingEdit, m_strDrying, m_nDrying);
  SetUpSlider(m_sliderDrying, kDryingSetUp, m_nDrying);
  SetUpEdit(*this, kDryingEdit, m_strDrying, m_nDrying);
  SetUpEdit(*this, kFeedEdit, m_strFeed, m_nFeed);
  SetUpSlider(m_sliderFeed, kFeedSetUp, m_nFeed);
  SetUpSlider(m_sliderSuction, kSuctionSetUp, m_nSuction);
  FillOptionCombo(*this, kCutMethodCombo, kCutMethodLabels, m_nCutMethod);
  SetUpEdit(*this, kThicknessEdit, m_strThickness, m_nThickness);
  FillOptionCombo(*this, kPlatenGapCombo, kPlatenGapLabels, m_nPlatenGap);
  FillOptionCombo(*this, kEjectRollerCombo, kEjectRollerLabels, m_nEjectRoller);
}

void CDlgDetailSetting::OnOK() {
  // A failed DDV check, such as too many characters, keeps the dialog open and writes nothing
  // back.
  if (!UpdateData(TRUE)) return;
  // A change made with the keyboard never releases the mouse capture: the
  // slider itself holds the suction chosen.
  m_nSuction = m_sliderSuction.GetPos();
  // This is the only place the dialog writes its values to g_paper_config.
  g_paper_config.cut_method = m_nCutMethod;
  g_paper_config.feed_offset = m_nFeed;
  g_paper_config.ink_density = m_nDensity;
  g_paper_config.drying_time = m_nDrying;
  g_paper_config.paper_thickness = m_nThickness;
  g_paper_config.suction = m_nSuction;
  g_paper_config.platen_gap = m_nPlatenGap;
  g_paper_config.eject_roller = m_nEjectRoller;
  EndDialog(IDOK);
}

// Closes without touching g_paper_config, so every change made in the dialog is dropped.
void CDlgDetailSetting::OnCancel() {
  CDialog::OnCancel();
}
