// Looking at a printer stream: the pages of a PWG Raster file, read with
// libcups' raster reader, listed and written as PNG images.
#pragma once

#include <string>

namespace plothost {

// Lists each page of the stream at `path` (of every job, when it holds
// several) on `listing` and, with a `png_prefix`, writes page n as
// "<png_prefix>-<n>.png". The stream is read page by page: each page's
// header is checked against its limits, and its rows walked, before
// libcups reads it, so the pages before any damage are shown and the damage
// is the error. False with `error` set ("<path>: ...") when the stream
// cannot be read whole, holds no page, or holds a page of a kind or, for
// PNG, of a size this does not show.
bool ShowPwgPages(const std::string& path, const std::string& png_prefix, std::string& listing,
                  std::string& error);

}  // namespace plothost
