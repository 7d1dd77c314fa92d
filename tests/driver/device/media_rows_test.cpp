// The build's DRC file names the media as the build's device matches them: a
// page on every media the file offers selects that media's row of its paper
// source's table. Built once for each language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/device/media_tables.h"
#include "platform/windows/utf.h"
#include "resources/media_match_names.h"
#include "tests/driver/device_fixture.h"

namespace {

using testing_support::PageTest;

constexpr double kDotsPerMillimetre = 360 / 25.4;

TEST_F(PageTest, APageOnEveryMediaOfTheDrcFileSelectsItsRow) {
  const auto media = host->get_plotter_capabilities()->get_media_capabilities();
  const auto sizes = media->get_media_sizes();
  // The file lists each source's media in the order of its table's rows.
  std::vector<int> next_row(kPaperSourceCount, 0);
  for (const auto& entry : media->media()) {
    const std::u16string name(entry->get_name().str());
    const std::u16string source(entry->get_source_name().str());
    SCOPED_TRACE(Utf8FromUtf16(source + u" " + name));
    ASSERT_EQ(source.size(), 2u);
    const int paper_source = source[1] - u'0';
    ASSERT_TRUE(source[0] == u'P' && paper_source >= 0 && paper_source < kPaperSourceCount);
    const int row = next_row[paper_source]++;
    ASSERT_LT(row, static_cast<int>(kNamedMediaRows[paper_source]));
    EXPECT_EQ(name, kMediaMatchNames[paper_source].names[row]);

    // The file's size is the row's paper.
    const auto size = sizes->find(entry->get_size_name().c_str());
    ASSERT_TRUE(size);
    const Media_Table_Row& paper = MediaTableOf(paper_source).rows[row];
    EXPECT_NEAR(size->get_width() * kDotsPerMillimetre, paper.paper_width, 1.0);
    EXPECT_NEAR(size->get_height() * kDotsPerMillimetre, paper.paper_height, 1.0);

    SetMedia(name.c_str(), source.c_str(), {0, 1, 0, 1});
    Configure();
    device->m_media_index = row == 0 ? 1 : 0;  // a row that no match would leave
    ASSERT_EQ(device->establish_all(), 0);
    HT_Document_Info info{u"page", 1};
    device->begin_picture(&info);
    EXPECT_EQ(device->m_paper_source, paper_source);
    EXPECT_EQ(device->m_media_index, row);
  }
  for (int source = 0; source < kPaperSourceCount; ++source) {
    EXPECT_EQ(next_row[source], static_cast<int>(kNamedMediaRows[source]))
        << "media of paper source " << source << " the file does not offer";
  }
}

}  // namespace
