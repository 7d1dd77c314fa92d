/*
 * Reads and writes the pixels of one image through Image::row: pixel() finds the byte that holds
 * (x, y), refusing another depth and positions outside the image, so those reads give 0 and those
 * writes do nothing. Every writer first checks that the context was created writable; putRow clips
 * a run to the row and copies it with one memcpy, or with CopyBits for 1-bit rows. Contexts are
 * made only by Image::createContext, which marks the image no longer all zero when it makes a
 * writing one.
 */
#include "platform/host/imaging/img_image_context.h"

#include <algorithm>
#include <cstring>

#include "platform/host/imaging/img_bits.h"
#include "platform/host/imaging/img_image.h"
#include "platform/host/imaging/img_memory.h"

namespace Img {
namespace {

// Little-endian whatever the platform's byte order, matching the stored layout of 32-bit pixels;
// Load32 reads it back the same way.
void Store32(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
  at[2] = static_cast<std::uint8_t>(value >> 16);
  at[3] = static_cast<std::uint8_t>(value >> 24);
}

std::uint32_t Load32(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

}  // namespace

ImageContext::~ImageContext() = default;

// The byte that holds pixel (x, y) of an image of `bits`; null outside the
// image or for another depth.
std::uint8_t* ImageContext::pixel(int x, int y, int bits) const {
  if (image_.bitsPerPixel() != bits || x < 0 || x >= image_.size().width) return nullptr;
  const std::span<std::uint8_t> line = image_.row(y);
  if (line.empty()) return nullptr;
  // The byte is x * bits / 8: x 13 is byte 1 at 1 bit and byte 52 at 32 bits.
  return line.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(bits) / 8;
}

void ImageContext::put1(int x, int y, unsigned value) {
  std::uint8_t* at = writable_ ? pixel(x, y, 1) : nullptr;
  if (at == nullptr) return;
  // Bit 0 of a byte is its most significant, so x 10 gives the mask 0x80 >> 2 = 0x20.
  const auto mask = static_cast<std::uint8_t>(0x80 >> (x % 8));
  *at = static_cast<std::uint8_t>((value & 1) != 0 ? *at | mask : *at & ~mask);
}

void ImageContext::put8(int x, int y, std::uint8_t value) {
  if (std::uint8_t* at = writable_ ? pixel(x, y, 8) : nullptr) *at = value;
}

void ImageContext::put32(int x, int y, std::uint32_t value) {
  if (std::uint8_t* at = writable_ ? pixel(x, y, 32) : nullptr) Store32(at, value);
}

unsigned ImageContext::get1(int x, int y) const {
  const std::uint8_t* at = pixel(x, y, 1);
  return at != nullptr && (*at & (0x80 >> (x % 8))) != 0 ? 1 : 0;
}

std::uint8_t ImageContext::get8(int x, int y) const {
  const std::uint8_t* at = pixel(x, y, 8);
  return at != nullptr ? *at : 0;
}

std::uint32_t ImageContext::get32(int x, int y) const {
  const std::uint8_t* at = pixel(x, y, 32);
  return at != nullptr ? Load32(at) : 0;
}

void ImageContext::putRow(int y, int x, int count, const void* data) {
  // A read-only context gets an empty span here and so writes nothing.
  const std::span<std::uint8_t> line = writable_ ? image_.row(y) : std::span<std::uint8_t>();
  if (line.empty() || data == nullptr || count <= 0) return;
  // The visible part of the run, in 64 bits: x + count may pass INT_MAX.
  const long long first = std::max<long long>(x, 0);
  const long long end = std::min<long long>(static_cast<long long>(x) + count, image_.size().width);
  if (first >= end) return;
  const auto bits = static_cast<std::size_t>(image_.bitsPerPixel());
  // Skipped counts the data pixels before column 0: x -3 with count 10 in a row 5 wide writes
  // columns 0 .. 4 from data pixels 3 .. 7.
  const auto skipped = static_cast<std::size_t>(first - x);
  const auto pixels = static_cast<std::size_t>(end - first);
  const auto* from = static_cast<const std::uint8_t*>(data);
  if (bits == 1) {
    detail::CopyBits(line.data(), static_cast<std::size_t>(first), from, skipped, pixels);
  } else {
    // At 8 and 32 bits every pixel starts on a byte, so these byte offsets are exact.
    std::memcpy(line.data() + static_cast<std::size_t>(first) * bits / 8, from + skipped * bits / 8,
                pixels * bits / 8);
  }
}

std::span<std::uint8_t> ImageContext::row(int y) {
  return writable_ ? image_.row(y) : std::span<std::uint8_t>();
}

std::span<const std::uint8_t> ImageContext::row(int y) const {
  // Goes through the const row of the image, so a read-only context can still read every row.
  return static_cast<const Image&>(image_).row(y);
}

void* ImageContext::operator new(std::size_t size) noexcept {
  return detail::AllocateObject(size);
}

void ImageContext::operator delete(void* memory) noexcept {
  detail::FreeObject(memory);
}

}  // namespace Img
