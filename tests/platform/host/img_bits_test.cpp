#include "platform/host/imaging/img_bits.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

unsigned Bit(const std::vector<std::uint8_t>& bytes, std::size_t i) {
  return (bytes[i / 8] >> (7 - i % 8)) & 1u;
}

// The copy one bit at a time.
void CopyBitByBit(std::vector<std::uint8_t>& to, std::size_t to_bit,
                  const std::vector<std::uint8_t>& from, std::size_t from_bit, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = to_bit + i;
    const auto mask = static_cast<std::uint8_t>(0x80u >> (at % 8));
    to[at / 8] = static_cast<std::uint8_t>(Bit(from, from_bit + i) != 0 ? to[at / 8] | mask
                                                                        : to[at / 8] & ~mask);
  }
}

// Every source and destination offset within two bytes and every count up
// to five bytes, onto a white and a black destination. The source ends at
// the byte of the run's last bit, so that a read past it shows under the
// address sanitizer; the destination has guard bytes either side.
TEST(ImgBits, CopiesAsBitByBitAtEveryOffsetAndTouchesNothingElse) {
  std::mt19937 random(11);
  constexpr std::size_t kGuard = 2;
  for (std::size_t from_bit = 0; from_bit < 16; ++from_bit) {
    for (std::size_t to_bit = 0; to_bit < 16; ++to_bit) {
      for (std::size_t count = 0; count <= 40; ++count) {
        std::vector<std::uint8_t> from((from_bit + count + 7) / 8);
        for (auto& byte : from) byte = static_cast<std::uint8_t>(random());
        for (const std::uint8_t back : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
          SCOPED_TRACE(testing::Message() << "from bit " << from_bit << " to bit " << to_bit
                                          << " count " << count << " back " << int{back});
          std::vector<std::uint8_t> to(kGuard + (to_bit + count + 7) / 8 + kGuard, back);
          std::vector<std::uint8_t> expected = to;
          CopyBitByBit(expected, 8 * kGuard + to_bit, from, from_bit, count);
          Img::detail::CopyBits(to.data(), 8 * kGuard + to_bit, from.data(), from_bit, count);
          ASSERT_EQ(to, expected);
        }
      }
    }
  }
}

}  // namespace
