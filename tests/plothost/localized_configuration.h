// Saved plot configurations for the deliverables of every language: each
// build's DRC file names the media and the resolution and colour entries in
// its language, in the same order in every build.
#pragma once

#include <string>
#include <vector>

namespace plothost_testing {

struct DrcNames {
  std::vector<std::string> media;        // in file order
  std::vector<std::string> resolutions;  // in file order
};

// The names of the DRC file the build wrote for `deliverable`.
DrcNames DrcNamesOf(const std::string& deliverable);

// A copy of examples/`example` for `deliverable`, in the scratch folder: the
// example's media and resolution entry as that deliverable's DRC file names
// them; `resolution`, when not empty, names the English entry to take instead
// of the example's.
std::string LocalizedExample(const std::string& example, const std::string& deliverable,
                             const std::string& resolution = {});

}  // namespace plothost_testing
