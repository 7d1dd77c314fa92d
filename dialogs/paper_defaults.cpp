#include "dialogs/paper_defaults.h"

#include <array>

namespace {

// Only the paper thickness differs between papers, and not by resolution:
// 0.2 mm for papers 6, 7, 14 and 15, 0.3 mm for 17 to 21, else 0.1 mm.
constexpr int PaperThickness(int paper) {
  if (paper == 6 || paper == 7 || paper == 14 || paper == 15) return 2;
  return paper >= 17 ? 3 : 1;
}

using Row = std::array<int, kPaperValueCount>;

constexpr std::array<Row, kPaperDefaultRows> MakeTable() {
  std::array<Row, kPaperDefaultRows> table{};
  for (int paper = 1; paper <= 21; ++paper) {
    const Row row = {1, 1, 0, 0, 0, 0, 0, PaperThickness(paper), 0, 0};
    table[static_cast<std::size_t>(paper - 1)] = row;
    table[static_cast<std::size_t>(32 + paper - 1)] = row;
  }
  return table;
}

constexpr std::array<Row, kPaperDefaultRows> kPaperDefaults = MakeTable();

}  // namespace

const int* PaperDefaultRow(int slot_number) {
  if (slot_number < 0 || slot_number >= kPaperDefaultRows) return nullptr;
  return kPaperDefaults[static_cast<std::size_t>(slot_number)].data();
}
