/*
 * Maps each Status to the library's message text; kInvalid and any value outside the enumeration
 * fall through to the invalid text.
 */
#include "platform/host/imaging/img_status.h"

namespace Img {

const char16_t* StatusText(Status status) {
  switch (status) {
    case Status::kOk:
      return u"Image Engine: No error";
    case Status::kOutOfMemory:
      return u"Image Engine: Not enough memory for the image";
    case Status::kInvalid:
      break;
  }
  return u"Image Engine: Image is invalid";
}

}  // namespace Img
