// The Paper Config dialog: the per-paper printer adjustments of the current
// paper at the current resolution, edited with sliders, edits and lists.
// It shows the paper-config values when it opens, keeps every entry within
// its range, resets to the defaults of the paper's slot on request, and
// gives its values back to the paper-config values only at OK.
#pragma once

#include "platform/mfc/mfc_controls.h"
#include "platform/mfc/mfc_dialog.h"

class CDlgDetailSetting : public CDialog {
 public:
  explicit CDlgDetailSetting(CWnd* parent = nullptr);
  ~CDlgDetailSetting() override;

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;

  // The texts carry what was typed or chosen; the ints are the values shown.
  CString m_strFeed;
  int m_nFeed = 0;  // paper feed adjustment, -70..70 (0.01 %)
  CString m_strDrying;
  int m_nDrying = 0;  // drying time per head pass, 0..50 (0.1 s)
  CString m_strThickness;
  int m_nThickness = 0;  // paper thickness, 1..15 (0.1 mm)
  CString m_strCutMethod;
  int m_nCutMethod = 0;
  CString m_strPlatenGap;
  int m_nPlatenGap = 0;
  CString m_strEjectRoller;
  int m_nEjectRoller = 0;
  int m_nSuction = 0;  // 0..4
  CSliderCtrl m_sliderDensity;
  CSliderCtrl m_sliderDrying;
  CSliderCtrl m_sliderFeed;
  CSliderCtrl m_sliderSuction;
  CString m_strDensity;
  int m_nDensity = 0;  // colour density, -50..50 (%)

 protected:
  void DoDataExchange(CDataExchange* exchange) override;
  void OnOK() override;
  void OnCancel() override;

  void OnResetToDefaults();
  void OnEditChangeCutMethod();
  void OnEditUpdateCutMethod();
  void OnSelChangeCutMethod();
  void OnOutOfMemoryDensity(NMHDR* header, LRESULT* result);
  void OnOutOfMemoryDrying(NMHDR* header, LRESULT* result);
  void OnOutOfMemoryFeed(NMHDR* header, LRESULT* result);
  void OnOutOfMemorySuction(NMHDR* header, LRESULT* result);
  void OnReleasedCaptureDensity(NMHDR* header, LRESULT* result);
  void OnReleasedCaptureDrying(NMHDR* header, LRESULT* result);
  void OnReleasedCaptureFeed(NMHDR* header, LRESULT* result);
  void OnReleasedCaptureSuction(NMHDR* header, LRESULT* result);
  void OnUpdateDensity();
  void OnUpdateDrying();
  void OnUpdateFeed();
  void OnUpdateThickness();
  void OnCustomDrawDensity(NMHDR* header, LRESULT* result);
  void OnCustomDrawDrying(NMHDR* header, LRESULT* result);
  void OnCustomDrawFeed(NMHDR* header, LRESULT* result);
  void OnEditChangeEjectRoller();
  void OnEditUpdateEjectRoller();
  void OnSelChangeEjectRoller();
  void OnEditChangePlatenGap();
  void OnEditUpdatePlatenGap();
  void OnSelChangePlatenGap();

  DECLARE_MESSAGE_MAP()
};
