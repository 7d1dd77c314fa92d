/*
 * Makes copies of the example configurations that any deliverable can read. DrcNamesOf loads the
 * deliverable's built DRC file and lists, in file order, the child node names under media\sizes
 * and under resolutions. LocalizedExample finds the example's English names in the lists of
 * talvo_kq7d_en15_32_12 and writes in their place the names at the same positions in the
 * deliverable's lists. A failed load or lookup is reported as a test failure, and the copy is
 * still written.
 */
#include "tests/plothost/localized_configuration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/host/configfile/pm_object.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "tests/support/read_file_text.h"

namespace plothost_testing {
namespace {

// Only entries of type PM_NODE count, in their order in the node; a null node gives an empty list,
// and any later Rename lookup then fails.
std::vector<std::string> NodeNames(const PM_Node* node) {
  std::vector<std::string> names;
  if (node == nullptr) return names;
  for (const PM_Node::Entry& entry : node->entries) {
    if (entry.type == PM_NODE) names.push_back(Utf8FromUtf16(entry.name));
  }
  return names;
}

// "name: value" lines of a configuration with `key` in `from` replaced by the
// entry at the same place in `to`.
void Rename(std::string& text, const std::string& key, const std::string& wanted,
            const std::vector<std::string>& from, const std::vector<std::string>& to) {
  const std::string prefix = "  " + key + " = ";
  const std::size_t at = text.find(prefix);
  ASSERT_NE(at, std::string::npos) << key;
  const std::size_t start = at + prefix.size();
  const std::size_t end = text.find('\n', start);
  // With no `wanted` name, the line's current value is looked up, so the example's own English
  // entry is the one translated.
  const std::string name = wanted.empty() ? text.substr(start, end - start) : wanted;
  const auto found = std::find(from.begin(), from.end(), name);
  ASSERT_NE(found, from.end()) << name;
  ASSERT_EQ(from.size(), to.size());
  // The position carries the translation: an English name at index 3 of `from` becomes `to[3]`.
  text.replace(start, end - start, to[found - from.begin()]);
}

}  // namespace

std::string LanguageFolderFile(const std::string& deliverable, const std::string& suffix) {
  // Only interface-10 deliverables keep these files beside the plug-in; the others use a folder
  // named by characters 11 and 12. So "talvo_kq7d_fr15_32_12" with ".DRC" gives
  // "fr/talvo_kq7d_fr15_32_12.DRC", and "talvo_kq7d_ge_32_10" with "Res.dll" gives
  // "talvo_kq7d_ge_32_10Res.dll".
  const bool language_folder = deliverable.find("_32_10") == std::string::npos;
  return (language_folder ? deliverable.substr(11, 2) + "/" : std::string()) + deliverable + suffix;
}

DrcNames DrcNamesOf(const std::string& deliverable) {
  const std::string path = TALVO_BUILD_DIR "/bin/drv/" + LanguageFolderFile(deliverable, ".DRC");
  PM_Object file;
  try {
    file.load(winpath::FromUnix(path).c_str(), PM_FILE_CAPABILITIES, u"\\");
  } catch (HT_Exception* error) {
    ADD_FAILURE() << Utf8FromUtf16(error->what().str());
    // The exception arrives as a pointer the catcher owns; it is deleted once its text is
    // reported, and empty lists are returned.
    delete error;
    return {};
  }
  return {NodeNames(file.find_node(u"media\\sizes")), NodeNames(file.find_node(u"resolutions"))};
}

std::string LocalizedExample(const std::filesystem::path& folder, const std::string& example,
                             const std::string& deliverable, const std::string& resolution) {
  std::string text = testing_support::ReadFileText(TALVO_SOURCE_DIR "/examples/" + example);
  const DrcNames english = DrcNamesOf("talvo_kq7d_en15_32_12");
  const DrcNames names = DrcNamesOf(deliverable);
  Rename(text, "media", "", english.media, names.media);
  Rename(text, "resolution", resolution, english.resolutions, names.resolutions);
  // The name keeps deliverables and resolutions apart: "talvo_kq7d_ge_32_10" with "720 dpi,
  // Monochrome" and "roll-paper.cfg" gives "talvo_kq7d_ge_32_10-720-roll-paper.cfg".
  const std::string copy =
      (folder /
       (deliverable + "-" + (resolution.empty() ? "" : resolution.substr(0, 3) + "-") + example))
          .string();
  std::ofstream(copy) << text;
  return copy;
}

}  // namespace plothost_testing
