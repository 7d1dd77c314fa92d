// A PNG file as an image source: its rows are decoded with libpng as the
// strips are requested and served in the pixel format each request asks for,
// so that a page-sized image is never held whole in memory. A request for
// rows already passed starts the decoding again from the top. Pixels without
// alpha, and pixels outside the request's clip polygon, are served as the
// key. 8-bit requests get the nearest palette entry (never the key's);
// 1- and 2-bit requests the foreground index for dark pixels and the
// background index for light ones.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/graphics/ht_image_source.h"
#include "platform/host/graphics/ht_nearest_color.h"

namespace plothost {

// A PNG file that cannot be used: "<file>: <fault>".
class PngError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PngImageSource {
 public:
  // Opens the file and reads its header. Throws PngError for a file that is
  // missing, not a PNG file, damaged, interlaced or too large for the memory
  // its rows need.
  explicit PngImageSource(const std::string& path);
  ~PngImageSource();
  PngImageSource(const PngImageSource&) = delete;
  PngImageSource& operator=(const PngImageSource&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool has_alpha() const { return has_alpha_; }
  // The image source record of the image placed with its top-left corner at
  // device (x, y): source columns 0 .. width - 1, rows 0 (the bottom) ..
  // height - 1. Transparent when the file has alpha.
  HT_Image_Source& source(int x, int y);
  // What went wrong while strips were served (a truncated file, memory that
  // ran out); empty when nothing did.
  const std::string& error() const { return error_; }
  // How often the decoding started from the top.
  int decodes() const { return decodes_; }

 private:
  struct Decoder;

  static HT_Image_Strip* Fetch(HT_Strip_Request* request, void* user, void** user2);
  static void Release(HT_Image_Strip* strip, void* user, void* user2);
  HT_Image_Strip* Serve(const HT_Strip_Request& request);
  // Starts decoding at the top row; false with error_ set on failure.
  bool Restart();
  // Decodes the next row into rgba_; false with error_ set on failure.
  bool NextRow();
  void Fail(const std::string& fault);
  // Why libpng stopped decoding an image of that size.
  std::string DecodeFault(long long width, long long height) const;
  HT_Nearest_Color& NearestFor(const HT_Strip_Request& request, int count, int avoid);

  std::string path_;
  int width_ = 0;
  int height_ = 0;
  bool has_alpha_ = false;
  std::unique_ptr<Decoder> decoder_;
  int next_row_ = 0;  // the file row (from the top) the decoder gives next
  int decodes_ = 0;
  std::string error_;
  std::vector<std::uint8_t> rgba_;
  std::vector<std::uint8_t> pixels_;
  HT_Image_Strip strip_{};
  HT_Image_Source record_{};
  std::vector<std::uint8_t> palette_;  // the palette the nearest colours are of
  int palette_avoid_ = -1;
  std::unique_ptr<HT_Nearest_Color> nearest_;
};

}  // namespace plothost
