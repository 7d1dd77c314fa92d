// Memory of the host image library (not part of its interface).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/host/imaging/img_test_hooks.h"

namespace Img::detail {

// Object memory; null when it cannot be had or a test made it fail.
void* AllocateObject(std::size_t size) noexcept;
void FreeObject(void* memory) noexcept;

// True once when the armed test failure is `failure`, disarming it.
bool TakeFailure(testing::Failure failure) noexcept;

// Pixel memory of `bytes` bytes, every byte zero; null when it cannot be had.
// The memory of the image deleted last is used again when it has exactly
// this size, so that a page after a page of the same size finds its memory
// already in place.
std::uint8_t* TakePixels(std::size_t bytes) noexcept;
// Gives pixel memory back; it is kept for the next TakePixels.
void GivePixels(std::uint8_t* pixels, std::size_t bytes) noexcept;
void ReleaseSparePixels() noexcept;
bool HasSparePixels() noexcept;

void CountImage(int change) noexcept;
int ImageCount() noexcept;

}  // namespace Img::detail
