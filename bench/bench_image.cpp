// Writes the picture of the whole-plot timing: WIDTH x HEIGHT pixels of a
// photograph-like pattern (smooth shades with fine detail), as a PNG file
// for the plot script and as raw RGB rows for Ghostscript's PostScript.
//
//   bench_image WIDTH HEIGHT PNG_FILE RGB_FILE
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Fills one row of interleaved 8-bit RGB into rgb, which must hold 3 * width bytes: red rises with
// x, green with y, blue falls with x * y, and a ripple of up to ±40 is added on top. Only the low
// byte of each rounded value is kept.
void Row(int y, int width, int height, std::vector<unsigned char>& rgb) {
  for (int x = 0; x < width; ++x) {
    const double u = static_cast<double>(x) / width;
    const double v = static_cast<double>(y) / height;
    // At pixel (0, 0) the ripple is 0, so that pixel is (20, 60, 230).
    const double detail = std::sin(x * 0.05) * std::cos(y * 0.043) * 40.0;
    rgb[3 * x] = static_cast<unsigned char>(std::lround(20 + 200 * u + detail * 0.5) & 0xFF);
    rgb[3 * x + 1] = static_cast<unsigned char>(std::lround(60 + 150 * v + detail) & 0xFF);
    rgb[3 * x + 2] = static_cast<unsigned char>(std::lround(230 - 180 * u * v - detail) & 0xFF);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: bench_image WIDTH HEIGHT PNG_FILE RGB_FILE\n");
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  std::FILE* png_file = std::fopen(argv[3], "wb");
  std::FILE* rgb_file = std::fopen(argv[4], "wb");
  if (width <= 0 || height <= 0 || png_file == nullptr || rgb_file == nullptr) {
    std::fprintf(stderr, "bench_image: cannot write the files\n");
    return 1;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng jumps back here on any error after this point, because no error handlers were passed.
  if (setjmp(png_jmpbuf(png))) {
    std::fprintf(stderr, "bench_image: libpng failed\n");
    return 1;
  }
  png_init_io(png, png_file);
  // Level 1 favours speed over a smaller file.
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // One row buffer is reused for every row; the size is computed in size_t.
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    Row(y, width, height, rgb);
    png_write_row(png, rgb.data());
    // The same bytes go to both files, so the RGB file holds height * width * 3 bytes with no
    // header.
    if (std::fwrite(rgb.data(), 1, rgb.size(), rgb_file) != rgb.size()) return 1;
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(png_file) == 0 && std::fclose(rgb_file) == 0 ? 0 : 1;
}
