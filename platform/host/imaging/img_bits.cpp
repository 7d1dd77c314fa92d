#include "platform/host/imaging/img_bits.h"

#include <cstring>

namespace Img::detail {
namespace {

// The byte of the run that begins at `bit` of `bytes`, shifted so that the
// bit lands on the most significant bit.
std::uint8_t ByteAt(const std::uint8_t* bytes, std::size_t bit) {
  const std::size_t index = bit / 8;
  const unsigned shift = static_cast<unsigned>(bit % 8);
  if (shift == 0) return bytes[index];
  return static_cast<std::uint8_t>((bytes[index] << shift) | (bytes[index + 1] >> (8 - shift)));
}

// Writes the top `bits` bits of `value` at bit `bit` of `bytes`.
void PutBits(std::uint8_t* bytes, std::size_t bit, std::uint8_t value, unsigned bits) {
  std::size_t index = bit / 8;
  unsigned shift = static_cast<unsigned>(bit % 8);
  while (bits > 0) {
    const unsigned here = bits < 8 - shift ? bits : 8 - shift;
    const auto mask = static_cast<std::uint8_t>((0xFF << (8 - here)) & 0xFF);
    const auto part = static_cast<std::uint8_t>(value & mask);
    bytes[index] = static_cast<std::uint8_t>((bytes[index] & ~(mask >> shift)) | (part >> shift));
    value = static_cast<std::uint8_t>(value << here);
    bits -= here;
    ++index;
    shift = 0;
  }
}

}  // namespace

void CopyBits(std::uint8_t* to, std::size_t to_bit, const std::uint8_t* from, std::size_t from_bit,
              std::size_t count) {
  if (count == 0) return;
  if (to_bit % 8 == 0 && from_bit % 8 == 0) {
    std::memcpy(to + to_bit / 8, from + from_bit / 8, count / 8);
    if (count % 8 != 0) {
      PutBits(to, to_bit + count / 8 * 8, from[from_bit / 8 + count / 8],
              static_cast<unsigned>(count % 8));
    }
    return;
  }
  // A whole byte of the source at a time; the last byte of a run may read
  // one byte past it only when that byte still holds bits of the run.
  std::size_t done = 0;
  for (; count - done >= 8; done += 8) {
    const std::size_t bit = from_bit + done;
    const std::uint8_t value = bit % 8 == 0 ? from[bit / 8] : ByteAt(from, bit);
    PutBits(to, to_bit + done, value, 8);
  }
  const auto rest = static_cast<unsigned>(count - done);
  if (rest == 0) return;
  const std::size_t bit = from_bit + done;
  const unsigned shift = static_cast<unsigned>(bit % 8);
  std::uint8_t value = static_cast<std::uint8_t>(from[bit / 8] << shift);
  if (shift + rest > 8)
    value = static_cast<std::uint8_t>(value | (from[bit / 8 + 1] >> (8 - shift)));
  PutBits(to, to_bit + done, value, rest);
}

}  // namespace Img::detail
