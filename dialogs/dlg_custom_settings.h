// The Custom Properties dialog: colour substitution, cartridge, paper type,
// quality, gamma, bidirectional printing and the per-paper printer
// adjustments. It opens with the plotter configuration's custom items and
// the working copy of the advanced definitions, and at OK writes the items
// of both resolutions and rewrites the working copy; Cancel writes nothing.
#pragma once

#include "dialogs/color_combo_box.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"
#include "platform/mfc/mfc_dialog.h"
#include "resources/option_lists.h"

using HT_Item_Reference = HT_Smart_Pointer<HT_Custom_Config_Item>;

// The custom configuration item of that name; null when the configuration
// (or the configuration itself) has none.
HT_Item_Reference FindCustomItem(const HT_Plotter_Configuration* configuration, const WCHAR* name);

// The papers of a cartridge: the photo-black list, else the matte-black one.
const OptionLabel* PaperList(int photo);

class CDlgCustomSettings : public CDialog {
 public:
  CDlgCustomSettings(HT_Smart_Pointer<HT_Plotter_Definition> definition, CWnd* parent);
  ~CDlgCustomSettings() override;

  // Makes the dialog modeless with template 101; the template asked for is
  // not used.
  BOOL Create(UINT template_id, CWnd* parent) override;
  BOOL PreCreateWindow(CREATESTRUCT& create) override;
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;

  // One colour substitution row's combo: its control, its members and item.
  struct ColorRow {
    int control;
    bool print;  // a print colour, which offers "Other Colors"
    const WCHAR* item_name;
    CColorComboBox CDlgCustomSettings::*combo;
    CString CDlgCustomSettings::*text;
    COLORREF CDlgCustomSettings::*value;
    int CDlgCustomSettings::*picker_position;
    COLORREF CDlgCustomSettings::*custom_color;
    HT_Item_Reference CDlgCustomSettings::*item;
  };
  // Screen colours 1 to 3, then print colours 1 to 3.
  static const ColorRow kColorRows[6];

  HMODULE m_hColorModule = nullptr;  // "color.dll", loaded at the first "Other Colors"
  BOOL m_bChangeColor = 0;
  BOOL m_bDraw2Black = 0;
  BOOL m_bConvertColor1 = 0;
  BOOL m_bConvertColor2 = 0;
  BOOL m_bConvertColor3 = 0;
  CColorComboBox m_cbCompare1;
  CString m_strCompare1;
  COLORREF m_clrCompare1 = 0;
  int m_nOtherCompare1 = 0;
  CColorComboBox m_cbCompare2;
  CString m_strCompare2;
  COLORREF m_clrCompare2 = 0;
  int m_nOtherCompare2 = 0;
  CColorComboBox m_cbCompare3;
  CString m_strCompare3;
  COLORREF m_clrCompare3 = 0;
  int m_nOtherCompare3 = 0;
  CColorComboBox m_cbSwap1;
  CString m_strSwap1;
  COLORREF m_clrSwap1 = 0;
  int m_nOtherSwap1 = 0;
  CColorComboBox m_cbSwap2;
  CString m_strSwap2;
  COLORREF m_clrSwap2 = 0;
  int m_nOtherSwap2 = 0;
  CColorComboBox m_cbSwap3;
  CString m_strSwap3;
  COLORREF m_clrSwap3 = 0;
  int m_nOtherSwap3 = 0;
  BOOL m_bColorOutput = 1;  // the selected entry gives colour output
  CString m_strQuality;
  int m_nColorCorrect = 0;
  CString m_strGamma;
  int m_nGamma = 0;
  CString m_strPaperType;
  int m_nPaperKindMk = 0;  // index in the matte-black paper list
  int m_nPaperKindPk = 0;  // index in the photo-black paper list
  int m_nBothSide = 0;
  int m_nCartridge = 0;  // 0 matte black, 1 photo black
  int m_nColor8Mode = 0;
  int m_nDeviceId = 0;
  float m_fResolutionX = 0.0f;
  float m_fResolutionY = 0.0f;
  COLORREF m_clrPicked = kNoColor;
  // The colour last taken from the picker for each row in this run.
  COLORREF m_clrOtherCompare1 = kNoColor;
  COLORREF m_clrOtherCompare2 = kNoColor;
  COLORREF m_clrOtherCompare3 = kNoColor;
  COLORREF m_clrOtherSwap1 = kNoColor;
  COLORREF m_clrOtherSwap2 = kNoColor;
  COLORREF m_clrOtherSwap3 = kNoColor;
  HT_Smart_Pointer<HT_Plotter_Definition> m_pDefinition;
  // The items found at opening; null when absent. The per-resolution ones
  // hold the current resolution's items.
  HT_Item_Reference m_pChangeColor;
  HT_Item_Reference m_pDraw2Black;
  HT_Item_Reference m_pConvertColor1;
  HT_Item_Reference m_pConvertColor2;
  HT_Item_Reference m_pConvertColor3;
  HT_Item_Reference m_pCompare1;
  HT_Item_Reference m_pCompare2;
  HT_Item_Reference m_pCompare3;
  HT_Item_Reference m_pSwap1;
  HT_Item_Reference m_pSwap2;
  HT_Item_Reference m_pSwap3;
  HT_Item_Reference m_pDeviceId;
  HT_Item_Reference m_pGamma;
  HT_Item_Reference m_pPaperKindMk;
  HT_Item_Reference m_pPaperKindPk;
  HT_Item_Reference m_pBothSide;
  HT_Item_Reference m_pColorCorrect;
  HT_Item_Reference m_pCutAdjust;
  HT_Item_Reference m_pFeedOffset;
  HT_Item_Reference m_pInkDensity;
  HT_Item_Reference m_pPathDelay;
  HT_Item_Reference m_pPaperThick;
  HT_Item_Reference m_pVacuum;
  HT_Item_Reference m_pCartridge;
  HT_Item_Reference m_pColor8Mode;
  HT_Item_Reference m_pPlatenGap;
  HT_Item_Reference m_pEjectRoller;

  // A screen row whose stored colour is none of the named colours shows
  // "White" only for want of a name; it keeps that colour until the person
  // chooses an entry of its list, White included.
  bool m_keepStoredScreenColor[3] = {};

 protected:
  void DoDataExchange(CDataExchange* exchange) override;
  void OnOK() override;
  void OnCancel() override;

  void OnHelp();
  BOOL OnHelpInfo(HELPINFO* info);
  void OnApplyColorConversion();
  void OnConvertAllToBlack();
  void OnApply1();
  void OnApply2();
  void OnApply3();
  void OnCloseUpScreenColor1();
  void OnCloseUpScreenColor2();
  void OnCloseUpScreenColor3();
  void OnCloseUpPrintColor1();
  void OnCloseUpPrintColor2();
  void OnCloseUpPrintColor3();
  void OnSelChangeScreenColor1();
  void OnSelChangeScreenColor2();
  void OnSelChangeScreenColor3();
  void OnEditChangeQuality();
  void OnEditUpdateQuality();
  void OnSelChangeQuality();
  void OnEditChangeGamma();
  void OnEditUpdateGamma();
  void OnSelChangeGamma();
  void OnEditChangePaperType();
  void OnEditUpdatePaperType();
  void OnSelChangePaperType();
  void OnPaperConfig();
  void OnExport();
  void OnImport();
  void OnBidirectional();
  void OnMatteBlack();
  void OnPhotoBlack();

  DECLARE_MESSAGE_MAP()

 private:
  // The list index of the current paper in the current cartridge's list.
  int& CurrentPaperIndex();
  // The block of a paper of a list at the current resolution into the gamma,
  // the bidirectional setting (with their controls) and the paper-config
  // values; and back.
  void LoadPaper(int list_index, int photo);
  void StorePaper(int list_index, int photo);
  void SwitchCartridge(int photo);
  void EnableConversionControls();
  void CloseUpColor(const ColorRow& row);
  void ToggleRow(int row);
  // At OK: the other resolution's items (1: the _720 ones) from the gamma,
  // bidirectional and paper-config values.
  void WriteOtherResolutionItems(int other);

  // The opening, step by step.
  void OpenWorkingCopy();
  void ReadResolution(const HT_Plotter_Configuration* configuration);
  void ReadItems(const HT_Plotter_Configuration* configuration,
                 const HT_Plotter_Capabilities* capabilities);
};
