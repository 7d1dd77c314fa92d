// The paper source and the row of its media table that a page's media
// configuration selects.
#include <gtest/gtest.h>

#include <string>

#include "driver/device/media_tables.h"
#include "resources/media_match_names.h"
#include "tests/driver/device_fixture.h"

namespace {

using testing_support::DeviceTest;

// Each source's expected row count, margins in dots and size codes are checked row by row, then a
// few rows are spot-checked.
TEST(MediaTables, EveryTableEndsWithUserDefinedAndKeepsItsSourcesMargins) {
  // Printable size = paper size + these, by source (roll borderless gains
  // width; the others lose width and, but for the rolls, height).
  const struct {
    int rows;
    int width_change;
    int height_change;
  } sources[kPaperSourceCount] = {
      {13, -84, -84}, {9, -84, 0}, {11, 84, 0}, {9, -84, -240}, {9, -84, -240}};
  // Size codes by the name's paper; landscape, borderless, ARCH and
  // "UserDefined" rows carry 256.
  const struct {
    std::u16string paper;
    int size_code;
  } codes[] = {{u"Letter ", 1}, {u"A4 ", 9},       {u"A3 ", 8},
               {u"A2 ", 257},   {u"ANSI B ", 262}, {u"ANSI C ", 261}};
  // A table's row count must match its match-name list, and its last row is a UserDefined row with
  // zero sizes and the custom size code.
  for (int source = 0; source < kPaperSourceCount; ++source) {
    SCOPED_TRACE(source);
    const Media_Table& table = MediaTableOf(source);
    ASSERT_EQ(table.count, sources[source].rows);
    ASSERT_EQ(kMediaMatchNames[source].count, table.count);
    const Media_Table_Row& last = table.rows[table.count - 1];
    EXPECT_EQ(std::u16string(last.display_name), u"UserDefined");
    EXPECT_EQ(std::u16string(kMediaMatchNames[source].names[table.count - 1]), u"UserDefined");
    EXPECT_EQ(last.size_code, kSizeCodeCustom);
    EXPECT_EQ(last.paper_width + last.paper_height + last.printable_width + last.printable_height,
              0);
    // Stops before the last row, which was checked above.
    for (int row = 0; row + 1 < table.count; ++row) {
      const Media_Table_Row& media = table.rows[row];
      SCOPED_TRACE(std::string(media.display_name, media.display_name + 20));
      EXPECT_EQ(media.printable_width, media.paper_width + sources[source].width_change);
      EXPECT_EQ(media.printable_height, media.paper_height + sources[source].height_change);
      // The match name is the display name with underscores for blanks.
      std::u16string display(media.display_name);
      // Blanks become underscores, so "A4 Roll Paper Portrait" must match
      // "A4_Roll_Paper_Portrait".
      for (char16_t& c : display) c = c == u' ' ? u'_' : c;
      EXPECT_EQ(display, kMediaMatchNames[source].names[row]);
      // Custom unless the name starts with a listed paper, the source is not roll borderless, and
      // the name does not end in Landscape. The trailing blank in each prefix makes the paper name
      // a whole word.
      int size_code = kSizeCodeCustom;
      const std::u16string name(media.display_name);
      for (const auto& code : codes) {
        // No prefix in codes is a prefix of another, so at most one matches.
        if (name.starts_with(code.paper) && source != kPaperSourceRollBorderless &&
            !name.ends_with(u"Landscape")) {
          size_code = code.size_code;
        }
      }
      EXPECT_EQ(media.size_code, size_code);
    }
  }
  // 594 mm × 360 / 25.4 ≈ 8418.9, giving the 8419-dot height of A2.
  const Media_Table_Row& a2 = MediaTableOf(kPaperSourceRoll).rows[5];
  EXPECT_EQ(a2.size_code, 257);
  EXPECT_EQ(a2.paper_height, 8419);
  EXPECT_EQ(MediaTableOf(kPaperSourceTray).rows[4].size_code, 262);
  EXPECT_EQ(MediaTableOf(kPaperSourceRollBorderless).rows[0].size_code, kSizeCodeCustom);
  EXPECT_EQ(MediaTableOf(kPaperSourceManualFeed).rows[0].size_code, 1);
}

// Only "P" followed by a valid digit, with nothing after it, picks a source; "p3", "P5", "P1 " and
// an empty name give source 0. A row matches when its match name is a prefix of the configured
// name, case-sensitively. "User-" names pick each table's last row: 12, 8, 10, 8, 8. An empty or
// unmatched name keeps the earlier row.
TEST_F(DeviceTest, PaperSourceAndMediaRowFollowTheMediaConfiguration) {
  const struct {
    const char16_t* source;
    const char16_t* media;
    int index_before;
    int paper_source;
    int media_index;
  } cases[] = {
      {u"P3", u"A3_Manual_Feed", 0, 3, 2},
      {u"p3", u"A3_Roll_Paper_Landscape", 0, 0, 4},
      {u"P5", u"", 7, 0, 7},
      {u"P1 ", u"", 7, 0, 7},
      {u"", u"", 0, 0, 0},
      {u"P0", u"A3_Roll_Paper_Landscape_2", 0, 0, 4},  // a prefix selects
      {u"P0", u"A3_Roll_Paper", 3, 0, 3},              // no match keeps the row
      {u"P0", u"User-210x297", 0, 0, 12},
      {u"P1", u"User-", 0, 1, 8},
      {u"P2", u"User-A", 0, 2, 10},
      {u"P3", u"User-A", 0, 3, 8},
      {u"P4", u"User-A", 0, 4, 8},
      {u"P0", u"user-A", 5, 0, 5},
      {u"P1", u"Letter_Roll_Paper", 4, 1, 4},
      {u"P4", u"ARCH_B_Paper_Tray", 0, 4, 7},
      // Mend: a row kept from another source's longer table is row 0 here.
      {u"P1", u"Letter_Roll_Paper", 12, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.media, c.media + std::char_traits<char16_t>::length(c.media)));
    SetMedia(c.media, c.source, {});
    Configure();
    // Set after Configure, to stand for the row an earlier page left.
    device->m_media_index = c.index_before;
    // The source is read first because the row is looked up in that source's table.
    device->read_paper_source();
    device->find_media_index();
    EXPECT_EQ(device->m_paper_source, c.paper_source);
    EXPECT_EQ(device->m_media_index, c.media_index);
  }
}

// Poster matches no row of P2's table, and the index left by Configure is row 0.
TEST_F(DeviceTest, FirstPageWithoutAMatchUsesRowZero) {
  SetMedia(u"Poster", u"P2", {});
  Configure();
  device->read_paper_source();
  device->find_media_index();
  EXPECT_EQ(device->m_paper_source, 2);
  EXPECT_EQ(device->m_media_index, 0);
}

// Without a media configuration the source falls back to 0, while the empty name matches nothing
// and row 4 stays.
TEST_F(DeviceTest, WithoutAMediaConfigurationTheNameIsEmpty) {
  host->get_plotter_configuration()->set_media_configuration(nullptr);
  Configure();
  device->m_paper_source = 3;
  device->m_media_index = 4;
  device->read_paper_source();
  device->find_media_index();
  EXPECT_EQ(device->m_paper_source, 0);
  EXPECT_EQ(device->m_media_index, 4);
}

}  // namespace
