#include "driver/device/round_to_int.h"

#include <bit>
#include <climits>
#include <cstdint>

void round_to_int(const float* value, int* result) {
  const auto bits = std::bit_cast<std::uint32_t>(*value);
  const bool negative = (bits >> 31) != 0;
  const int exponent = static_cast<int>((bits >> 23) & 0xFF);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  if (exponent == 0xFF) {  // infinity or NaN
    *result = fraction != 0 ? 0 : (negative ? INT_MIN : INT_MAX);
    return;
  }
  // value = mantissa x 2^shift, with the implicit bit for normal numbers.
  const std::int64_t mantissa = exponent == 0 ? fraction : (fraction | 0x800000);
  const int shift = (exponent == 0 ? 1 : exponent) - 150;
  std::int64_t rounded = 0;
  if (shift >= 0) {
    if (shift > 8) {  // 2^24 x 2^8 and more: beyond 32 bits
      *result = negative ? INT_MIN : INT_MAX;
      return;
    }
    rounded = (negative ? -mantissa : mantissa) << shift;
  } else if (shift >= -24) {
    // floor((m + 2^(s-1)) / 2^s), with the arithmetic shift as the floor;
    // it holds for negative values too.
    const int s = -shift;
    rounded = ((negative ? -mantissa : mantissa) + (std::int64_t{1} << (s - 1))) >> s;
  }  // else the magnitude is below 0.5: 0
  *result = rounded > INT_MAX ? INT_MAX : rounded < INT_MIN ? INT_MIN : static_cast<int>(rounded);
}
