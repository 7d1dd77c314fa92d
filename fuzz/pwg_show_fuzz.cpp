// The PWG reader of `plothost show` on any bytes: the jobs are split and
// every page checked before libcups reads it; the pages are listed and, when
// small, written as PNG. What the split keeps keeps the limits, and a stream
// is shown only when the split found it whole.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "plothost/pwg_jobs.h"
#include "plothost/pwg_page_header.h"
#include "plothost/pwg_pages.h"
#include "tests/support/scratch_folder.h"

namespace {

// Reading every row through libcups, and writing PNG, take time by the
// pixel: pages are listed up to this many bytes of pixels in all, and
// written as PNG up to the second.
constexpr std::uint64_t kListedBytes = 16u << 20;
constexpr std::uint64_t kPngBytes = 256u << 10;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The PNG images go there, removed at the end.
  static const testing_support::ScratchFolder png_folder(std::filesystem::temp_directory_path());
  const std::string_view stream(reinterpret_cast<const char*>(data), size);
  std::vector<plothost::PwgJob> jobs;
  std::string error;
  const bool whole = plothost::SplitPwgJobs(stream, jobs, error);
  if (whole != error.empty()) __builtin_trap();

  // The jobs follow one another from the stream's start, each holding
  // pages within the limits.
  std::size_t at = 0;
  std::uint64_t pixel_bytes = 0;
  for (const plothost::PwgJob& job : jobs) {
    if (job.bytes.data() != stream.data() + at || !job.bytes.starts_with("RaS2")) __builtin_trap();
    at += job.bytes.size();
    for (const plothost::PwgPageHeader& page : job.pages) {
      if (!plothost::CheckPwgPageHeader(page).empty()) __builtin_trap();
      pixel_bytes += std::uint64_t{page.bytes_per_line} * page.height;
    }
  }
  if (at > stream.size() || (whole && at != stream.size())) __builtin_trap();

  if (pixel_bytes > kListedBytes) return 0;
  std::string listing;
  const bool shown = plothost::ShowPwgStream(stream, "stream", "", listing, error);
  if (shown && !whole) __builtin_trap();
  if (pixel_bytes > kPngBytes) return 0;
  std::string png_listing;
  std::string png_error;
  const bool written = plothost::ShowPwgStream(stream, "stream", (png_folder / "page").string(),
                                               png_listing, png_error);
  if (written != shown) __builtin_trap();
  return 0;
}
