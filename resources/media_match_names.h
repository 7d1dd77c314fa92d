// The names the device compares the configured media name with, one list per
// paper source; name i belongs to row i of that source's media table. The
// names are texts of the language build, and each build's DRC file names its
// media with them. The last row of every list is "UserDefined", the same in
// every build.
#pragma once

#include <cstddef>
#include <iterator>

#include "resources/text_fields.h"

// The rows of each paper source's list that a language names, "UserDefined"
// not counted: roll paper, save roll paper, roll borderless, manual feed,
// paper tray.
inline constexpr std::size_t kNamedMediaRows[] = {12, 8, 10, 8, 8};
inline constexpr std::size_t kMediaSourceCount = std::size(kNamedMediaRows);

inline constexpr const WCHAR kUserDefinedMediaName[] = u"UserDefined";

// The names of one paper source in the build's language, in the rows of its
// media table, then "UserDefined". A list with a name too many, too few or
// too long does not compile.
template <std::size_t Source>
class MediaNames {
 public:
  template <typename... Names>
  consteval MediaNames(const Names&... names) : names_{FieldName(names).text...} {
    static_assert(sizeof...(Names) == kNamedMediaRows[Source],
                  "a paper source needs one media name for each row of its media table");
    names_[kNamedMediaRows[Source]] = kUserDefinedMediaName;
  }

  constexpr const WCHAR* const* names() const { return names_; }

 private:
  const WCHAR* names_[kNamedMediaRows[Source] + 1] = {};
};

// The names, defined by each language folder.
extern const MediaNames<0> kRollPaperMediaNames;
extern const MediaNames<1> kSaveRollPaperMediaNames;
extern const MediaNames<2> kRollBorderlessMediaNames;
extern const MediaNames<3> kManualFeedMediaNames;
extern const MediaNames<4> kPaperTrayMediaNames;

struct MediaMatchNames {
  const WCHAR* const* names;
  int count;
};

// Paper sources 0 to 4.
extern const MediaMatchNames kMediaMatchNames[kMediaSourceCount];
