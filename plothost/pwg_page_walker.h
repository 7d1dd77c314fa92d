// The pages of a printer stream of several PWG Raster jobs one after
// another, as a plot of several pages (one job a page) or copies to a port
// leave it: each job opened by the sync word "RaS2". The pages are found one
// at a time: each header is checked before its rows are walked, and a
// refused one ends the walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plothost/pwg_page_header.h"
#include "plothost/regular_file.h"

namespace plothost {

// A page whose header passed CheckPwgPageHeader and whose rows the bytes
// hold whole.
struct PwgPage {
  PwgPageHeader header;
  int number = 0;               // over all jobs, from 1
  bool starts_job = false;      // the first page after a sync word
  std::uint64_t job_start = 0;  // offset of that sync word
  std::uint64_t end = 0;        // offset just past its rows
};

class PwgPageWalker {
 public:
  explicit PwgPageWalker(const RegularFileReader& stream) : stream_(stream) {}

  // Finds the next page: reads its header and checks it, then walks its
  // rows to the next header. False at the end of the
  // stream with `error` empty, or with `error` set when the bytes from here
  // on are not a whole page of such a header ("page N: ...", or "cannot be
  // read whole: page N ...") or cannot be read ("page N: <cause>"); then
  // the walk is over.
  bool Next(PwgPage& page, std::string& error);

 private:
  // The bytes from at_ on, `count` of them or as many as the stream holds;
  // empty, with read_error_ set, when they cannot be read.
  std::string_view Peek(std::size_t count);
  bool SkipRows(const PwgPageHeader& header, std::string& why);

  const RegularFileReader& stream_;
  std::uint64_t at_ = 0;
  std::uint64_t job_start_ = 0;
  int number_ = 0;
  // The bytes read last, from offset buffer_at_ on.
  std::vector<char> buffer_;
  std::uint64_t buffer_at_ = 0;
  std::string read_error_;
};

}  // namespace plothost
