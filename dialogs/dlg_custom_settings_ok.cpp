// OK and Cancel of the Custom Properties dialog. OK writes every item the
// opening found, stores the current paper's block, rewrites the working copy
// of the advanced definitions and then gives the other resolution's items
// the selected paper's values of that resolution, so that the items of both
// resolutions hold what the file holds.
#include <string>

#include "common/custom_item_names.h"
#include "dialogs/definitions_state.h"
#include "dialogs/definitions_writer.h"
#include "dialogs/dlg_custom_settings.h"
#include "dialogs/paper_slots.h"
#include "platform/windows/win_user.h"
#include "resources/dialog_ids.h"

namespace {

// Hands a value to an item as a new data object of the host's; the item
// keeps its own copy. A data object that cannot be made leaves the item.
template <typename Data, typename Value>
void WriteItem(const HT_Item_Reference& item, Value value) {
  if (!item) return;
  Data* data = new Data();
  if (data == nullptr) return;
  data->set_value(value);
  item->set_data(data);
  delete data;
}

void WriteLong(const HT_Item_Reference& item, long value) {
  WriteItem<HT_Std_Long_Custom_Data>(item, value);
}

void WriteBoolean(const HT_Item_Reference& item, BOOL value) {
  WriteItem<HT_Std_Boolean_Custom_Data>(item, value != 0 ? 1 : 0);
}

void Tell(CWnd& dialog, const CString& text) {
  CString caption;
  caption.LoadString(kTextCustomPropertiesError);
  dialog.MessageBox(text, caption, MB_OK | MB_ICONERROR);
}

// Mends: only a working copy that now holds these settings may be exported;
// one the opening could not read is left as it is rather than replaced by
// defaults; either way the person is told once that the per-paper settings
// were not saved.
int SavePaperBlocks(CWnd& dialog) {
  std::u16string why = g_definitions_problem;
  const bool unread = g_definitions_unread != 0;
  if (!unread && RewriteDefinitions(&why)) return kDefinitionsCommitted;
  CString text;
  text.LoadString(unread ? kTextDefinitionsNotRead : kTextDefinitionsNotSaved);
  if (!why.empty()) {
    text += CString(u"\n\n");
    text += CString(why.c_str());
  }
  Tell(dialog, text);
  return kDefinitionsNotSaved;
}

}  // namespace

void CDlgCustomSettings::OnOK() {
  const auto capabilities = m_pDefinition ? m_pDefinition->get_plotter_capabilities() : nullptr;
  const auto configuration = m_pDefinition ? m_pDefinition->get_plotter_configuration() : nullptr;
  if (!UpdateData(TRUE)) return;

  for (const ColorRow& row : kColorRows) {
    const CColorComboBox& combo = this->*row.combo;
    const int selected = combo.GetCurSel();
    COLORREF value = this->*row.value;
    const bool kept = !row.print && m_keepStoredScreenColor[&row - kColorRows];
    if (!kept && selected >= 0) value = static_cast<COLORREF>(combo.GetItemData(selected));
    WriteLong(this->*row.item, static_cast<long>(value));
  }
  WriteBoolean(m_pChangeColor, m_bChangeColor);
  WriteBoolean(m_pDraw2Black, m_bDraw2Black);
  WriteBoolean(m_pConvertColor1, m_bConvertColor1);
  WriteBoolean(m_pConvertColor2, m_bConvertColor2);
  WriteBoolean(m_pConvertColor3, m_bConvertColor3);
  WriteLong(m_pDeviceId, m_nDeviceId);
  WriteLong(m_pPaperKindMk, m_nPaperKindMk);
  WriteLong(m_pPaperKindPk, m_nPaperKindPk);
  WriteLong(m_pGamma, m_nGamma);
  WriteLong(m_pColorCorrect, m_nColorCorrect);
  WriteLong(m_pBothSide, m_nBothSide);
  WriteLong(m_pCartridge, m_nCartridge);
  WriteLong(m_pColor8Mode, m_nColor8Mode);
  PaperConfigValues& v = g_paper_config;
  WriteLong(m_pCutAdjust, v.cut_method);
  WriteLong(m_pFeedOffset, v.feed_offset);
  WriteLong(m_pInkDensity, v.ink_density);
  WriteLong(m_pPathDelay, v.drying_time);
  WriteLong(m_pPaperThick, v.paper_thickness);
  WriteLong(m_pVacuum, v.suction);
  WriteLong(m_pPlatenGap, v.platen_gap);
  WriteLong(m_pEjectRoller, v.eject_roller);

  const int paper = CurrentPaperIndex();
  StorePaper(paper, m_nCartridge);
  g_definitions_committed = SavePaperBlocks(*this);

  // Mend: a paper without a block (an index outside its list) has no values
  // at the other resolution; that resolution's items keep what they hold.
  const bool at_360 = m_fResolutionX == 360.0f;
  const float other_resolution = at_360 ? 720.0f : 360.0f;
  if (PaperBlockBuffer(other_resolution, m_nCartridge, paper) != nullptr) {
    ::LoadPaperBlock(paper, other_resolution, m_nCartridge, &m_nGamma, &m_nBothSide, &v.ink_density,
                     &v.drying_time, &v.feed_offset, &v.suction, &v.cut_method, &v.paper_thickness,
                     &v.platen_gap, &v.eject_roller);
    WriteOtherResolutionItems(at_360 ? 1 : 0);
  }
  EndDialog(IDOK);
}

void CDlgCustomSettings::WriteOtherResolutionItems(int other) {
  const PaperConfigValues& v = g_paper_config;
  struct OtherItem {
    const WCHAR* name;
    HT_Item_Reference* reference;
    int value;
  };
  const OtherItem others[] = {
      {kItemGammaMode[other], &m_pGamma, m_nGamma},
      {kItemBothSideProcess[other], &m_pBothSide, m_nBothSide},
      {kItemCutAdjustMode[other], &m_pCutAdjust, v.cut_method},
      {kItemFeedOffset[other], &m_pFeedOffset, v.feed_offset},
      {kItemInkDensity[other], &m_pInkDensity, v.ink_density},
      {kItemPathDelayTime[other], &m_pPathDelay, v.drying_time},
      {kItemPaperThick[other], &m_pPaperThick, v.paper_thickness},
      {kItemVacuumIndex[other], &m_pVacuum, v.suction},
      {kItemPlatenGapMode[other], &m_pPlatenGap, v.platen_gap},
      {kItemEjectRollerMode[other], &m_pEjectRoller, v.eject_roller},
  };
  for (const OtherItem& item : others) {
    const auto current = m_pDefinition ? m_pDefinition->get_plotter_configuration() : nullptr;
    *item.reference = FindCustomItem(current.get(), item.name);
  }
  for (const OtherItem& item : others) WriteLong(*item.reference, item.value);
}

void CDlgCustomSettings::OnCancel() {
  g_definitions_committed = 0;
  CDialog::OnCancel();
}
