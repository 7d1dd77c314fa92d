#include "plothost/pwg_pages.h"

#include <cups/raster.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "plothost/pwg_page_header.h"
#include "plothost/pwg_page_walker.h"
#include "plothost/regular_file.h"

namespace plothost {
namespace {

// The largest stream read: several A2 720 dpi pages of any content.
constexpr std::size_t kMaxStreamMiB = 4096;

// How a page's pixels map to PNG: grey or RGB, bits per sample, and whether
// the samples count ink (black) rather than light.
struct PageKind {
  const char* name = nullptr;  // null: not shown
  int channels = 0;
  int bits = 0;
  bool ink = false;
};

PageKind KindOf(const PwgPageHeader& header) {
  PageKind kind;
  switch (header.color_space) {
    case CUPS_CSPACE_SRGB:
      kind = {"sRGB", 3};
      break;
    case CUPS_CSPACE_RGB:
      kind = {"RGB", 3};
      break;
    case CUPS_CSPACE_ADOBERGB:
      kind = {"Adobe RGB", 3};
      break;
    case CUPS_CSPACE_SW:
      kind = {"sGray", 1};
      break;
    case CUPS_CSPACE_W:
      kind = {"grey", 1};
      break;
    case CUPS_CSPACE_K:
      kind = {"black", 1, 0, true};
      break;
    default:
      return {};
  }
  kind.bits = static_cast<int>(header.bits_per_color);
  const bool bits_fit = kind.bits == 8 || kind.bits == 16 || (kind.bits == 1 && kind.channels == 1);
  if (!bits_fit ||
      header.bits_per_pixel != header.bits_per_color * static_cast<unsigned>(kind.channels)) {
    return {};
  }
  return kind;
}

// Whatever page is read, PNG holds it.
static_assert(kMaxPwgPageDots <= PNG_USER_WIDTH_MAX && kMaxPwgPageDots <= PNG_USER_HEIGHT_MAX);
static_assert(kMaxPwgDpi / 0.0254 + 0.5 < PNG_UINT_31_MAX);

// Pages are written as PNG up to the largest the family prints, A2 roll
// borderless at 720 dpi: its printable area is 6037 x 8447 dots at 360 dpi
// in the media tables. No plot makes a larger page, and writing one takes
// time by its dots, which a few header bytes name.
constexpr std::uint32_t kMaxPngWidth = 6037 * 720 / 360;
constexpr std::uint32_t kMaxPngHeight = 8447 * 720 / 360;
static_assert(kMaxPngWidth <= kMaxPwgPageDots && kMaxPngHeight <= kMaxPwgPageDots);

// One PNG file written row by row. libpng reports errors by a long jump, so
// every call into it sits in a function with nothing to destroy.
class PngFile {
 public:
  explicit PngFile(const std::string& path) : path_(path) {}
  ~PngFile() {
    if (png_ != nullptr) png_destroy_write_struct(&png_, &info_);
    if (file_ != nullptr) std::fclose(file_);
  }
  PngFile(const PngFile&) = delete;
  PngFile& operator=(const PngFile&) = delete;

  bool open(const PwgPageHeader& header, const PageKind& kind) {
    file_ = std::fopen(path_.c_str(), "wb");
    if (file_ == nullptr) {
      std::snprintf(message_, sizeof message_, "cannot be written: %s", std::strerror(errno));
      return false;
    }
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
    info_ = png_ != nullptr ? png_create_info_struct(png_) : nullptr;
    if (info_ == nullptr) {
      std::snprintf(message_, sizeof message_, "out of memory");
      return false;
    }
    return start(header, kind);
  }

  bool write_row(unsigned char* row) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_write_row(png_, row);
    return true;
  }

  // Ends the image and closes the file, whose last bytes go out then.
  bool finish() {
    if (!end()) return false;
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) {
      std::snprintf(message_, sizeof message_, "%s", std::strerror(errno));
      return false;
    }
    return true;
  }

  // Why the last step failed: "<file>: <cause>".
  std::string error() const { return path_ + ": " + message_; }

 private:
  bool start(const PwgPageHeader& header, const PageKind& kind) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_write_fn(png_, file_, Write, Flush);
    png_set_IHDR(png_, info_, header.width, header.height, kind.bits,
                 kind.channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Previews: the fastest compression, of unfiltered rows (choosing each
    // row's filter takes longer than deflating it).
    png_set_compression_level(png_, Z_BEST_SPEED);
    png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    // Dots per inch as dots per metre.
    png_set_pHYs(png_, info_, static_cast<png_uint_32>(header.resolution_x / 0.0254 + 0.5),
                 static_cast<png_uint_32>(header.resolution_y / 0.0254 + 0.5),
                 PNG_RESOLUTION_METER);
    png_write_info(png_, info_);
    return true;
  }

  bool end() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_write_end(png_, nullptr);
    return true;
  }

  static void Write(png_structp png, png_bytep bytes, std::size_t length) {
    if (std::fwrite(bytes, 1, length, static_cast<std::FILE*>(png_get_io_ptr(png))) != length) {
      png_error(png, std::strerror(errno));
    }
  }
  // The file is flushed when it is closed, and checked there.
  static void Flush(png_structp) {}

  static void OnError(png_structp png, png_const_charp text) {
    auto* self = static_cast<PngFile*>(png_get_error_ptr(png));
    std::snprintf(self->message_, sizeof self->message_, "%s", text);
    png_longjmp(png, 1);
  }
  static void OnWarning(png_structp, png_const_charp) {}

  std::string path_;
  std::FILE* file_ = nullptr;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  char message_[256] = "";
};

std::string Describe(const PwgPage& page, const PageKind& kind) {
  const PwgPageHeader& header = page.header;
  char text[160];
  std::snprintf(text, sizeof text, "page %d: %u x %u dots at %u x %u dpi, %s %d-bit", page.number,
                header.width, header.height, header.resolution_x, header.resolution_y, kind.name,
                kind.bits);
  return text;
}

// The bytes of one job handed to libcups' reader: from its sync word to the
// end of the last page walked, never beyond.
struct WalkedBytes {
  const RegularFileReader* stream = nullptr;
  std::uint64_t at = 0;
  std::uint64_t end = 0;
  std::string error;  // why they could not be read

  static ssize_t Read(void* context, unsigned char* buffer, std::size_t length) {
    auto* self = static_cast<WalkedBytes*>(context);
    const auto count =
        static_cast<std::size_t>(std::min<std::uint64_t>(length, self->end - self->at));
    if (!self->stream->ReadAt(self->at, reinterpret_cast<char*>(buffer), count, self->error)) {
      return -1;
    }
    self->at += count;
    return static_cast<ssize_t>(count);
  }
};

using Raster = std::unique_ptr<cups_raster_t, decltype(&cupsRasterClose)>;

// Reads one page's rows and, with a file, writes them to it. False with
// `error` set when they cannot be read; when the file cannot be written, the
// file holds the error.
bool CopyRows(cups_raster_t* raster, const WalkedBytes& bytes, const PwgPageHeader& header,
              const PageKind& kind, PngFile* png, std::string& error) {
  std::vector<unsigned char> row(header.bytes_per_line);
  for (unsigned y = 0; y < header.height; ++y) {
    if (cupsRasterReadPixels(raster, row.data(), header.bytes_per_line) == 0) {
      error =
          bytes.error.empty() ? "the page ends early, at row " + std::to_string(y) : bytes.error;
      return false;
    }
    if (png == nullptr) continue;
    if (kind.ink) {
      for (unsigned char& byte : row) byte = static_cast<unsigned char>(~byte);
    }
    if (!png->write_row(row.data())) return false;
  }
  return true;
}

// Lists the page that `raster` reads next and, with a prefix, writes it as
// PNG. False with `error` set when it cannot be shown whole.
bool ShowPage(cups_raster_t* raster, const WalkedBytes& bytes, const PwgPage& page,
              const std::string& png_prefix, std::string& listing, std::string& error) {
  const PwgPageHeader& header = page.header;
  const PageKind kind = KindOf(header);
  const std::string name = "page " + std::to_string(page.number) + ": ";
  if (kind.name == nullptr) {
    error = name + "colour space " + std::to_string(header.color_space) + " with " +
            std::to_string(header.bits_per_color) + " bits a colour is not shown";
    return false;
  }
  if (!png_prefix.empty() && (header.width > kMaxPngWidth || header.height > kMaxPngHeight)) {
    error = name + "a page of " + std::to_string(header.width) + " x " +
            std::to_string(header.height) + " dots is larger than the largest written as PNG, " +
            std::to_string(kMaxPngWidth) + " x " + std::to_string(kMaxPngHeight) + " dots";
    return false;
  }
  cups_page_header2_t read;
  if (!cupsRasterReadHeader2(raster, &read) || read.cupsWidth != header.width ||
      read.cupsHeight != header.height || read.cupsBytesPerLine != header.bytes_per_line) {
    error = name + (bytes.error.empty() ? "its header cannot be read" : bytes.error);
    return false;
  }
  listing += Describe(page, kind);
  std::string why;
  bool good = true;
  if (png_prefix.empty()) {
    good = CopyRows(raster, bytes, header, kind, nullptr, why);
  } else {
    const std::string file = png_prefix + "-" + std::to_string(page.number) + ".png";
    PngFile png(file);
    good =
        png.open(header, kind) && CopyRows(raster, bytes, header, kind, &png, why) && png.finish();
    if (!good) {
      if (why.empty()) why = png.error();
      std::remove(file.c_str());  // no half-written image left behind
    }
    listing += ", " + file;
  }
  listing += "\n";
  if (!good) error = name + why;
  return good;
}

}  // namespace

bool ShowPwgPages(const std::string& path, const std::string& png_prefix, std::string& listing,
                  std::string& error) {
  RegularFileReader stream;
  if (!stream.Open(path, kMaxStreamMiB, error)) return false;
  // libcups reads only what the walk found whole: pages it has checked.
  PwgPageWalker walker(stream);
  WalkedBytes bytes;
  bytes.stream = &stream;
  Raster raster(nullptr, cupsRasterClose);
  PwgPage page;
  std::string why;
  int pages = 0;
  while (walker.Next(page, why)) {
    bytes.end = page.end;
    if (page.starts_job) {
      bytes.at = page.job_start;
      raster.reset(cupsRasterOpenIO(WalkedBytes::Read, &bytes, CUPS_RASTER_READ));
      if (!raster) {
        error = path + ": not a raster stream";
        return false;
      }
    }
    if (!ShowPage(raster.get(), bytes, page, png_prefix, listing, why)) break;
    ++pages;
  }
  if (!why.empty()) {
    error = path + ": " + why;
    return false;
  }
  if (pages == 0) {
    error = path + ": no page";
    return false;
  }
  return true;
}

}  // namespace plothost
