// A printer stream of several PWG Raster jobs one after another, as a plot
// of several pages (one job a page) or copies to a port leave it: each job
// is a stream of its own, opened by the sync word "RaS2".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plothost/pwg_page_header.h"

namespace plothost {

// One job: its bytes from its sync word on, and the header of each page.
struct PwgJob {
  std::string_view bytes;
  std::vector<PwgPageHeader> pages;
};

// The jobs of `stream` in order, each from its sync word to the next one's.
// Every page header is checked (CheckPwgPageHeader) and its rows walked to
// the next header, so that nothing is read from a page that the bytes do
// not hold. False, with `error` set, when the stream is not whole PWG
// Raster jobs of such pages: `jobs` then holds the whole pages before the
// damage (its job cut after the last of them), and `error` names the page
// ("page N: ...", pages counted over all jobs from 1).
bool SplitPwgJobs(std::string_view stream, std::vector<PwgJob>& jobs, std::string& error);

}  // namespace plothost
