// Why the host image library could not make an image, and its text for it.
#pragma once

#pragma GCC visibility push(default)

namespace Img {

enum class Status {
  kOk,
  kInvalid,      // a data model it does not store, or a size it cannot address
  kOutOfMemory,  // the image's pixel memory could not be had
};

// The library's own text of a status, for messages.
const char16_t* StatusText(Status status);

}  // namespace Img

#pragma GCC visibility pop
