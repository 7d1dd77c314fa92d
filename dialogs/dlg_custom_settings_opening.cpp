// The opening of the Custom Properties dialog: the working copy of the
// advanced definitions, the dialog palette, and the custom configuration
// items of the current resolution into the members and controls.
#include "common/custom_item_names.h"
#include "common/custom_item_value.h"
#include "dialogs/definitions_file.h"
#include "dialogs/definitions_path.h"
#include "dialogs/definitions_state.h"
#include "dialogs/definitions_text.h"
#include "dialogs/definitions_writer.h"
#include "dialogs/dialog_palette.h"
#include "dialogs/dlg_custom_settings.h"
#include "dialogs/option_combo.h"
#include "dialogs/paper_slots.h"
#include "platform/windows/win_user.h"
#include "resources/dialog_ids.h"
#include "resources/option_lists.h"

namespace {

// The items of the current resolution are [0] at 360 dpi, [1] at any other.
int ResolutionSlot(float resolution) {
  return resolution == 360.0f ? 0 : 1;
}

// Looks the items up by the two rules of the opening.
class ItemLookup {
 public:
  ItemLookup(const HT_Plotter_Configuration* configuration,
             const HT_Plotter_Capabilities* capabilities)
      : configuration_(configuration),
        capabilities_(capabilities != nullptr ? capabilities->get_custom_capabilities() : nullptr) {
  }

  // The item and its value when it exists; an absent item leaves the value.
  template <typename Value>
  void Present(const WCHAR* name, HT_Item_Reference& reference, Value& value) const {
    reference = FindCustomItem(configuration_, name);
    if (reference) value = static_cast<Value>(CustomItemValue(*reference));
  }

  // The item, whose value counts only when the capabilities offer its name
  // too; otherwise the default.
  template <typename Value>
  void Offered(const WCHAR* name, HT_Item_Reference& reference, Value& value,
               Value default_value = 0) const {
    reference = FindCustomItem(configuration_, name);
    const bool offered = capabilities_ && capabilities_->find(name);
    value = reference && offered ? static_cast<Value>(CustomItemValue(*reference)) : default_value;
  }

 private:
  const HT_Plotter_Configuration* configuration_;
  HT_Smart_Pointer<HT_Custom_Capabilities> capabilities_;
};

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

}  // namespace

BOOL CDlgCustomSettings::OnInitDialog() {
  OpenWorkingCopy();
  m_clrPicked = kNoColor;
  CDialog::OnInitDialog();
  BuildDialogPalette();
  const auto capabilities = m_pDefinition ? m_pDefinition->get_plotter_capabilities() : nullptr;
  const auto configuration = m_pDefinition ? m_pDefinition->get_plotter_configuration() : nullptr;
  ReadResolution(configuration.get());
  ReadItems(configuration.get(), capabilities.get());
  g_slot_number = PaperSlotNumber(CurrentPaperIndex(), m_fResolutionX, m_nCartridge);
  UpdateData(FALSE);
  return TRUE;
}

// Mends: a copy too long for the text, or one that is no regular file of the
// user's own, is damaged like one that fails the check; a copy that is there
// but cannot be opened or read in full is not replaced, only this run uses
// the default text (and OK leaves the file alone); defaults put in place of
// an absent copy never replace one another process wrote meanwhile.
void CDlgCustomSettings::OpenWorkingCopy() {
  SetDefinitionsPath();
  g_definitions_valid = 0;
  g_definitions_unread = 0;
  bool damaged = false;
  std::u16string why;
  switch (ReadDefinitionsFile(g_definitions_path, g_definitions_text, kDefinitionsTextSize, true,
                              &why)) {
    case DefinitionsRead::kRead:
      g_definitions_valid = ValidateDefinitions(g_definitions_text);
      damaged = g_definitions_valid == 0;
      break;
    case DefinitionsRead::kTooLong:
    case DefinitionsRead::kNotTrusted:
      damaged = true;
      break;
    case DefinitionsRead::kAbsent:
      WriteDefaultDefinitions(false);
      break;
    case DefinitionsRead::kNotOpened:
    case DefinitionsRead::kUnreadable:
      g_definitions_unread = 1;
      SetDefinitionsProblem(why);
      MakeDefaultDefinitions();
      break;
  }
  if (damaged) {
    MessageBox(Text(kTextDefinitionsIncorrect), Text(kTextCustomPropertiesError),
               MB_OK | MB_ICONERROR);
    WriteDefaultDefinitions();
  }
  ExtractPaperBlocks(g_definitions_text);
  NotePaperBlocksRead();
}

// Mend: a configuration that selects no entry keeps the constructed values.
void CDlgCustomSettings::ReadResolution(const HT_Plotter_Configuration* configuration) {
  const auto selection =
      configuration != nullptr ? configuration->get_res_color_mem_configuration() : nullptr;
  const auto entry = selection ? selection->get_current() : nullptr;
  if (!entry) return;
  const int color = entry->get_color_value();
  m_bColorOutput = color == 4 || color == 256 ? 1 : 0;
  m_fResolutionX = entry->get_resolution().horizontal;
  m_fResolutionY = entry->get_resolution().vertical;
}

void CDlgCustomSettings::ReadItems(const HT_Plotter_Configuration* configuration,
                                   const HT_Plotter_Capabilities* capabilities) {
  const ItemLookup items(configuration, capabilities);
  const int slot = ResolutionSlot(m_fResolutionX);

  for (const ColorRow& row : kColorRows) (this->*row.item).release();
  for (HT_Item_Reference* reference :
       {&m_pChangeColor, &m_pDraw2Black, &m_pConvertColor1, &m_pConvertColor2, &m_pConvertColor3}) {
    reference->release();
  }

  for (const ColorRow& row : kColorRows) {
    this->*row.picker_position = 0;
    (this->*row.text).LoadString(kNamedColors[0].string_id);
    m_clrPicked = kNoColor;
    (this->*row.combo).m_color = kNoColor;
    items.Present(row.item_name, this->*row.item, this->*row.value);
    if (this->*row.item) {
      if (row.print) {
        FillPrintColorCombo(this->*row.combo, this->*row.value, this->*row.text);
      } else {
        FillScreenColorCombo(this->*row.combo, this->*row.value, this->*row.text);
        m_keepStoredScreenColor[&row - kColorRows] = NamedColorPosition(this->*row.value) < 0;
      }
      this->*row.picker_position = kOtherColorsPosition;
    }
    this->*row.custom_color = m_clrPicked;
  }

  items.Present(kItemChangeColor, m_pChangeColor, m_bChangeColor);
  items.Present(kItemDrawToBlack, m_pDraw2Black, m_bDraw2Black);
  items.Present(kItemConvertColor[0], m_pConvertColor1, m_bConvertColor1);
  items.Present(kItemConvertColor[1], m_pConvertColor2, m_bConvertColor2);
  items.Present(kItemConvertColor[2], m_pConvertColor3, m_bConvertColor3);
  EnableConversionControls();

  items.Offered(kItemDeviceId, m_pDeviceId, m_nDeviceId);
  items.Offered(kItemColorCorrectMode, m_pColorCorrect, m_nColorCorrect);
  if (m_bColorOutput != 0) FillOptionCombo(*this, kQualityCombo, kQualityLabels, m_nColorCorrect);
  GetDlgItem(kQualityCombo)->EnableWindow(m_bColorOutput != 0 ? TRUE : FALSE);
  SetDlgItemText(kQualityLabel, Text(slot == 0 ? kTextQualityFast : kTextQualityHigh));

  items.Offered(kItemCartridgeOption, m_pCartridge, m_nCartridge);
  items.Offered(kItemColor8Mode, m_pColor8Mode, m_nColor8Mode);
  if (m_nColor8Mode != 0) {
    if (m_nCartridge != 0) m_nCartridge = 1;
    CheckDlgButton(kPhotoBlackRadio, m_nCartridge != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kMatteBlackRadio, m_nCartridge != 0 ? BST_UNCHECKED : BST_CHECKED);
  } else {
    // Without the eight-colour ink set there is no photo-black cartridge.
    m_nCartridge = 0;
    GetDlgItem(kPhotoBlackRadio)->ShowWindow(SW_HIDE);
    CheckDlgButton(kMatteBlackRadio, BST_CHECKED);
  }

  // A paper index outside its list is kept: the list shows no paper, and no
  // block answers for it.
  items.Offered(kItemPaperKindMatte, m_pPaperKindMk, m_nPaperKindMk);
  items.Offered(kItemPaperKindPhoto, m_pPaperKindPk, m_nPaperKindPk);
  FillOptionCombo(*this, kPaperTypeCombo, PaperList(m_nCartridge), CurrentPaperIndex());

  items.Offered(kItemGammaMode[slot], m_pGamma, m_nGamma);
  FillOptionCombo(*this, kGammaCombo, kGammaLabels, m_nGamma);

  items.Offered(kItemBothSideProcess[slot], m_pBothSide, m_nBothSide);
  if (m_nBothSide == 0 || m_nBothSide == 1) {
    CheckDlgButton(kBidirectionalCheck, static_cast<UINT>(m_nBothSide));
  }

  PaperConfigValues& v = g_paper_config;
  items.Offered(kItemCutAdjustMode[slot], m_pCutAdjust, v.cut_method);
  items.Offered(kItemFeedOffset[slot], m_pFeedOffset, v.feed_offset);
  items.Offered(kItemInkDensity[slot], m_pInkDensity, v.ink_density);
  items.Offered(kItemPathDelayTime[slot], m_pPathDelay, v.drying_time);
  items.Offered(kItemPaperThick[slot], m_pPaperThick, v.paper_thickness, 1);
  items.Offered(kItemVacuumIndex[slot], m_pVacuum, v.suction);
  items.Offered(kItemPlatenGapMode[slot], m_pPlatenGap, v.platen_gap);
  items.Offered(kItemEjectRollerMode[slot], m_pEjectRoller, v.eject_roller);
}
