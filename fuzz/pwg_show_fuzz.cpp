// The PWG reader of `plothost show` on any bytes: the pages are walked one
// by one, each checked before libcups reads it; they are listed and, when
// small, written as PNG. Every page walked keeps the limits, and a stream
// is shown only when the walk found it whole.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "plothost/pwg_page_header.h"
#include "plothost/pwg_page_walker.h"
#include "plothost/pwg_pages.h"
#include "plothost/regular_file.h"
#include "tests/support/scratch_folder.h"

namespace {

// Reading every row through libcups, and writing PNG, take time by the
// pixel: pages are listed up to this many bytes of pixels in all, and
// written as PNG up to the second.
constexpr std::uint64_t kListedBytes = 16u << 20;
constexpr std::uint64_t kPngBytes = 256u << 10;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The stream and the PNG images go there, removed at the end.
  static const testing_support::ScratchFolder folder(std::filesystem::temp_directory_path());
  const std::string path = (folder / "stream.pwg").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  plothost::RegularFileReader stream;
  std::string error;
  if (!stream.Open(path, 4096, error) || stream.size() != size) __builtin_trap();

  // The pages follow one another from the stream's start, each within the
  // limits, numbered in turn, a job starting at a sync word; a whole stream
  // holds nothing after the last page but sync words.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  plothost::PwgPageWalker walker(stream);
  plothost::PwgPage page;
  std::uint64_t end = 0;
  std::uint64_t pixel_bytes = 0;
  int pages = 0;
  while (walker.Next(page, error)) {
    if (page.number != ++pages || page.end <= end || page.end > size ||
        page.starts_job != (page.job_start >= end) ||
        page.job_start + 4 + plothost::kPwgPageHeaderBytes > page.end ||
        bytes.substr(page.job_start, 4) != "RaS2") {
      __builtin_trap();
    }
    if (!plothost::CheckPwgPageHeader(page.header).empty()) __builtin_trap();
    end = page.end;
    pixel_bytes += std::uint64_t{page.header.bytes_per_line} * page.header.height;
  }
  const bool whole = error.empty();
  for (std::size_t at = end; whole && at < size; at += 4) {
    if (bytes.substr(at, 4) != "RaS2") __builtin_trap();
  }

  if (pixel_bytes > kListedBytes) return 0;
  std::string listing;
  const bool shown = plothost::ShowPwgPages(path, "", listing, error);
  if (shown && !(whole && pages > 0)) __builtin_trap();
  if (pixel_bytes > kPngBytes) return 0;
  std::string png_listing;
  std::string png_error;
  const bool written =
      plothost::ShowPwgPages(path, (folder / "page").string(), png_listing, png_error);
  if (written != shown) __builtin_trap();
  return 0;
}
