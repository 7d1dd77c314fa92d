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

// Each of the ten values of the current paper's block, changed alone, is in
// the working copy after OK; the dialog starts from the block as the file
// holds it, so that only the one value differs from what was read.
TEST_F(OkTest, EachPerPaperValueChangedAloneIsSaved) {
  using Act = std::function<void(DialogOnScreen&)>;
  const PaperValues read = MixedValues(1, 0);
  const struct {
    const char* name;
    int index;  // in block order
    int value;
    Act in_dialog;        // before OK, or null: in the Paper Config dialog
    Act in_paper_config;  // before its OK
  } changes[] = {
      {"gamma", 0, 2, [](DialogOnScreen& d) { EXPECT_TRUE(d.choose(kGammaCombo, u"2.2")); }, {}},
      {"bidirectional",
       1,
       0,
       [](DialogOnScreen& d) { EXPECT_TRUE(d.click(kBidirectionalCheck)); },
       {}},
      {"ink density",
       2,
       -15,
       {},
       [](DialogOnScreen& p) { EXPECT_TRUE(p.paste(kDensityEdit, u"-15")); }},
      {"drying time", 3, 5, {}, [](DialogOnScreen& p) { EXPECT_TRUE(p.paste(kDryingEdit, u"5")); }},
      {"feed offset", 4, 20, {}, [](DialogOnScreen& p) { EXPECT_TRUE(p.paste(kFeedEdit, u"20")); }},
      {"suction", 5, 3, {}, [](DialogOnScreen& p) { EXPECT_TRUE(p.drag(kSuctionSlider, 3)); }},
      {"cut method",
       6,
       3,
       {},
       [](DialogOnScreen& p) { EXPECT_TRUE(p.choose(kCutMethodCombo, 3)); }},
      {"paper thickness",
       7,
       4,
       {},
       [](DialogOnScreen& p) { EXPECT_TRUE(p.paste(kThicknessEdit, u"4")); }},
      {"platen gap",
       8,
       4,
       {},
       [](DialogOnScreen& p) { EXPECT_TRUE(p.choose(kPlatenGapCombo, 4)); }},
      {"eject roller",
       9,
       3,
       {},
       [](DialogOnScreen& p) { EXPECT_TRUE(p.choose(kEjectRollerCombo, 3)); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    ASSERT_NE(read[static_cast<std::size_t>(change.index)], change.value);
    folder.Write("talvo7d.px_", DefinitionsText(MixedValues));
    SetBlockItems(0, read);
    std::vector<Act> more;
    if (change.in_paper_config) {
      more.push_back([&](DialogOnScreen& p) {
        change.in_paper_config(p);
        EXPECT_TRUE(p.click(IDOK));
      });
    }
    EXPECT_EQ(Run(
                  [&](DialogOnScreen& d) {
                    if (change.in_dialog) change.in_dialog(d);
                    if (change.in_paper_config) {
                      EXPECT_TRUE(d.click(kPaperConfigButton));
                    }
                    EXPECT_TRUE(d.click(IDOK));
                  },
                  more),
              IDOK);
    PaperValues saved = read;
    saved[static_cast<std::size_t>(change.index)] = change.value;
    EXPECT_EQ(BlockItems(0), saved);
    EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText(With(1, 0, saved)));
  }
}

// Mend: another run saved a value of the same paper's block while this
// dialog was open; both changes stay.
TEST_F(OkTest, AnotherRunsValueInTheSameBlockStays) {
  const PaperValues read = MixedValues(1, 0);
  SetBlockItems(0, read);
  PaperValues theirs = read;
  theirs[2] = 33;  // ink density
  EXPECT_EQ(PressOk([&](DialogOnScreen& d) {
              EXPECT_TRUE(d.choose(kGammaCombo, u"2.2"));
              folder.Write("talvo7d.px_", DefinitionsText(With(1, 0, theirs)));
            }),
            IDOK);
  PaperValues both = theirs;
  both[0] = 2;
  EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText(With(1, 0, both)));
  // The other resolution's items take that block as the file holds it now.
  EXPECT_EQ(BlockItems(1), MixedValues(1, 1));
}

// Mend: a paper outside its list has no block at either resolution, so OK
// leaves the other resolution's items as they were read.
TEST_F(OkTest, APaperWithoutABlockLeavesTheOtherResolutionsItems) {
  const PaperValues other = {2, 1, 7, 3, 40, 2, 1, 5, 3, 1};
  SetLong(kItemPaperKindMatte, 25);
  SetBlockItems(1, other);
  EXPECT_EQ(PressOk(), IDOK);
  EXPECT_EQ(BlockItems(1), other);
  EXPECT_EQ(Value(kItemPaperKindMatte), 25);

  EXPECT_EQ(Run(
                [](DialogOnScreen& d) {
                  EXPECT_TRUE(d.click(kPaperConfigButton));
                  EXPECT_TRUE(d.click(IDOK));
                },
                {[](DialogOnScreen& p) {
                  EXPECT_TRUE(p.paste(kFeedEdit, u"-20"));
                  EXPECT_TRUE(p.click(IDOK));
                }}),
            IDOK);
  EXPECT_EQ(Value(kItemFeedOffset[0]), -20);
  EXPECT_EQ(BlockItems(1), other);
  // No block took the paper's values either.
  EXPECT_EQ(ReadFileText(WorkingCopy()), DefinitionsText(MixedValues));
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
