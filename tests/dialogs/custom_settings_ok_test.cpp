// OK and Cancel of the Custom Properties dialog: the items of both
// resolutions, the rewritten working copy and the committed flag.
#include <gtest/gtest.h>

#include "platform/host/graphics/ht_object.h"
#include "tests/dialogs/custom_settings_fixture.h"
#include "tests/support/read_file_text.h"

namespace {

using testing_support::CustomSettingsTest;
using testing_support::DefinitionsText;
using testing_support::MixedValues;
using testing_support::PaperValues;
using testing_support::ReadFileText;
using testing_support::ValuesOf;

// The ten per-resolution items in block order.
const ResolutionItemNames* const kBlockItems[10] = {
    &kItemGammaMode,     &kItemBothSideProcess, &kItemInkDensity,    &kItemPathDelayTime,
    &kItemFeedOffset,    &kItemVacuumIndex,     &kItemCutAdjustMode, &kItemPaperThick,
    &kItemPlatenGapMode, &kItemEjectRollerMode};

class OkTest : public CustomSettingsTest {
 protected:
  OkTest() { folder.Write("talvo7d.px_", DefinitionsText(MixedValues)); }

  // Gives the items of one resolution the values of a block.
  void SetBlockItems(int resolution, const PaperValues& values) const {
    for (int i = 0; i < 10; ++i) SetLong((*kBlockItems[i])[resolution], values[i]);
  }
  PaperValues BlockItems(int resolution) const {
    PaperValues values{};
    for (int i = 0; i < 10; ++i) {
      values[i] = static_cast<int>(Value((*kBlockItems[i])[resolution]).value_or(-999));
    }
    return values;
  }

  INT_PTR PressOk(std::function<void(DialogOnScreen&)> before = {}) {
    return Run([&](DialogOnScreen& d) {
      if (before) before(d);
      EXPECT_TRUE(d.click(IDOK));
    });
  }
};

// The definitions text with the values of one paper of one section replaced.
ValuesOf With(int paper, int section, const PaperValues& values) {
  return [=](int p, int s) { return p == paper && s == section ? values : MixedValues(p, s); };
}

TEST_F(OkTest, AtEachResolutionTheOtherResolutionsItemsTakeThePapersBlock) {
  const PaperValues opening = {1, 0, 12, 5, -30, 2, 3, 4, 1, 2};
  struct Case {
    const char* name;
    float dpi;
    int current;  // 0: the _360 items, 1: the _720 items
    bool photo;
    int list_index;
    int paper;
  };
  const Case cases[] = {
      {"360 dpi, photo black, index 3", 360.0f, 0, true, 3, 12},
      {"720 dpi, matte black, index 0", 720.0f, 1, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("talvo7d.px_", DefinitionsText(MixedValues));
    Select(c.dpi, 256);
    SetLong(kItemColor8Mode, c.photo ? 1 : 0);
    SetLong(kItemCartridgeOption, c.photo ? 1 : 0);
    SetLong(c.photo ? kItemPaperKindPhoto : kItemPaperKindMatte, c.list_index);
    SetBlockItems(c.current, opening);
    SetBlockItems(1 - c.current, {});
    SetLong(kItemDeviceId, 7);
    g_definitions_committed = 0;

    EXPECT_EQ(PressOk([](DialogOnScreen& d) {
                EXPECT_TRUE(d.choose(kGammaCombo, u"2.2"));
                EXPECT_TRUE(d.click(kBidirectionalCheck));
                EXPECT_TRUE(d.choose(kQualityCombo, 1));
              }),
              IDOK);
    PaperValues chosen = opening;
    chosen[0] = 2;
    chosen[1] = 1;
    EXPECT_EQ(BlockItems(c.current), chosen);
    EXPECT_EQ(BlockItems(1 - c.current), MixedValues(c.paper, 1 - c.current));
    EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText(With(c.paper, c.current, chosen)));
    EXPECT_EQ(g_definitions_committed, 1);
    EXPECT_EQ(Value(kItemCartridgeOption), c.photo ? 1 : 0);
    EXPECT_EQ(Value(c.photo ? kItemPaperKindPhoto : kItemPaperKindMatte), c.list_index);
    // Passed through, or chosen: what the next opening starts from.
    EXPECT_EQ(Value(kItemColor8Mode), c.photo ? 1 : 0);
    EXPECT_EQ(Value(kItemDeviceId), 7);
    EXPECT_EQ(Value(kItemColorCorrectMode), 1);
  }
}

TEST_F(OkTest, ItemsTheConfigurationLacksAreLeftOut) {
  for (const auto* names : kBlockItems) RemoveItem((*names)[1]);
  RemoveItem(kItemDeviceId);
  SetLong(kItemGammaMode[0], 1);
  EXPECT_EQ(PressOk(), IDOK);
  EXPECT_EQ(Value(kItemGammaMode[0]), 1);
  for (const auto* names : kBlockItems) EXPECT_FALSE(Value((*names)[1]).has_value());
  EXPECT_FALSE(Value(kItemDeviceId).has_value());
}

TEST_F(OkTest, SwitchesAreWrittenAsBooleans) {
  SetBoolean(kItemChangeColor, 5);  // on, though not 1
  SetLong(kItemDrawToBlack, 0);     // a Long the dialog reads and writes as a switch
  SetBoolean(kItemConvertColor[1], 1);
  EXPECT_EQ(PressOk([](DialogOnScreen& d) {
              EXPECT_TRUE(d.click(kConvertAllToBlackCheck));
              EXPECT_TRUE(d.click(kConvertAllToBlackCheck));
              EXPECT_TRUE(d.click(kConvertAllToBlackCheck));
            }),
            IDOK);
  const struct {
    const WCHAR* name;
    int value;
  } expected[] = {{kItemChangeColor, 1},
                  {kItemDrawToBlack, 1},
                  {kItemConvertColor[0], 0},
                  {kItemConvertColor[1], 1},
                  {kItemConvertColor[2], 0}};
  for (const auto& e : expected) {
    const auto data = Items()->find(e.name)->get_data();
    EXPECT_EQ(data->kind(), HT_CUSTOM_BOOLEAN);
    EXPECT_EQ(static_cast<const HT_Boolean_Custom_Data&>(*data).get_value(), e.value);
  }
}

TEST_F(OkTest, ColoursAreWrittenAsTheirEntriesCarryThem) {
  SetBoolean(kItemChangeColor, 1);
  SetBoolean(kItemConvertColor[0], 1);
  SetBoolean(kItemConvertColor[2], 1);
  SetLong(kItemCompareColor[0], 0x123456);
  SetLong(kItemCompareColor[1], 0x123456);
  SetLong(kItemCompareColor[2], 0x123456);
  SetLong(kItemSwapColor[0], 0x123456);
  SetLong(kItemSwapColor[1], 0x00FF00);
  EXPECT_EQ(PressOk([](DialogOnScreen& d) {
              // The list opened and closed on the "White" shown for it.
              HWND combo = d.control(kScreenColor1Combo);
              SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
              SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
              EXPECT_TRUE(d.choose(kScreenColor3Combo, u"White"));
            }),
            IDOK);
  // A screen colour shown as "White" only for want of a name stays until the
  // person chooses an entry, White included.
  EXPECT_EQ(Value(kItemCompareColor[0]), 0x123456);
  EXPECT_EQ(Value(kItemCompareColor[1]), 0x123456);
  EXPECT_EQ(Value(kItemCompareColor[2]), 0x000000);
  EXPECT_EQ(Value(kItemSwapColor[0]), 0x123456);  // "Other Colors"
  EXPECT_EQ(Value(kItemSwapColor[1]), 0x00FF00);

  EXPECT_EQ(PressOk([](DialogOnScreen& d) {
              EXPECT_TRUE(d.choose(kScreenColor1Combo, u"Red"));
              EXPECT_TRUE(d.choose(kScreenColor1Combo, u"White"));
              EXPECT_TRUE(d.choose(kPrintColor1Combo, u"Black"));
              // By keyboard, to Red and back: no list opens.
              HWND combo = d.control(kScreenColor2Combo);
              for (const WPARAM position : {1, 0}) {
                SendMessageW(combo, CB_SETCURSEL, position, 0);
                SendMessageW(d.window(), WM_COMMAND, MAKEWPARAM(kScreenColor2Combo, CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(combo));
              }
            }),
            IDOK);
  EXPECT_EQ(Value(kItemCompareColor[0]), 0x000000);
  EXPECT_EQ(Value(kItemCompareColor[1]), 0x000000);
  EXPECT_EQ(Value(kItemSwapColor[0]), 0xFFFFFF);
}

TEST_F(OkTest, AnyLayoutIsRewrittenCanonically) {
  testing_support::Layout layout;
  layout.sections_swapped = true;
  layout.line_end = "\r\n";
  layout.indent = "\t";
  layout.between = "<!-- note -->";
  folder.Write("talvo7d.px_", DefinitionsText(MixedValues, layout));
  EXPECT_EQ(PressOk(), IDOK);
  EXPECT_EQ(ReadFileText(WorkingCopy()),
            DefinitionsText(With(1, 0, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0})));
}

// Mend: the flag says the copy holds the confirmed settings only when it does.
TEST_F(OkTest, AWorkingCopyThatCannotBeRewrittenIsNotCommitted) {
  g_definitions_committed = 1;
  SetLong(kItemGammaMode[0], 2);
  EXPECT_EQ(PressOk([](DialogOnScreen&) { winfiles::FailFileCall(1); }), IDOK);
  EXPECT_TRUE(winfiles::FileCallFailed());
  EXPECT_EQ(g_definitions_committed, kDefinitionsNotSaved);
  EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText(MixedValues));
  EXPECT_EQ(Value(kItemGammaMode[0]), 2);
  EXPECT_EQ(Value(kItemGammaMode[1]), MixedValues(1, 1)[0]);
}

TEST_F(OkTest, ADataObjectThatCannotBeMadeLeavesOnlyItsItem) {
  SetBoolean(kItemChangeColor, 1);
  SetBoolean(kItemConvertColor[0], 1);
  EXPECT_EQ(PressOk([](DialogOnScreen& d) {
              EXPECT_TRUE(d.choose(kScreenColor1Combo, u"Red"));
              EXPECT_TRUE(d.choose(kPrintColor1Combo, u"Blue"));
              HT_Fail_Allocation(1);
            }),
            IDOK);
  HT_Fail_Allocation(0);
  EXPECT_EQ(Value(kItemCompareColor[0]), 0);  // its data object was not made
  EXPECT_EQ(Value(kItemSwapColor[0]), 0xFF0000);
}

TEST_F(OkTest, CancelWritesNothingAndUncommits) {
  g_definitions_committed = 1;
  const auto before = Items()->items().size();
  EXPECT_EQ(Run([](DialogOnScreen& d) {
              EXPECT_TRUE(d.choose(kGammaCombo, u"2.2"));
              EXPECT_TRUE(d.click(IDCANCEL));
            }),
            IDCANCEL);
  EXPECT_EQ(Value(kItemGammaMode[0]), 0);
  EXPECT_EQ(Items()->items().size(), before);
  EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText(MixedValues));
  EXPECT_EQ(g_definitions_committed, 0);
}

}  // namespace
