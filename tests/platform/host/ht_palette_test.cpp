/*
 * Tests of HT_Palette and HT_Color_Cube. Copies of a palette share their entries until one side
 * writes, and a write that cannot get memory for its own copy fails and changes nothing. A cube
 * must be validated before install, and validating again is needed after its levels change.
 * Install writes one entry per level combination from the cube's first index on, and only when
 * they all fit.
 */
#include "platform/host/graphics/ht_palette.h"

#include <gtest/gtest.h>

#include "platform/host/graphics/ht_color_cube.h"

namespace {

const HT_RGBA kRed = HT_RGBA::FromRGB(255, 0, 0);

TEST(HtPalette, CopiesShareTheirEntriesUntilOneWrites) {
  HT_Palette first;
  first.set_entry(3, kRed);
  HT_Palette second(first);
  // Copying marks the original as shared too; the first write by either side gives the writer its
  // own entries and leaves neither shared.
  EXPECT_TRUE(first.is_shared());
  EXPECT_TRUE(second.set_entry(3, HT_RGBA::FromRGB(0, 0, 255)));
  EXPECT_FALSE(first.is_shared());
  EXPECT_EQ(first.get_entry(3), kRed);
  EXPECT_EQ(second.get_entry(3), HT_RGBA::FromRGB(0, 0, 255));
  // Index 256 is rejected with false, and reading index -1 gives a default HT_RGBA.
  EXPECT_FALSE(second.set_entry(256, kRed));
  EXPECT_EQ(second.get_entry(-1), HT_RGBA{});
}

TEST(HtPalette, SharedPaletteThatCannotCopyItsEntriesChangesNothing) {
  HT_Palette palette;
  const HT_Palette copy(palette);
  HT_Color_Cube cube(HT_Int_RGB{2, 2, 2}, 1.0f, 0);
  ASSERT_TRUE(cube.validate());
  // While this hook is armed, both the write and the install on the shared palette fail.
  HT_Fail_Allocation(1, 2);
  EXPECT_FALSE(palette.set_entry(0, kRed));
  EXPECT_FALSE(palette.install(cube));
  HT_Fail_Allocation(0);
  // The failed write left entry 0 unchanged, and once memory is available the same install
  // succeeds.
  EXPECT_EQ(palette.get_entry(0), HT_RGBA{});
  EXPECT_TRUE(palette.install(cube));
}

TEST(HtColorCube, InstallsOnlyAValidCubeThatFits) {
  const struct {
    HT_Int_RGB levels;
    float gamma;
    int first;
    bool valid;
    bool installed;
  } cases[] = {
      {{6, 6, 6}, 1.0f, 1, true, true},   {{6, 6, 6}, 1.0f, 41, true, false},
      {{2, 2, 2}, 1.0f, 248, true, true}, {{1, 6, 6}, 1.0f, 0, false, false},
      {{7, 7, 7}, 1.0f, 0, false, false}, {{6, 6, 6}, 0.0f, 0, false, false},
      {{6, 6, 6}, 1.0f, -1, true, false},
  };
  for (const auto& c : cases) {
    HT_Color_Cube cube(c.levels, c.gamma, 0);
    EXPECT_EQ(cube.validate(), c.valid);
    cube.set_first_index(c.first);
    HT_Palette palette;
    EXPECT_EQ(palette.install(cube), c.installed);
  }
  // A cube whose levels change must be validated again.
  HT_Color_Cube cube(HT_Int_RGB{2, 2, 2}, 1.0f, 0);
  cube.validate();
  // Changing the levels after validate leaves the cube needing validation again, so install
  // refuses it.
  cube.set_levels(HT_Int_RGB{6, 6, 6});
  HT_Palette palette;
  EXPECT_FALSE(palette.install(cube));
}

TEST(HtColorCube, SixLevelsFillEntriesOneTo216BlueFastest) {
  HT_Color_Cube cube(HT_Int_RGB{6, 6, 6}, 1.0f, 0);
  cube.validate();
  cube.set_first_index(1);
  HT_Palette palette;
  palette.set_entry(217, kRed);
  ASSERT_TRUE(palette.install(cube));
  EXPECT_EQ(palette.get_entry(0), HT_RGBA{});
  EXPECT_EQ(palette.get_entry(1), HT_RGBA::FromRGB(0, 0, 0));
  EXPECT_EQ(palette.get_entry(2), HT_RGBA::FromRGB(0, 0, 51));
  EXPECT_EQ(palette.get_entry(1 + 6), HT_RGBA::FromRGB(0, 51, 0));
  // The entry is first + 36 * red + 6 * green + blue, and each level step is 51 (255 / 5). Index
  // 197 holds levels 5, 2 and 4, which give 255, 102 and 204.
  EXPECT_EQ(palette.get_entry(1 + 36 * 5 + 6 * 2 + 4), HT_RGBA::FromRGB(255, 102, 204));
  EXPECT_EQ(palette.get_entry(216), HT_RGBA::FromRGB(255, 255, 255));
  // Install writes only entries 1 to 216, so entry 0 stays default and entry 217 keeps its red.
  EXPECT_EQ(palette.get_entry(217), kRed);
}

}  // namespace
