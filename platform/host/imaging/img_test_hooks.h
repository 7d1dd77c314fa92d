// Test hooks of the host image library: make the next image, validity answer
// or context fail, as memory or the library would on a real machine.
#pragma once

#pragma GCC visibility push(default)

namespace Img::testing {

enum class Failure {
  kNone,
  kAllocation,   // the next object of the library cannot be allocated (new gives null)
  kPixelMemory,  // the next image's pixel memory cannot be had
  kInvalid,      // the next image made reports itself not valid
  kContext,      // the next context cannot be made
};

// Arms one failure; kNone disarms.
void FailNext(Failure failure);

// How many images exist, and whether the memory of a deleted image is kept.
int LiveImages();
bool HasSpareMemory();

}  // namespace Img::testing

#pragma GCC visibility pop
