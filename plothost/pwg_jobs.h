// A printer stream of several PWG Raster jobs one after another, as a plot
// of several pages (one job a page) or copies to a port leave it: each job
// is a stream of its own, opened by the sync word "RaS2".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plothost {

// The jobs of `stream` in order, each from its sync word to the next one's.
// False, with `error` set, when the stream does not consist of whole PWG
// Raster jobs (only their page framing is read here: the headers' sizes and
// each row's run lengths).
bool SplitPwgJobs(std::string_view stream, std::vector<std::string_view>& jobs, std::string& error);

}  // namespace plothost
