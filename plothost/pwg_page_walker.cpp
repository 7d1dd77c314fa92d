/*
 * Walks a PWG Raster stream page by page without decoding pixels. Next steps over sync words, then
 * reads and checks a page header, and SkipRows follows each row's run codes only to find where the
 * page ends. Every read goes through Peek, which keeps one window of the file in buffer_ and
 * refills it when a request falls outside it. at_ is the single cursor and only moves past bytes
 * already checked; a failed read leaves read_error_ set, so messages can tell a broken read from a
 * short file.
 */
#include "plothost/pwg_page_walker.h"

#include <algorithm>

namespace plothost {
namespace {

// Each job opens with these four bytes; Next takes a run of them as one job start.
constexpr std::string_view kSync = "RaS2";
// A run byte of 128 ends the row: the rest is white.
constexpr unsigned char kRowEnd = 128;
constexpr const char* kNotWhole = "cannot be read whole: ";
// Read at once while rows are walked.
constexpr std::size_t kChunkBytes = 64 << 10;

}  // namespace

// The window is refilled from at_ whenever the requested range is not wholly inside it, at least
// kChunkBytes long but never past the file's end; with the window at [0, 65536), Peek(1796) at
// 64000 reloads from 64000.
std::string_view PwgPageWalker::Peek(std::size_t count) {
  const std::uint64_t left = stream_.size() - at_;
  count = static_cast<std::size_t>(std::min<std::uint64_t>(count, left));
  if (at_ < buffer_at_ || at_ + count > buffer_at_ + buffer_.size()) {
    buffer_at_ = at_;
    buffer_.resize(
        static_cast<std::size_t>(std::min<std::uint64_t>(std::max(count, kChunkBytes), left)));
    if (!stream_.ReadAt(at_, buffer_.data(), buffer_.size(), read_error_)) {
      buffer_.clear();
      return {};
    }
  }
  return std::string_view(buffer_.data(), buffer_.size())
      .substr(static_cast<std::size_t>(at_ - buffer_at_), count);
}

// Each row a repeat count, then runs of one repeated unit or of literal
// units until the row is full.
bool PwgPageWalker::SkipRows(const PwgPageHeader& header, std::string& why) {
  // Next calls this only after CheckPwgPageHeader has passed and the header has been consumed.
  const std::uint64_t unit_bytes = PwgRunUnitBytes(header);
  const std::uint64_t row_units = header.bytes_per_line / unit_bytes;
  for (std::uint64_t rows = 0; rows < header.height;) {
    std::string_view byte = Peek(1);
    if (byte.empty()) {
      why = "ends early, at row " + std::to_string(rows);
      return false;
    }
    ++at_;
    // The row's first byte repeats it byte+1 times: 0 is one row, 255 is 256.
    rows += static_cast<unsigned char>(byte[0]) + 1u;
    for (std::uint64_t filled = 0; filled < row_units;) {
      byte = Peek(1);
      if (byte.empty()) {
        why = "ends early, in a row";
        return false;
      }
      ++at_;
      const auto run = static_cast<unsigned char>(byte[0]);
      std::uint64_t units = 0;
      std::uint64_t bytes = 0;
      // Below 128, one stored unit repeats run+1 times (0: one, 127: 128); above it, 257-run
      // literal units follow (255: two, 129: 128).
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
        why = "has a row longer than the page";
        return false;
      }
      // Literal bytes are skipped without being read, so only their presence is checked; at_ never
      // passes size().
      if (bytes > stream_.size() - at_) {
        why = "ends early, in a row";
        return false;
      }
      at_ += bytes;
    }
  }
  return true;
}

bool PwgPageWalker::Next(PwgPage& page, std::string& error) {
  error.clear();
  if (at_ == 0 && Peek(kSync.size()) != kSync) {
    error = read_error_.empty() ? "not a raster stream" : read_error_;
    return false;
  }
  // Whatever follows a page that is not a sync word is the next page.
  bool starts_job = false;
  // Consecutive sync words are all consumed; job_start_ keeps the offset of the last one, directly
  // before this page.
  while (Peek(kSync.size()) == kSync) {
    job_start_ = at_;
    at_ += kSync.size();
    starts_job = true;
  }
  // Sync words with nothing after them end the walk with error left empty, like the end of the
  // file.
  if (at_ == stream_.size()) return false;

  const std::string name = "page " + std::to_string(++number_);
  const std::string_view bytes = Peek(kPwgPageHeaderBytes);
  // A non-empty read_error_ means the read failed rather than the file being short, and its cause
  // then becomes the message.
  if (bytes.size() < kPwgPageHeaderBytes) {
    error = read_error_.empty() ? kNotWhole + name + " ends early, in its header"
                                : name + ": " + read_error_;
    return false;
  }
  page.header = ReadPwgPageHeader(bytes);
  if (const std::string why = CheckPwgPageHeader(page.header); !why.empty()) {
    error = name + ": " + why;
    return false;
  }
  at_ += kPwgPageHeaderBytes;
  std::string why;
  if (!SkipRows(page.header, why)) {
    error = read_error_.empty() ? kNotWhole + name + " " + why : name + ": " + read_error_;
    return false;
  }
  page.number = number_;
  page.starts_job = starts_job;
  page.job_start = job_start_;
  page.end = at_;
  return true;
}

}  // namespace plothost
