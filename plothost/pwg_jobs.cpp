#include "plothost/pwg_jobs.h"

#include <cstddef>
#include <cstdint>

namespace plothost {
namespace {

constexpr std::string_view kSync = "RaS2";
// A run byte of 128 ends the row: the rest is white.
constexpr unsigned char kRowEnd = 128;
constexpr const char* kNotWhole = "cannot be read whole: ";

// Moves `at` past one page's compressed rows: each row a repeat count, then
// runs of one repeated unit or of literal units until the row is full.
bool SkipRows(std::string_view stream, std::size_t& at, const PwgPageHeader& header,
              std::string& error) {
  const std::uint64_t unit_bytes = PwgRunUnitBytes(header);
  const std::uint64_t row_units = header.bytes_per_line / unit_bytes;
  for (std::uint64_t rows = 0; rows < header.height;) {
    if (at >= stream.size()) {
      error = "ends early, at row " + std::to_string(rows);
      return false;
    }
    rows += static_cast<unsigned char>(stream[at++]) + 1u;
    for (std::uint64_t filled = 0; filled < row_units;) {
      if (at >= stream.size()) {
        error = "ends early, in a row";
        return false;
      }
      const auto run = static_cast<unsigned char>(stream[at++]);
      std::uint64_t units = 0;
      std::uint64_t bytes = 0;
      if (run == kRowEnd) {
        units = row_units - filled;
      } else if (run < kRowEnd) {
        units = run + 1u;
        bytes = unit_bytes;
      } else {
        units = 257u - run;
        bytes = units * unit_bytes;
      }
      filled += units;
      if (filled > row_units) {
        error = "has a row longer than the page";
        return false;
      }
      if (bytes > stream.size() - at) {
        error = "ends early, in a row";
        return false;
      }
      at += bytes;
    }
  }
  return true;
}

}  // namespace

bool SplitPwgJobs(std::string_view stream, std::vector<PwgJob>& jobs, std::string& error) {
  jobs.clear();
  if (!stream.starts_with(kSync)) {
    error = "not a raster stream";
    return false;
  }
  // Whatever follows a page that is not a sync word is the next page.
  int number = 0;  // of the page, over all jobs
  std::size_t at = 0;
  while (at < stream.size()) {
    PwgJob& job = jobs.emplace_back();
    const std::size_t start = at;
    at += kSync.size();
    job.bytes = stream.substr(start, at - start);
    while (at < stream.size() && stream.substr(at, kSync.size()) != kSync) {
      const std::string page = "page " + std::to_string(++number);
      if (stream.size() - at < kPwgPageHeaderBytes) {
        error = kNotWhole + page + " ends early, in its header";
        return false;
      }
      const PwgPageHeader header = ReadPwgPageHeader(stream.substr(at));
      if (const std::string why = CheckPwgPageHeader(header); !why.empty()) {
        error = page + ": " + why;
        return false;
      }
      at += kPwgPageHeaderBytes;
      std::string why;
      if (!SkipRows(stream, at, header, why)) {
        error = kNotWhole + page + " " + why;
        return false;
      }
      job.pages.push_back(header);
      job.bytes = stream.substr(start, at - start);
    }
  }
  return true;
}

}  // namespace plothost
