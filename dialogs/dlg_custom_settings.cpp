/*
 * Runs the Custom Properties dialog: the colour-conversion switches and their three substitution
 * rows, six colour lists driven by the kColorRows table of member pointers, and the quality, gamma
 * and paper-type lists. The current paper's adjustments live in g_paper_config and move to and
 * from the paper blocks through LoadPaper and StorePaper. These are keyed by the active
 * cartridge's own paper index and the resolution. Handlers for the cartridge, paper, gamma,
 * bidirectional printing and Paper Config clear g_definitions_committed.
 */
#include "dialogs/dlg_custom_settings.h"

#include "common/build_identity.h"
#include "common/custom_item_names.h"
#include "dialogs/color_picker.h"
#include "dialogs/definitions_state.h"
#include "dialogs/dlg_detail_setting.h"
#include "dialogs/option_combo.h"
#include "dialogs/paper_slots.h"
#include "platform/host/language/host_language.h"
#include "platform/mfc/mfc_data_exchange.h"
#include "platform/windows/win_user.h"
#include "resources/dialog_ids.h"
#include "resources/option_lists.h"

namespace {

constexpr const WCHAR* kHelpTopic = u"html/menu02";

// The controls of the three substitution rows: the "Apply" box, the screen
// colour and the print colour.
struct RowControls {
  int apply;
  int screen;
  int print;
};
// Entry n serves substitution row n + 1; ToggleRow and EnableConversionControls index it by row.
constexpr RowControls kRowControls[3] = {
    {kApplyRow1Check, kScreenColor1Combo, kPrintColor1Combo},
    {kApplyRow2Check, kScreenColor2Combo, kPrintColor2Combo},
    {kApplyRow3Check, kScreenColor3Combo, kPrintColor3Combo},
};

}  // namespace

const OptionLabel* PaperList(int photo) {
  // Any nonzero photo gives the photo black list; 0 gives the matte list.
  if (photo != 0) return kPhotoBlackPaperLabels;
  return kMatteBlackPaperLabels;
}

HT_Item_Reference FindCustomItem(const HT_Plotter_Configuration* configuration, const WCHAR* name) {
  // Null when the configuration is null or has no custom configuration; otherwise whatever its
  // find returns for the name.
  const auto items = configuration != nullptr ? configuration->get_custom_configuration() : nullptr;
  return items ? items->find(name) : nullptr;
}

using D = CDlgCustomSettings;

// Screen rows come first, at 0 to 2, because CloseUpColor turns a row's position here into its
// index in m_keepStoredScreenColor. Print rows sit at 3 to 5, with print set.
const CDlgCustomSettings::ColorRow CDlgCustomSettings::kColorRows[6] = {
    {kScreenColor1Combo, false, kItemCompareColor[0], &D::m_cbCompare1, &D::m_strCompare1,
     &D::m_clrCompare1, &D::m_nOtherCompare1, &D::m_clrOtherCompare1, &D::m_pCompare1},
    {kScreenColor2Combo, false, kItemCompareColor[1], &D::m_cbCompare2, &D::m_strCompare2,
     &D::m_clrCompare2, &D::m_nOtherCompare2, &D::m_clrOtherCompare2, &D::m_pCompare2},
    {kScreenColor3Combo, false, kItemCompareColor[2], &D::m_cbCompare3, &D::m_strCompare3,
     &D::m_clrCompare3, &D::m_nOtherCompare3, &D::m_clrOtherCompare3, &D::m_pCompare3},
    {kPrintColor1Combo, true, kItemSwapColor[0], &D::m_cbSwap1, &D::m_strSwap1, &D::m_clrSwap1,
     &D::m_nOtherSwap1, &D::m_clrOtherSwap1, &D::m_pSwap1},
    {kPrintColor2Combo, true, kItemSwapColor[1], &D::m_cbSwap2, &D::m_strSwap2, &D::m_clrSwap2,
     &D::m_nOtherSwap2, &D::m_clrOtherSwap2, &D::m_pSwap2},
    {kPrintColor3Combo, true, kItemSwapColor[2], &D::m_cbSwap3, &D::m_strSwap3, &D::m_clrSwap3,
     &D::m_nOtherSwap3, &D::m_clrOtherSwap3, &D::m_pSwap3},
};

// clang-format off
BEGIN_MESSAGE_MAP(CDlgCustomSettings, CDialog)
ON_BN_CLICKED(kHelpButton, &CDlgCustomSettings::OnHelp)
ON_WM_HELPINFO()
ON_BN_CLICKED(kApplyColorConversionCheck, &CDlgCustomSettings::OnApplyColorConversion)
ON_BN_CLICKED(kConvertAllToBlackCheck, &CDlgCustomSettings::OnConvertAllToBlack)
ON_BN_CLICKED(kApplyRow1Check, &CDlgCustomSettings::OnApply1)
ON_BN_CLICKED(kApplyRow2Check, &CDlgCustomSettings::OnApply2)
ON_BN_CLICKED(kApplyRow3Check, &CDlgCustomSettings::OnApply3)
ON_CBN_CLOSEUP(kScreenColor1Combo, &CDlgCustomSettings::OnCloseUpScreenColor1)
ON_CBN_CLOSEUP(kScreenColor2Combo, &CDlgCustomSettings::OnCloseUpScreenColor2)
ON_CBN_CLOSEUP(kScreenColor3Combo, &CDlgCustomSettings::OnCloseUpScreenColor3)
ON_CBN_CLOSEUP(kPrintColor1Combo, &CDlgCustomSettings::OnCloseUpPrintColor1)
ON_CBN_CLOSEUP(kPrintColor2Combo, &CDlgCustomSettings::OnCloseUpPrintColor2)
ON_CBN_CLOSEUP(kPrintColor3Combo, &CDlgCustomSettings::OnCloseUpPrintColor3)
ON_CBN_SELCHANGE(kScreenColor1Combo, &CDlgCustomSettings::OnSelChangeScreenColor1)
ON_CBN_SELCHANGE(kScreenColor2Combo, &CDlgCustomSettings::OnSelChangeScreenColor2)
ON_CBN_SELCHANGE(kScreenColor3Combo, &CDlgCustomSettings::OnSelChangeScreenColor3)
ON_CBN_EDITCHANGE(kQualityCombo, &CDlgCustomSettings::OnEditChangeQuality)
ON_CBN_EDITUPDATE(kQualityCombo, &CDlgCustomSettings::OnEditUpdateQuality)
ON_CBN_SELCHANGE(kQualityCombo, &CDlgCustomSettings::OnSelChangeQuality)
ON_CBN_EDITCHANGE(kGammaCombo, &CDlgCustomSettings::OnEditChangeGamma)
ON_CBN_EDITUPDATE(kGammaCombo, &CDlgCustomSettings::OnEditUpdateGamma)
ON_CBN_SELCHANGE(kGammaCombo, &CDlgCustomSettings::OnSelChangeGamma)
ON_CBN_EDITCHANGE(kPaperTypeCombo, &CDlgCustomSettings::OnEditChangePaperType)
ON_CBN_EDITUPDATE(kPaperTypeCombo, &CDlgCustomSettings::OnEditUpdatePaperType)
ON_CBN_SELCHANGE(kPaperTypeCombo, &CDlgCustomSettings::OnSelChangePaperType)
ON_BN_CLICKED(kPaperConfigButton, &CDlgCustomSettings::OnPaperConfig)
ON_BN_CLICKED(kExportButton, &CDlgCustomSettings::OnExport)
ON_BN_CLICKED(kImportButton, &CDlgCustomSettings::OnImport)
ON_BN_CLICKED(kBidirectionalCheck, &CDlgCustomSettings::OnBidirectional)
ON_BN_CLICKED(kMatteBlackRadio, &CDlgCustomSettings::OnMatteBlack)
ON_BN_CLICKED(kPhotoBlackRadio, &CDlgCustomSettings::OnPhotoBlack)
END_MESSAGE_MAP()
// clang-format on

CDlgCustomSettings::CDlgCustomSettings(HT_Smart_Pointer<HT_Plotter_Definition> definition,
                                       CWnd* parent)
    : CDialog(kCustomPropertiesDialog, parent),
      m_cbCompare1(kNoColor),
      m_cbCompare2(kNoColor),
      m_cbCompare3(kNoColor),
      m_cbSwap1(kNoColor),
      m_cbSwap2(kNoColor),
      m_cbSwap3(kNoColor),
      m_pDefinition(definition) {
  // Every colour list starts on the name of the first entry of kNamedColors.
  for (const ColorRow& row : kColorRows) (this->*row.text).LoadString(kNamedColors[0].string_id);
  definition.release();
}

CDlgCustomSettings::~CDlgCustomSettings() = default;

BOOL CDlgCustomSettings::Create(UINT /*template_id*/, CWnd* parent) {
  // The template id passed in is ignored; the window is always made from the Custom Properties
  // template.
  return CDialog::Create(kCustomPropertiesDialog, parent);
}

BOOL CDlgCustomSettings::PreCreateWindow(CREATESTRUCT& create) {
  return CWnd::PreCreateWindow(create);
}

INT_PTR CDlgCustomSettings::DoModal() {
  return CDialog::DoModal();
}

void CDlgCustomSettings::DoDataExchange(CDataExchange* exchange) {
  DDX_Check(exchange, kApplyColorConversionCheck, m_bChangeColor);
  DDX_Check(exchange, kConvertAllToBlackCheck, m_bDraw2Black);
  DDX_Check(exchange, kApplyRow1Check, m_bConvertColor1);
  DDX_Check(exchange, kApplyRow2Check, m_bConvertColor2);
  DDX_Check(exchange, kApplyRow3Check, m_bConvertColor3);
  for (const ColorRow& row : kColorRows) {
    // Each row's combo is bound to its control, and the row's string member is exchanged with the
    // combo's text.
    DDX_Control(exchange, row.control, this->*row.combo);
    DDX_CBString(exchange, row.control, this->*row.text);
  }
  DDX_CBString(exchange, kQualityCombo, m_strQuality);
  DDX_CBString(exchange, kGammaCombo, m_strGamma);
  DDX_CBString(exchange, kPaperTypeCombo, m_strPaperType);
  // A colour of the picker's table that has no name is the swatch of "Other
  // Colors".
  for (const ColorRow& row : kColorRows) {
    const COLORREF value = this->*row.value;
    // Only a colour without a named entry is looked up. The table is searched from position 1, so
    // a match at position 0 never counts.
    if (NamedColorPosition(value) >= 0) continue;
    for (int index = 1; index < kColorIndexCount; ++index) {
      if (kColorIndexTable[static_cast<std::size_t>(index)] == value) {
        (this->*row.combo).m_color = value;
        break;
      }
    }
  }
}

int& CDlgCustomSettings::CurrentPaperIndex() {
  // Returns a reference, so each cartridge keeps its own selected paper: switching cartridges and
  // back returns to the paper last picked for it.
  return m_nCartridge != 0 ? m_nPaperKindPk : m_nPaperKindMk;
}

void CDlgCustomSettings::LoadPaper(int list_index, int photo) {
  // Takes the gamma, the bidirectional setting and the eight adjustments of the paper at this list
  // index, resolution and cartridge from its block into the members and g_paper_config.
  PaperConfigValues& v = g_paper_config;
  ::LoadPaperBlock(list_index, m_fResolutionX, photo, &m_nGamma, &m_nBothSide, &v.ink_density,
                   &v.drying_time, &v.feed_offset, &v.suction, &v.cut_method, &v.paper_thickness,
                   &v.platen_gap, &v.eject_roller);
  SendDlgItemMessage(kGammaCombo, CB_SETCURSEL, static_cast<WPARAM>(m_nGamma));
  // Only 0 or 1 sets the box; any other value leaves it showing what it showed.
  if (m_nBothSide == 0 || m_nBothSide == 1) {
    CheckDlgButton(kBidirectionalCheck, static_cast<UINT>(m_nBothSide));
  }
}

void CDlgCustomSettings::StorePaper(int list_index, int photo) {
  const PaperConfigValues& v = g_paper_config;
  ::StorePaperBlock(list_index, m_fResolutionX, photo, m_nGamma, m_nBothSide, v.ink_density,
                    v.drying_time, v.feed_offset, v.suction, v.cut_method, v.paper_thickness,
                    v.platen_gap, v.eject_roller);
}

// The paper left keeps its values in its block; the new cartridge's paper
// comes back with the values it had.
void CDlgCustomSettings::SwitchCartridge(int photo) {
  // The paper left is stored while m_nCartridge still names the old cartridge, since
  // CurrentPaperIndex reads it. m_nCartridge changes before the load, so the new cartridge's index
  // is used. Choosing the cartridge already active skips both steps.
  if (m_nCartridge != photo) {
    StorePaper(CurrentPaperIndex(), m_nCartridge);
    m_nCartridge = photo;
    LoadPaper(CurrentPaperIndex(), photo);
  }
  m_nCartridge = photo;
  UpdateData(TRUE);
  // The paper list is refilled with the new cartridge's papers, with its remembered paper
  // selected.
  FillOptionCombo(*this, kPaperTypeCombo, PaperList(photo), CurrentPaperIndex());
  g_definitions_committed = 0;
}

void CDlgCustomSettings::OnMatteBlack() {
  SwitchCartridge(0);
}

void CDlgCustomSettings::OnPhotoBlack() {
  SwitchCartridge(1);
}

void CDlgCustomSettings::OnSelChangePaperType() {
  const int selected = static_cast<int>(SendDlgItemMessage(kPaperTypeCombo, CB_GETCURSEL));
  // CB_GETCURSEL gives -1 when nothing is selected, and then nothing changes.
  if (selected < 0) return;
  int& active = CurrentPaperIndex();
  // The leaving paper is stored before the index moves; reselecting the same paper only reloads it
  // from its block.
  if (selected != active) StorePaper(active, m_nCartridge);
  active = selected;
  LoadPaper(active, m_nCartridge);
  g_definitions_committed = 0;
}

void CDlgCustomSettings::OnPaperConfig() {
  CDlgDetailSetting dialog(nullptr);
  // The sub-dialog finds its paper row through g_slot_number, so the row is set before DoModal. A
  // cancelled sub-dialog leaves the committed flag as it was.
  g_slot_number = PaperSlotNumber(CurrentPaperIndex(), m_fResolutionX, m_nCartridge);
  if (dialog.DoModal() == IDOK) g_definitions_committed = 0;
}

void CDlgCustomSettings::OnBidirectional() {
  m_nBothSide = IsDlgButtonChecked(kBidirectionalCheck) == BST_CHECKED ? 1 : 0;
  UpdateData(TRUE);
  g_definitions_committed = 0;
}

void CDlgCustomSettings::OnSelChangeQuality() {
  // Unlike gamma, a quality change leaves g_definitions_committed as it is.
  m_nColorCorrect = static_cast<int>(SendDlgItemMessage(kQualityCombo, CB_GETCURSEL));
}

void CDlgCustomSettings::OnSelChangeGamma() {
  m_nGamma = static_cast<int>(SendDlgItemMessage(kGammaCombo, CB_GETCURSEL));
  g_definitions_committed = 0;
}

// The lists take no typing; these serve only a list that would.
void CDlgCustomSettings::OnEditChangeQuality() {
  UpdateData(TRUE);
}

void CDlgCustomSettings::OnEditUpdateQuality() {
  UpdateData(TRUE);
}

void CDlgCustomSettings::OnEditChangeGamma() {
  UpdateData(TRUE);
  g_definitions_committed = 0;
}

void CDlgCustomSettings::OnEditUpdateGamma() {
  UpdateData(TRUE);
  g_definitions_committed = 0;
}

void CDlgCustomSettings::OnEditChangePaperType() {
  UpdateData(TRUE);
  g_definitions_committed = 0;
}

void CDlgCustomSettings::OnEditUpdatePaperType() {
  UpdateData(TRUE);
  g_definitions_committed = 0;
}

void CDlgCustomSettings::EnableConversionControls() {
  const auto enable = [this](int id, bool on) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on ? TRUE : FALSE);
  };
  const BOOL convert[3] = {m_bConvertColor1, m_bConvertColor2, m_bConvertColor3};
  enable(kConvertAllToBlackCheck, m_bChangeColor != 0);
  for (int row = 0; row < 3; ++row) {
    // Example: with conversion on and all-to-black off, a row whose box is unchecked has its box
    // enabled and both lists disabled. Turning all-to-black on disables every row control but
    // keeps the all-to-black box enabled.
    const bool rules = m_bChangeColor != 0 && m_bDraw2Black == 0;
    enable(kRowControls[row].apply, rules);
    enable(kRowControls[row].screen, rules && convert[row] != 0);
    enable(kRowControls[row].print, rules && convert[row] != 0);
  }
}

void CDlgCustomSettings::OnApplyColorConversion() {
  // The member leads, not the box: the member is flipped and the box is set from it.
  m_bChangeColor = m_bChangeColor != 0 ? 0 : 1;
  CheckDlgButton(kApplyColorConversionCheck, static_cast<UINT>(m_bChangeColor));
  EnableConversionControls();
}

void CDlgCustomSettings::OnConvertAllToBlack() {
  m_bDraw2Black = m_bDraw2Black != 0 ? 0 : 1;
  CheckDlgButton(kConvertAllToBlackCheck, static_cast<UINT>(m_bDraw2Black));
  EnableConversionControls();
}

void CDlgCustomSettings::ToggleRow(int row) {
  BOOL* const flags[3] = {&m_bConvertColor1, &m_bConvertColor2, &m_bConvertColor3};
  BOOL& flag = *flags[row];
  flag = flag != 0 ? 0 : 1;
  CheckDlgButton(kRowControls[row].apply, static_cast<UINT>(flag));
  // Here the row's two lists follow the row's own flag alone.
  for (int id : {kRowControls[row].screen, kRowControls[row].print}) {
    if (CWnd* combo = GetDlgItem(id)) combo->EnableWindow(flag);
  }
}

void CDlgCustomSettings::OnApply1() {
  ToggleRow(0);
}

void CDlgCustomSettings::OnApply2() {
  ToggleRow(1);
}

void CDlgCustomSettings::OnApply3() {
  ToggleRow(2);
}

void CDlgCustomSettings::CloseUpColor(const ColorRow& row) {
  const auto capabilities = m_pDefinition ? m_pDefinition->get_plotter_capabilities() : nullptr;
  const auto configuration = m_pDefinition ? m_pDefinition->get_plotter_configuration() : nullptr;
  CColorComboBox& combo = this->*row.combo;
  // Nothing happens without the plotter's capabilities and configuration, the combo's window and
  // the row's custom item.
  if (!capabilities || !configuration || combo.m_hWnd == nullptr || !(this->*row.item)) return;
  const int selected = combo.GetCurSel();
  if (selected < 0) return;
  COLORREF& value = this->*row.value;
  const int picker_position = this->*row.picker_position;
  // The row's position in kColorRows; for screen rows it is 0 to 2, their index into
  // m_keepStoredScreenColor.
  const auto screen = static_cast<std::size_t>(&row - kColorRows);
  if (!row.print && m_keepStoredScreenColor[screen]) {
    // Still on the "White" shown for the stored colour: a list closed without
    // a choice keeps it; a choice of White comes as a selection change.
    if (selected == 0) return;
    m_keepStoredScreenColor[screen] = false;
  }
  // m_clrPicked starts as the row's own custom colour, so a plain choice or a cancelled picker
  // writes that colour back at the end.
  m_clrPicked = this->*row.custom_color;
  // Each entry's item data is its colour; for the picker entry, the colour last set on it.
  value = static_cast<COLORREF>(combo.GetItemData(selected));
  if (selected == picker_position) {
    // When the picker is cancelled, value stays the picker entry's stored colour.
    if (const auto picked = RunColorPicker(m_hColorModule, this, value)) {
      value = *picked;
      combo.m_color = *picked;
      m_clrPicked = *picked;
    }
  }
  // The picker entry then carries the last value, so the next run of the picker is passed that
  // colour.
  combo.SetItemData(picker_position, static_cast<LONG_PTR>(value));
  SelectColorEntry(combo, value);
  this->*row.custom_color = m_clrPicked;
}

void CDlgCustomSettings::OnCloseUpScreenColor1() {
  CloseUpColor(kColorRows[0]);
}

void CDlgCustomSettings::OnCloseUpScreenColor2() {
  CloseUpColor(kColorRows[1]);
}

void CDlgCustomSettings::OnCloseUpScreenColor3() {
  CloseUpColor(kColorRows[2]);
}

void CDlgCustomSettings::OnCloseUpPrintColor1() {
  CloseUpColor(kColorRows[3]);
}

void CDlgCustomSettings::OnCloseUpPrintColor2() {
  CloseUpColor(kColorRows[4]);
}

void CDlgCustomSettings::OnCloseUpPrintColor3() {
  CloseUpColor(kColorRows[5]);
}

// A choice in a screen colour's list, by mouse or keyboard, White included,
// replaces the stored colour.
void CDlgCustomSettings::OnSelChangeScreenColor1() {
  // Clearing the flag lets the next closing of this list take the selection, even White at
  // position 0.
  m_keepStoredScreenColor[0] = false;
}

void CDlgCustomSettings::OnSelChangeScreenColor2() {
  m_keepStoredScreenColor[1] = false;
}

void CDlgCustomSettings::OnSelChangeScreenColor3() {
  m_keepStoredScreenColor[2] = false;
}

void CDlgCustomSettings::OnHelp() {
  // Opens the dialog's topic in the build's help file.
  _DoHtmlHelp(kBuildIdentity.help_file, kHelpTopic, HH_DISPLAY_TOPIC);
}

// F1 shows no help, and the request goes no further.
BOOL CDlgCustomSettings::OnHelpInfo(HELPINFO* /*info*/) {
  return TRUE;
}
