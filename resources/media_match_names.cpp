/*
 * Gathers the language folder's five media name lists into one table indexed by paper source.
 */
#include "resources/media_match_names.h"

namespace {

// The count includes the appended UserDefined, so roll paper, source 0, gives 12 + 1 = 13 names.
template <std::size_t Source>
constexpr MediaMatchNames List(const MediaNames<Source>& names) {
  return MediaMatchNames{names.names(), static_cast<int>(kNamedMediaRows[Source] + 1)};
}

}  // namespace

// The entries must follow the source numbers 0 to 4 of kNamedMediaRows.
constinit const MediaMatchNames kMediaMatchNames[kMediaSourceCount] = {
    List(kRollPaperMediaNames),  List(kSaveRollPaperMediaNames), List(kRollBorderlessMediaNames),
    List(kManualFeedMediaNames), List(kPaperTrayMediaNames),
};
