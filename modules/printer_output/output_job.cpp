/*
 * Writes a job's bands as a PWG raster stream through libcups, with the caller's output callback
 * as the sink. open makes the raster writer over Write. For each page, begin_page writes the
 * header and makes a white line buffer, write_band turns 4-byte input pixels into grey or RGB
 * rows, and end_page pads the page to its height with white. Once the callback refuses bytes,
 * output_refused_ stays set and later failures answer the spooler code.
 */
#include "modules/printer_output/output_job.h"

#include <algorithm>
#include <cstring>

#include "modules/printer_output/record_checks.h"
#include "platform/windows/win_modules.h"

namespace printer_output {
namespace {

constexpr unsigned char kWhite = 255;

// Points (1/72 inch) of `dots` at `dpi`, rounded.
unsigned PointsOf(int dots, int dpi) {
  // Uses 64-bit arithmetic so large dot counts do not overflow. 360 dots at 360 dpi give (25920 +
  // 180) / 360 = 72 points.
  return static_cast<unsigned>((static_cast<std::int64_t>(dots) * 72 + dpi / 2) / dpi);
}

// Hundredths of a millimetre of `dots` at `dpi`, rounded.
int HundredthsOfMm(int dots, int dpi) {
  // 14 dots at 360 dpi give (35560 + 180) / 360 = 99, that is 0.99 mm.
  return static_cast<int>((static_cast<std::int64_t>(dots) * 2540 + dpi / 2) / dpi);
}

using CompanionNameFunction = const char* (*)();

}  // namespace

OutputJob::OutputJob(Module_Job_Handle handle, const Job_Record& job, Module_Output_Callback output)
    : handle_(handle),
      output_(output),
      resolution_x_(job.resolution_x),
      resolution_y_(job.resolution_y),
      width_(job.printable_width),
      height_(job.printable_height),
      grey_(job.color == 0) {}

// Also frees a companion that loaded but answered another name, because load_companions has
// already kept it.
OutputJob::~OutputJob() {
  if (raster_ != nullptr) cupsRasterClose(raster_);
  for (HMODULE companion : companions_) FreeLibrary(companion);
}

// Stops at the first companion that fails. Answers an empty string when all three load and answer
// their own file names.
std::string OutputJob::load_companions(const Module_Record& modules) {
  const char* paths[] = {modules.first_companion, modules.second_companion,
                         modules.color_modules[0]};
  for (const char* path : paths) {
    HMODULE companion = LoadLibraryA(path);
    if (companion == nullptr) return std::string("the companion ") + path + " does not load";
    companions_.push_back(companion);
    const auto name =
        reinterpret_cast<CompanionNameFunction>(GetProcAddress(companion, "CompanionName"));
    if (name == nullptr || !SameFileName(name(), FileNameOf(path))) {
      return std::string("the companion ") + path + " is another module";
    }
  }
  return {};
}

// Answers -1 from the first refusal on. A count of 3 << 30 goes out in three pieces of 1 << 30.
ssize_t OutputJob::Write(void* context, unsigned char* bytes, std::size_t count) {
  auto* job = static_cast<OutputJob*>(context);
  if (job->output_refused_) return -1;
  // The callback takes an int count: hand over large blocks in pieces.
  std::size_t done = 0;
  while (done < count) {
    const int piece = static_cast<int>(std::min<std::size_t>(count - done, 1 << 30));
    // The callback answers 1 for bytes taken.
    if (job->output_(job->handle_, bytes + done, piece) != 1) {
      job->output_refused_ = true;
      return -1;
    }
    done += static_cast<std::size_t>(piece);
  }
  return static_cast<ssize_t>(count);
}

int OutputJob::failure(int otherwise) const {
  return output_refused_ ? kModuleResultSpooler : otherwise;
}

int OutputJob::open() {
  raster_ = cupsRasterOpenIO(Write, this, CUPS_RASTER_WRITE_PWG);
  return raster_ != nullptr ? kModuleResultOk : failure(kModuleResultUnknownCause);
}

int OutputJob::begin_page() {
  cups_page_header2_t header;
  std::memset(&header, 0, sizeof header);
  header.HWResolution[0] = static_cast<unsigned>(resolution_x_);
  header.HWResolution[1] = static_cast<unsigned>(resolution_y_);
  header.PageSize[0] = PointsOf(width_, resolution_x_);
  header.PageSize[1] = PointsOf(height_, resolution_y_);
  header.NumCopies = 1;
  header.cupsWidth = static_cast<unsigned>(width_);
  header.cupsHeight = static_cast<unsigned>(height_);
  header.cupsBitsPerColor = 8;
  header.cupsColorOrder = CUPS_ORDER_CHUNKED;
  if (grey_) {
    header.cupsBitsPerPixel = 8;
    header.cupsColorSpace = CUPS_CSPACE_SW;
    header.cupsNumColors = 1;
  } else {
    header.cupsBitsPerPixel = 24;
    header.cupsColorSpace = CUPS_CSPACE_SRGB;
    header.cupsNumColors = 3;
  }
  // A page 14 dots wide takes 14 bytes a line in grey and 42 in colour.
  header.cupsBytesPerLine = header.cupsWidth * header.cupsBitsPerPixel / 8;
  pwgFormatSizeName(header.cupsPageSizeName, sizeof header.cupsPageSizeName, "custom", nullptr,
                    HundredthsOfMm(width_, resolution_x_), HundredthsOfMm(height_, resolution_y_),
                    "mm");
  line_.assign(header.cupsBytesPerLine, kWhite);
  if (!cupsRasterWriteHeader2(raster_, &header)) return failure(kModuleResultUnknownCause);
  page_open_ = true;
  next_row_ = 0;
  return kModuleResultOk;
}

int OutputJob::write_line() {
  return cupsRasterWritePixels(raster_, line_.data(), static_cast<unsigned>(line_.size())) != 0
             ? kModuleResultOk
             : failure(kModuleResultUnknownCause);
}

int OutputJob::write_band(const unsigned char* pixels, int width, int rows) {
  // Columns past the page width are dropped, and a narrower band is padded white.
  const int used = std::min(width, width_);
  for (int row = 0; row < rows; ++row, ++next_row_) {
    // Rows past the page height still advance next_row_ but are not written.
    if (next_row_ >= height_) continue;
    const unsigned char* in =
        pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 4;
    unsigned char* out = line_.data();
    if (grey_) {
      for (int x = 0; x < used; ++x, in += 4) {
        // Weights the channels 30/59/11, so (255, 0, 0) becomes 76.
        out[x] = static_cast<unsigned char>((in[0] * 30 + in[1] * 59 + in[2] * 11) / 100);
      }
      std::fill(out + used, out + width_, kWhite);
    } else {
      for (int x = 0; x < used; ++x, in += 4, out += 3) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
      }
      std::fill(out, line_.data() + line_.size(), kWhite);
    }
    if (const int result = write_line(); result != kModuleResultOk) return result;
  }
  return kModuleResultOk;
}

int OutputJob::end_page() {
  // The page closes even if a padding row fails to write.
  page_open_ = false;
  // With a height of 14 and 10 rows written, four white rows follow.
  if (next_row_ >= height_) return kModuleResultOk;
  std::fill(line_.begin(), line_.end(), kWhite);
  for (; next_row_ < height_; ++next_row_) {
    if (const int result = write_line(); result != kModuleResultOk) return result;
  }
  return kModuleResultOk;
}

}  // namespace printer_output
