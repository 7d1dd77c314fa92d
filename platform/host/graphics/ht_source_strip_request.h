// The request a device starts from for the strips of an image source.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "platform/host/graphics/ht_image_source.h"

// The colour (red, green, blue) of the pixels a strip marks to skip.
inline constexpr std::uint8_t HT_STRIP_KEY_COLOR[3] = {42, 78, 87};

// A request for the whole source rectangle with the source's own values, the
// key colour, scale 1 and the source's transform. The device adds the pixel
// type, the depth and its colours, and narrows the columns and rows.
inline HT_Strip_Request HT_Source_Strip_Request(const HT_Image_Source& source) {
  HT_Strip_Request request{};
  request.left = request.source_rectangle[0] = source.left;
  request.first_row = request.source_rectangle[1] = source.first_row;
  request.right = request.source_rectangle[2] = source.right;
  request.last_row = request.source_rectangle[3] = source.last_row;
  request.source_value = source.request_value;
  request.source_word = static_cast<std::uint16_t>(source.request_word & 0xFFFF);
  std::copy(std::begin(HT_STRIP_KEY_COLOR), std::end(HT_STRIP_KEY_COLOR), request.key);
  request.scale = 1.0;
  std::copy(std::begin(source.transform), std::end(source.transform), request.transform);
  return request;
}
