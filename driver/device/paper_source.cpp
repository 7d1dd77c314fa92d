// read_paper_source and find_media_index: the row of the built-in media
// tables that the configured paper source and media name select.
#include <string_view>

#include "definition/definition_parts.h"
#include "driver/device/media_tables.h"
#include "driver/device/raster.h"
#include "resources/media_match_names.h"

namespace {

constexpr const WCHAR* kSourceNames[kPaperSourceCount] = {u"P0", u"P1", u"P2", u"P3", u"P4"};

// Any media name that begins so selects the source's "UserDefined" row.
constexpr std::u16string_view kUserPrefix = u"User-";

}  // namespace

void RASTER_Driver::read_paper_source() {
  m_paper_source = kPaperSourceRoll;
  const auto media = ConfiguredMedia(m_plotter_definition);
  const std::u16string_view name = media ? media->get_source_name().str() : std::u16string_view();
  for (int source = 0; source < kPaperSourceCount; ++source) {
    if (name == kSourceNames[source]) m_paper_source = source;
  }
}

void RASTER_Driver::find_media_index() {
  const auto media = ConfiguredMedia(m_plotter_definition);
  std::u16string_view name = media ? media->get_media_name().str() : std::u16string_view();
  if (name.starts_with(kUserPrefix)) name = kUserDefinedMediaName;

  const Media_Table& table = MediaTableOf(m_paper_source);
  const MediaMatchNames& match =
      kMediaMatchNames[m_paper_source >= 0 && m_paper_source < kPaperSourceCount
                           ? m_paper_source
                           : kPaperSourceRoll];
  // A configured name that begins with a match name selects its row.
  for (int row = 0; row < match.count && row < table.count; ++row) {
    if (name.starts_with(match.names[row])) m_media_index = row;
  }
  // Mend: a row kept from a page of another paper source may lie beyond
  // this source's table.
  if (m_media_index < 0 || m_media_index >= table.count) m_media_index = 0;
}
