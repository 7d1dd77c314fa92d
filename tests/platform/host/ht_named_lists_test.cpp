// The named lists of the plot configuration: order kept, lookup by name,
// replacement by name, copies and clearing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/plotcfg/ht_custom.h"
#include "platform/host/plotcfg/ht_media.h"
#include "platform/host/plotcfg/ht_rescolormem.h"

namespace {

// Lists item names in stored order.
std::vector<std::u16string> Names(const HT_Custom_Configurations& items) {
  std::vector<std::u16string> names;
  for (const auto& item : items.items()) names.push_back(item->get_name().str());
  return names;
}

// The static_cast assumes long data, which holds for every item made by Add.
long LongOf(const HT_Smart_Pointer<HT_Custom_Config_Item>& item) {
  return static_cast<const HT_Long_Custom_Data&>(*item->get_data()).get_value();
}

// The data and item end with this call, so later lookups in the tests depend on add keeping its
// own copy of each item.
void Add(HT_Custom_Configurations& items, const char16_t* name, long value) {
  const HT_Long_Custom_Data data(value);
  const HT_Custom_Config_Item item(name, &data);
  items.add(&item);
}

TEST(HtNamedLists, AnItemOfAKnownNameReplacesItInPlace) {
  HT_Custom_Configurations items;
  Add(items, u"a", 1);
  Add(items, u"b", 2);
  Add(items, u"c", 3);
  // A second "b" replaces the existing entry at its position instead of being appended, so the
  // order stays a, b, c.
  Add(items, u"b", 20);
  EXPECT_EQ(Names(items), (std::vector<std::u16string>{u"a", u"b", u"c"}));
  EXPECT_EQ(LongOf(items.find(u"b")), 20);
  EXPECT_EQ(LongOf(items.items()[1]), 20);
  // An unknown name and a null name both give an empty pointer.
  EXPECT_FALSE(items.find(u"d"));
  EXPECT_FALSE(items.find(nullptr));
}

TEST(HtNamedLists, ACopyFindsItsOwnElements) {
  HT_Custom_Configurations items;
  Add(items, u"a", 1);
  Add(items, u"b", 2);
  // The clone is deep: after it is made, additions to either list do not show in the other.
  const std::unique_ptr<HT_Custom_Configurations> copy(items.clone());
  Add(items, u"b", 99);
  Add(*copy, u"c", 3);
  EXPECT_EQ(LongOf(copy->find(u"b")), 2);
  // Each list finds its own element objects, not shared ones.
  EXPECT_NE(copy->find(u"a").get(), items.find(u"a").get());
  EXPECT_EQ(Names(*copy), (std::vector<std::u16string>{u"a", u"b", u"c"}));
  EXPECT_FALSE(items.find(u"c"));

  HT_Custom_Capabilities capabilities;
  const HT_Custom_Capability_Value value(u"0");
  const HT_Custom_Capability capability(u"x", &value);
  capabilities.add(&capability);
  // After clear, the same capability can be added again and found, leaving exactly one entry.
  capabilities.clear();
  EXPECT_FALSE(capabilities.find(u"x"));
  capabilities.add(&capability);
  EXPECT_TRUE(capabilities.find(u"x"));
  EXPECT_EQ(capabilities.capabilities().size(), 1u);
}

// Media size lists, resolution entries and media sources keep duplicate names; lookups return the
// first element of a name.
TEST(HtNamedLists, ListsThatKeepEveryElementFindTheFirstOfAName) {
  HT_Media_Size_List sizes;
  const HT_Media_Size first(u"A4", 210, 297, HT_MEDIA_UNITS_MM, {});
  const HT_Media_Size second(u"A4", 1, 1, HT_MEDIA_UNITS_DOTS, {});
  sizes.add(&first);
  sizes.add(&second);
  sizes.set_default(u"A4");
  EXPECT_EQ(sizes.sizes().size(), 2u);
  EXPECT_EQ(sizes.find(u"A4")->get_width(), 210);
  EXPECT_EQ(sizes.get_default()->get_width(), 210);
  const std::unique_ptr<HT_Media_Size_List> copy(sizes.clone());
  // The clone's find points into the clone's own elements.
  EXPECT_EQ(copy->find(u"A4").get(), copy->sizes()[0].get());

  HT_ResColorMem_Capabilities entries;
  for (const char16_t* name : {u"360", u"720", u"360"}) {
    const HT_ResColorMem entry(name, HT_Resolution{360, 360}, 0, 256);
    entries.add(&entry);
  }
  // This find returns an index, and -1 when the name is absent; the second "360", at index 2, is
  // never found.
  EXPECT_EQ(entries.find(u"360"), 0);
  EXPECT_EQ(entries.find(u"720"), 1);
  EXPECT_EQ(entries.find(u"1200"), -1);
  entries.clear();
  EXPECT_EQ(entries.find(u"360"), -1);

  HT_Media_Capabilities media;
  const HT_Media_Source roll(u"P0", u"Roll Paper");
  const HT_Media_Source again(u"P0", u"Another");
  media.add_source(&roll);
  media.add_source(&again);
  // The first source added with id P0 wins over the later one.
  EXPECT_EQ(media.find_source(u"P0")->get_display_name().str(), u"Roll Paper");
  media.clear();
  EXPECT_FALSE(media.find_source(u"P0"));
}

}  // namespace
