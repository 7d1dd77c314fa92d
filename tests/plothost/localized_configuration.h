// Saved plot configurations for the deliverables of every language: each
// build's DRC file names the media and the resolution and colour entries in
// its language, in the same order in every build.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plothost_testing {

// The twenty deliverables.
inline constexpr const char* kDeliverableNames[] = {
    "talvo_kq7d_en15_32_12", "talvo_kq7d_fr15_32_12", "talvo_kq7d_tc15_32_12",
    "talvo_kq7d_en13_32_11", "talvo_kq7d_en14_32_11", "talvo_kq7d_ge13_32_11",
    "talvo_kq7d_it14_32_11", "talvo_kq7d_sp13_32_11", "talvo_kq7d_sp14_32_11",
    "talvo_kq7d_tc13_32_11", "talvo_kq7d_en11_32_10", "talvo_kq7d_en_32_10",
    "talvo_kq7d_fr11_32_10", "talvo_kq7d_ge_32_10",   "talvo_kq7d_it11_32_10",
    "talvo_kq7d_it_32_10",   "talvo_kq7d_sc_32_10",   "talvo_kq7d_sp_32_10",
    "talvo_kq7d_tc11_32_10", "talvo_kq7d_tc_32_10",
};

// Where the build put a file of `deliverable` that lies in its language
// folder (beside the plug-in for interface 10): "Res.dll" or ".DRC".
std::string LanguageFolderFile(const std::string& deliverable, const std::string& suffix);

struct DrcNames {
  std::vector<std::string> media;        // in file order
  std::vector<std::string> resolutions;  // in file order
};

// The names of the DRC file the build wrote for `deliverable`.
DrcNames DrcNamesOf(const std::string& deliverable);

// A copy of examples/`example` for `deliverable`, in `folder`: the
// example's media and resolution entry as that deliverable's DRC file names
// them; `resolution`, when not empty, names the English entry to take instead
// of the example's.
std::string LocalizedExample(const std::filesystem::path& folder, const std::string& example,
                             const std::string& deliverable, const std::string& resolution = {});

}  // namespace plothost_testing
