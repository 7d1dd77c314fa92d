#include "plothost/png_image_source.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "platform/host/graphics/ht_clip_runs.h"
#include "platform/host/graphics/ht_rendition.h"
#include "plothost/regular_file.h"

namespace plothost {

// libpng's reader of one pass over the file. libpng reports errors by
// longjmp; the functions that call it hold no objects to destroy.
struct PngImageSource::Decoder {
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  char message[256] = {};
  bool out_of_memory = false;  // an allocation of libpng's or zlib's failed

  ~Decoder() {
    if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    if (file != nullptr) std::fclose(file);
  }
};

namespace {

// Far above the PNG of any page the family prints: an A2 page at 720 dpi
// holds 393 MB of RGBA pixels, stored or compressed.
constexpr std::size_t kMaxPngMiB = 1024;

void KeepMessage(png_structp png, png_const_charp message) {
  auto* text = static_cast<char*>(png_get_error_ptr(png));
  std::snprintf(text, 256, "%s", message);
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// libpng's allocations, which note a failure: libpng itself reports it only
// as a damaged file.
png_voidp Allocate(png_structp png, png_alloc_size_t size) {
  void* memory = std::malloc(size);
  if (memory == nullptr) *static_cast<bool*>(png_get_mem_ptr(png)) = true;
  return memory;
}

void Free(png_structp, png_voidp memory) {
  std::free(memory);
}

std::string OutOfMemory(long long width, long long height) {
  if (width == 0 || height == 0) return "out of memory";
  return "out of memory for an image of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels";
}

// The widest and tallest image served: its rows' bytes stay an int.
constexpr png_uint_32 kLargestSide = 0x7FFFFFF;

enum HeaderResult { kHeaderRead, kHeaderDamaged, kHeaderInterlaced, kHeaderTooLarge };

// Reads the header and sets up 8-bit RGBA rows; for a libpng error the
// message is kept. The size is checked before libpng makes its row buffers.
HeaderResult ReadHeader(png_structp png, png_infop info, std::FILE* file, png_uint_32* width,
                        png_uint_32* height, int* alpha) {
  if (setjmp(png_jmpbuf(png)) != 0) return kHeaderDamaged;
  png_init_io(png, file);
  png_set_sig_bytes(png, 8);
  // libpng's own limit is below ours; it refuses only what the format does.
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  // Only the chunks that make the pixels are read: libpng would read any
  // other whole, into as much memory as its length claims.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return kHeaderInterlaced;
  if (png_get_image_width(png, info) > kLargestSide ||
      png_get_image_height(png, info) > kLargestSide) {
    return kHeaderTooLarge;
  }
  const int type = png_get_color_type(png, info);
  *alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  if (!*alpha) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  *width = png_get_image_width(png, info);
  *height = png_get_image_height(png, info);
  return kHeaderRead;
}

bool ReadRow(png_structp png, png_bytep row) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_read_row(png, row, nullptr);
  return true;
}

std::uint16_t IndexOf(const std::uint8_t (&field)[4]) {
  return static_cast<std::uint16_t>(field[0] | field[1] << 8);
}

// The clip polygon of a request as a contour set: contour after contour,
// each closed by its first point again.
std::unique_ptr<HT_Contour_Set_Data> ClipOf(const HT_Strip_Request& request) {
  if (request.clip_points == nullptr || request.clip_point_count <= 0) return nullptr;
  auto clip = std::make_unique<HT_Contour_Set_Data>();
  std::vector<HT_Float_XY> contour;
  for (int i = 0; i < request.clip_point_count; ++i) {
    const HT_Float_XY point{static_cast<float>(request.clip_points[2 * i]),
                            static_cast<float>(request.clip_points[2 * i + 1])};
    contour.push_back(point);
    if (contour.size() > 1 && point.x == contour[0].x && point.y == contour[0].y) {
      clip->add_contour(contour.data(), static_cast<int>(contour.size()));
      contour.clear();
    }
  }
  if (!contour.empty()) clip->add_contour(contour.data(), static_cast<int>(contour.size()));
  return clip;
}

}  // namespace

PngImageSource::PngImageSource(const std::string& path) : path_(path) {
  if (!Restart()) throw PngError(error_);
  try {
    rgba_.resize(static_cast<std::size_t>(width_) * 4);
  } catch (const std::bad_alloc&) {
    Fail(OutOfMemory(width_, height_));
    throw PngError(error_);
  }
}

PngImageSource::~PngImageSource() = default;

void PngImageSource::Fail(const std::string& fault) {
  if (error_.empty()) error_ = path_ + ": " + fault;
}

bool PngImageSource::Restart() {
  decoder_ = std::make_unique<Decoder>();
  next_row_ = 0;
  ++decodes_;
  std::string refused;
  decoder_->file = OpenRegularFile(path_, kMaxPngMiB, refused);
  if (decoder_->file == nullptr) {
    if (error_.empty()) error_ = refused;
    return false;
  }
  png_byte signature[8] = {};
  if (std::fread(signature, 1, 8, decoder_->file) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
    Fail("not a PNG file");
    return false;
  }
  decoder_->png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, decoder_->message, KeepMessage,
                                           IgnoreWarning, &decoder_->out_of_memory, Allocate, Free);
  if (decoder_->png != nullptr) decoder_->info = png_create_info_struct(decoder_->png);
  if (decoder_->info == nullptr) {
    Fail("out of memory");
    return false;
  }
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int alpha = 0;
  switch (ReadHeader(decoder_->png, decoder_->info, decoder_->file, &width, &height, &alpha)) {
    case kHeaderRead:
      break;
    case kHeaderDamaged:
      // The size is known once the header chunk was read.
      Fail(DecodeFault(png_get_image_width(decoder_->png, decoder_->info),
                       png_get_image_height(decoder_->png, decoder_->info)));
      return false;
    case kHeaderInterlaced:
      Fail("interlaced PNG files are not supported");
      return false;
    case kHeaderTooLarge:
      Fail("the image is too large");
      return false;
  }
  // A file replaced since the first decode would not fit the row buffer.
  if (decodes_ > 1 && (static_cast<int>(width) != width_ || static_cast<int>(height) != height_ ||
                       (alpha != 0) != has_alpha_)) {
    Fail("changed while it was read");
    return false;
  }
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
  has_alpha_ = alpha != 0;
  return true;
}

std::string PngImageSource::DecodeFault(long long width, long long height) const {
  if (decoder_->out_of_memory) return OutOfMemory(width, height);
  return std::string("truncated or damaged PNG file (") + decoder_->message + ")";
}

bool PngImageSource::NextRow() {
  if (next_row_ >= height_ || !ReadRow(decoder_->png, rgba_.data())) {
    Fail(DecodeFault(width_, height_));
    return false;
  }
  ++next_row_;
  return true;
}

HT_Image_Source& PngImageSource::source(int x, int y) {
  record_ = HT_Image_Source{};
  record_.left = 0;
  record_.first_row = 0;
  record_.right = width_ - 1;
  record_.last_row = height_ - 1;
  record_.fetch = &Fetch;
  record_.release = &Release;
  // Source (column, row) to device (x, y): the top row lands on y.
  const double transform[9] = {
      1, 0, static_cast<double>(x), 0, 1, static_cast<double>(y) - height_ + 1, 0, 0, 1};
  std::copy(std::begin(transform), std::end(transform), record_.transform);
  record_.transparent = has_alpha_ ? 1 : 0;
  record_.user = this;
  return record_;
}

HT_Image_Strip* PngImageSource::Fetch(HT_Strip_Request* request, void* user, void**) {
  if (request == nullptr || user == nullptr) return nullptr;
  return static_cast<PngImageSource*>(user)->Serve(*request);
}

void PngImageSource::Release(HT_Image_Strip*, void*, void*) {}

HT_Nearest_Color& PngImageSource::NearestFor(const HT_Strip_Request& request, int count,
                                             int avoid) {
  const std::vector<std::uint8_t> palette(&request.palette[0][0],
                                          &request.palette[0][0] + 3 * count);
  if (!nearest_ || palette != palette_ || avoid != palette_avoid_) {
    nearest_ = std::make_unique<HT_Nearest_Color>(request.palette, count, avoid);
    palette_ = palette;
    palette_avoid_ = avoid;
  }
  return *nearest_;
}

HT_Image_Strip* PngImageSource::Serve(const HT_Strip_Request& request) {
  // After a failed decode there is no decoder to go on with.
  if (!error_.empty()) return nullptr;
  // The request's rows, source row 0 at the bottom, in file rows from the top.
  const long long top = static_cast<long long>(height_) - 1 - request.last_row;
  const long long bottom = static_cast<long long>(height_) - 1 - request.first_row;
  const long long left = request.left;
  const long long columns = static_cast<long long>(request.right) - request.left + 1;
  if (top < 0 || bottom >= height_ || top > bottom || left < 0 || columns <= 0 ||
      left + columns > width_) {
    return nullptr;
  }
  const int bits = request.bits_per_pixel;
  if (bits == 8 && request.palette == nullptr) return nullptr;
  const long long row_bytes = bits == 32  ? columns * 4
                              : bits == 1 ? ((columns + 31) >> 3) & ~3LL
                                          : ((columns * 8 + 31) >> 3) & ~3LL;
  if (bits != 32 && bits != 8 && bits != 2 && bits != 1) return nullptr;
  try {
    pixels_.assign(static_cast<std::size_t>(row_bytes * (bottom - top + 1)), 0);
  } catch (const std::bad_alloc&) {
    Fail(OutOfMemory(width_, height_));
    return nullptr;
  }
  if (top < next_row_ && !Restart()) return nullptr;
  while (next_row_ < top) {
    if (!NextRow()) return nullptr;
  }

  const std::unique_ptr<HT_Contour_Set_Data> clip = ClipOf(request);
  const int key = IndexOf(request.key);
  // 8 bits: the nearest palette entry but the key. 1 and 2 bits: dark pixels
  // take the foreground index, light ones the background index.
  HT_Nearest_Color* nearest = bits == 8 ? &NearestFor(request, 256, key) : nullptr;
  const int foreground = IndexOf(request.foreground);
  const int background = IndexOf(request.background);
  const double* t = request.transform;
  // A transform that puts a file row on one device row, column c at
  // x = c + t[2] or t[2] - c, lets the clip's spans of that row mark the
  // pixels it holds, in `held`.
  const bool by_spans = clip && (t[0] == 1 || t[0] == -1) && t[1] == 0 && t[3] == 0 &&
                        t[2] == std::floor(t[2]) && std::fabs(t[2]) <= kLargestSide;
  std::vector<std::uint8_t> held;
  for (long long file_row = top; file_row <= bottom; ++file_row) {
    if (!NextRow()) return nullptr;
    std::uint8_t* out = pixels_.data() + (file_row - top) * row_bytes;
    const double source_row = static_cast<double>(height_ - 1 - file_row);
    const float y = static_cast<float>(t[3] * static_cast<double>(left) + t[4] * source_row + t[5]);
    const bool row_by_spans =
        by_spans && std::fabs(y) <= HT_EXACT_PIXEL_LIMIT && y == std::floor(y);
    if (row_by_spans) {
      const auto offset = static_cast<long long>(t[2]);
      const long long sign = t[0] > 0 ? 1 : -1;
      const long long x0 = sign * left + offset;
      const long long x1 = sign * (left + columns - 1) + offset;
      held.assign(static_cast<std::size_t>(columns), 0);
      HT_For_Clip_Runs(*clip, static_cast<long long>(y), std::min(x0, x1), std::max(x0, x1),
                       [&](long long from, long long to) {
                         const long long a = sign * (from - offset) - left;
                         const long long b = sign * (to - offset) - left;
                         std::fill(held.begin() + std::min(a, b), held.begin() + std::max(a, b) + 1,
                                   1);
                       });
    }
    for (long long j = 0; j < columns; ++j) {
      const std::uint8_t* in = rgba_.data() + (left + j) * 4;
      bool skipped = in[3] == 0;
      if (!skipped && row_by_spans) {
        skipped = held[static_cast<std::size_t>(j)] == 0;
      } else if (!skipped && clip) {
        const double column = static_cast<double>(left + j);
        const HT_DCI_Float_Point at{static_cast<float>(t[0] * column + t[1] * source_row + t[2]),
                                    static_cast<float>(t[3] * column + t[4] * source_row + t[5]),
                                    0};
        skipped = !clip->point_inside(at);
      }
      switch (bits) {
        case 32: {
          std::uint8_t* pixel = out + 4 * j;
          if (skipped) {
            std::memcpy(pixel, request.key, 3);
            pixel[3] = 0;
            break;
          }
          std::memcpy(pixel, in, 4);
          // A pixel of the key colour would be skipped: one step of blue off.
          if (std::memcmp(pixel, request.key, 3) == 0) pixel[2] ^= 1;
          break;
        }
        case 8:
          out[j] = static_cast<std::uint8_t>(skipped ? key : nearest->index(in[0], in[1], in[2]));
          break;
        default: {
          const int index = skipped                           ? key
                            : HT_Is_Dark(in[0], in[1], in[2]) ? foreground
                                                              : background;
          if (bits == 2) {
            out[j] = static_cast<std::uint8_t>(index);
          } else if ((index & 1) != 0) {
            out[j / 8] |= static_cast<std::uint8_t>(0x80 >> (j % 8));
          }
          break;
        }
      }
    }
  }
  strip_ = HT_Image_Strip{};
  strip_.rows = pixels_.data();
  strip_.row_bytes = static_cast<std::int32_t>(row_bytes);
  return &strip_;
}

}  // namespace plothost
