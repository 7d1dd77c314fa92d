// Runs of 1-bit pixels, packed most significant bit first (not part of the
// library's interface).
#pragma once

#include <cstddef>
#include <cstdint>

namespace Img::detail {

// Copies `count` bits from bit `from_bit` of `from` to bit `to_bit` of `to`;
// bit 0 is the most significant bit of byte 0. Bits of `to` outside the run
// keep their values.
void CopyBits(std::uint8_t* to, std::size_t to_bit, const std::uint8_t* from, std::size_t from_bit,
              std::size_t count);

}  // namespace Img::detail
