#include "platform/host/imaging/img_memory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Img {
namespace {

std::atomic<testing::Failure> armed{testing::Failure::kNone};
std::atomic<int> images{0};

// Constant-initialised, so there before any image is made; it gives the kept
// pixels back when the library is unloaded, and holds nothing else that a
// leak check could find lost.
struct Spare {
  std::mutex lock;
  std::uint8_t* pixels = nullptr;
  std::size_t bytes = 0;
  ~Spare() {
    std::free(pixels);
    pixels = nullptr;
  }
};

constinit Spare kept_spare;

Spare& spare() {
  return kept_spare;
}

}  // namespace

namespace detail {

bool TakeFailure(testing::Failure failure) noexcept {
  testing::Failure expected = failure;
  return armed.compare_exchange_strong(expected, testing::Failure::kNone);
}

void* AllocateObject(std::size_t size) noexcept {
  if (TakeFailure(testing::Failure::kAllocation)) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

void FreeObject(void* memory) noexcept {
  std::free(memory);
}

std::uint8_t* TakePixels(std::size_t bytes) noexcept {
  if (TakeFailure(testing::Failure::kPixelMemory)) return nullptr;
  if (bytes == 0) bytes = 1;
  Spare& kept = spare();
  {
    const std::lock_guard<std::mutex> hold(kept.lock);
    if (kept.pixels != nullptr && kept.bytes == bytes) {
      std::uint8_t* pixels = kept.pixels;
      kept.pixels = nullptr;
      kept.bytes = 0;
      std::memset(pixels, 0, bytes);
      return pixels;
    }
  }
  // Another size: the kept memory is no use and would only double the peak.
  ReleaseSparePixels();
  // Fresh memory from calloc is zero without being written, page by page as
  // it is first touched.
  return static_cast<std::uint8_t*>(std::calloc(bytes, 1));
}

void GivePixels(std::uint8_t* pixels, std::size_t bytes) noexcept {
  if (pixels == nullptr) return;
  if (bytes == 0) bytes = 1;
  Spare& kept = spare();
  std::uint8_t* dropped = nullptr;
  {
    const std::lock_guard<std::mutex> hold(kept.lock);
    dropped = kept.pixels;
    kept.pixels = pixels;
    kept.bytes = bytes;
  }
  std::free(dropped);
}

void ReleaseSparePixels() noexcept {
  Spare& kept = spare();
  std::uint8_t* dropped = nullptr;
  {
    const std::lock_guard<std::mutex> hold(kept.lock);
    dropped = kept.pixels;
    kept.pixels = nullptr;
    kept.bytes = 0;
  }
  std::free(dropped);
}

bool HasSparePixels() noexcept {
  Spare& kept = spare();
  const std::lock_guard<std::mutex> hold(kept.lock);
  return kept.pixels != nullptr;
}

void CountImage(int change) noexcept {
  images += change;
}

int ImageCount() noexcept {
  return images;
}

}  // namespace detail

namespace testing {

void FailNext(Failure failure) {
  armed = failure;
}

int LiveImages() {
  return detail::ImageCount();
}

bool HasSpareMemory() {
  return detail::HasSparePixels();
}

}  // namespace testing
}  // namespace Img
