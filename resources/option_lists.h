// The option lists of the printer settings. Settings store a row's position,
// never its value, so the rows and their order are fixed here, once for every
// build, with the values the printer receives; each language folder gives
// only the labels, one a row in this order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "resources/text_fields.h"

// Rows and values: the one table that no language touches.
//
// Papers of the matte-black cartridge (PaperKindMode_mk): office paper,
// office paper for lines, office paper fast, drafting film, coated paper,
// heavy matte, fine-art matte, light matte.
inline constexpr std::size_t kMatteBlackPaperRows = 8;
// Papers of the photo-black cartridge (PaperKindMode_pk): the matte-black
// papers at the same positions, then heavy pearl photo, pearl photo, gloss
// photo, half-gloss photo, soft-matte photo.
inline constexpr std::size_t kPhotoBlackPaperRows = 13;
// Gamma (GammaMode_360/_720): 1.5, 1.8, 2.2.
inline constexpr std::int32_t kGammaValues[] = {150, 180, 220};
// Quality (ColorCorrectMode): photo-realistic, vivid.
inline constexpr std::int32_t kQualityValues[] = {0, 2};
// Cut method (CutAdjustMode_360/_720): standard, thin paper, thick paper
// fast, thick paper slow.
inline constexpr std::int32_t kCutMethodValues[] = {0, 1, 2, 3};
// Platen gap (PlatenGapMode_360/_720): auto, wider, wide, standard, narrow.
inline constexpr std::int32_t kPlatenGapValues[] = {0, 1, 2, 3, 4};
// Eject roller (EjectRollerMode_360/_720): auto, starwheel for sheets,
// starwheel for curled roll paper, no roller for normal roll paper.
inline constexpr std::int32_t kEjectRollerValues[] = {0, 1, 2, 3};

inline constexpr int kOptionLabelLength = kTextFieldLength;

struct OptionLabel {
  WCHAR label[kOptionLabelLength];
};

// The labels of one list in the build's language: exactly `Rows` of them in
// the table's order, each within its field, then the empty row that ends
// every list. A list with a label too many, too few, too long or empty does
// not compile.
template <std::size_t Rows>
class OptionLabels {
 public:
  template <std::size_t... N>
  consteval OptionLabels(const WCHAR (&... labels)[N]) {
    static_assert(sizeof...(N) == Rows, "an option list needs one label for each of its rows");
    std::size_t row = 0;
    (FillField(rows_[row++].label, labels), ...);
  }

  // The rows of `first`, then `labels`.
  template <std::size_t First, std::size_t... N>
  consteval OptionLabels(const OptionLabels<First>& first, const WCHAR (&... labels)[N]) {
    static_assert(First + sizeof...(N) == Rows,
                  "an option list needs one label for each of its rows");
    const OptionLabel* from = first;
    for (std::size_t row = 0; row < First; ++row) rows_[row] = from[row];
    std::size_t row = First;
    (FillField(rows_[row++].label, labels), ...);
  }

  // The rows, ended by the empty one.
  constexpr operator const OptionLabel*() const { return rows_; }

 private:
  OptionLabel rows_[Rows + 1] = {};
};

// The labels, defined by each language folder.
extern const OptionLabels<kMatteBlackPaperRows> kMatteBlackPaperLabels;
extern const OptionLabels<kPhotoBlackPaperRows> kPhotoBlackPaperLabels;
extern const OptionLabels<std::size(kGammaValues)> kGammaLabels;
extern const OptionLabels<std::size(kQualityValues)> kQualityLabels;
extern const OptionLabels<std::size(kCutMethodValues)> kCutMethodLabels;
extern const OptionLabels<std::size(kPlatenGapValues)> kPlatenGapLabels;
extern const OptionLabels<std::size(kEjectRollerValues)> kEjectRollerLabels;
