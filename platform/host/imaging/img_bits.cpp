#include "platform/host/imaging/img_bits.h"

#include <cstring>

namespace Img::detail {
namespace {

// `bits` (1 .. 8) bits from bit `shift` (0 .. 7) of `bytes`, on the most
// significant bits; reads the second byte only when it holds some of them.
std::uint8_t TakeBits(const std::uint8_t* bytes, unsigned shift, unsigned bits) {
  unsigned value = static_cast<unsigned>(bytes[0]) << shift;
  if (shift + bits > 8) value |= static_cast<unsigned>(bytes[1]) >> (8 - shift);
  return static_cast<std::uint8_t>(value);
}

// Puts the top `bits` bits of `value` at bit `shift` of `*to`, the rest of
// the byte kept; shift + bits is at most 8.
void PutPart(std::uint8_t* to, unsigned shift, std::uint8_t value, unsigned bits) {
  const unsigned mask = (0xFF00u >> bits & 0xFFu) >> shift;
  *to = static_cast<std::uint8_t>((*to & ~mask) | (static_cast<unsigned>(value) >> shift & mask));
}

}  // namespace

void CopyBits(std::uint8_t* to, std::size_t to_bit, const std::uint8_t* from, std::size_t from_bit,
              std::size_t count) {
  if (count == 0) return;
  to += to_bit / 8;
  from += from_bit / 8;
  auto to_shift = static_cast<unsigned>(to_bit % 8);
  auto from_shift = static_cast<unsigned>(from_bit % 8);
  // A first destination byte that the run does not fill.
  if (to_shift != 0 || count < 8) {
    const unsigned head = count < 8 - to_shift ? static_cast<unsigned>(count) : 8 - to_shift;
    PutPart(to, to_shift, TakeBits(from, from_shift, head), head);
    count -= head;
    ++to;
    from_shift += head;
    from += from_shift / 8;
    from_shift %= 8;
  }
  // Whole destination bytes, each from the two source bytes that hold its
  // bits; the last of them reads a second byte only when it holds run bits.
  const std::size_t whole = count / 8;
  if (from_shift == 0) {
    std::memcpy(to, from, whole);
  } else {
    const unsigned back = 8 - from_shift;
    for (std::size_t i = 0; i < whole; ++i) {
      to[i] = static_cast<std::uint8_t>(from[i] << from_shift | from[i + 1] >> back);
    }
  }
  const auto rest = static_cast<unsigned>(count % 8);
  if (rest != 0) PutPart(to + whole, 0, TakeBits(from + whole, from_shift, rest), rest);
}

}  // namespace Img::detail
