// Pixels as the page raster keeps them in colour system 1: red in the lowest
// byte, then green, blue and alpha, with pure black and pure white exchanged
// (a cleared raster, all zero, prints as white paper).
#pragma once

#include <cstdint>

// A host colour (blue, green, red, alpha from the lowest byte) in the
// raster's byte order: bytes 0 and 2 exchanged.
inline std::uint32_t HostToRasterOrder(std::uint32_t value) {
  return (value & 0xFF00FF00u) | (value & 0xFFu) << 16 | (value >> 16 & 0xFFu);
}

// Three colour bytes 0 become 255 and three bytes 255 become 0; every other
// colour and the alpha byte stay.
constexpr std::uint32_t SwapBlackWhite(std::uint32_t value) {
  // Without branches, so that loops over rows vectorise.
  const std::uint32_t color = value & 0x00FFFFFFu;
  const std::uint32_t flip = static_cast<std::uint32_t>((color == 0) | (color == 0x00FFFFFFu));
  return value ^ (0x00FFFFFFu & (0u - flip));
}
