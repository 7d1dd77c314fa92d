// A scratch folder for the working copy of the advanced definitions, the
// process-wide state reset around each test, and texts of the definitions
// file built from chosen values in chosen layouts.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/definitions_state.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/win_files.h"
#include "platform/windows/win_system.h"
#include "platform/windows/win_text.h"
#include "tests/platform/windows/test_support.h"
#include "tests/support/scratch_folder.h"

namespace testing_support {

// Ten values in block order.
using PaperValues = std::array<int, 10>;
// The values of a paper (1 to 21) in a section (0: 360 dpi, 1: 720 dpi).
using ValuesOf = std::function<PaperValues(int paper, int section)>;

inline const char* const kValueTags[10] = {"gamma",      "bothway", "inkdensity", "delaytime",
                                           "feedoffset", "vacuum",  "adjustmode", "paperthick",
                                           "gap",        "roller"};

inline std::string BlockText(const PaperValues& values) {
  std::string text;
  for (int i = 0; i < 10; ++i) {
    text += std::string("<") + kValueTags[i] + ">" + std::to_string(values[i]) + "</" +
            kValueTags[i] + ">";
  }
  return text;
}

// The factory values: paper thickness 2 for papers 6, 7, 14 and 15, 3 for 17
// to 21, else 1; gamma and bidirectional printing on; everything else 0.
inline PaperValues DefaultValues(int paper, int /*section*/) {
  const int thick = (paper == 6 || paper == 7 || paper == 14 || paper == 15) ? 2
                    : paper >= 17                                            ? 3
                                                                             : 1;
  return {1, 1, 0, 0, 0, 0, 0, thick, 0, 0};
}

// Values that differ per paper and section, negative ones among them.
inline PaperValues MixedValues(int paper, int section) {
  return {paper % 3,       (paper + section) % 2,
          -50 + 3 * paper, 10 * section + paper,
          -70 + 5 * paper, paper % 5,
          paper % 4,       1 + paper % 15,
          (paper + 1) % 5, section + 2};
}

// How a text departs from the canonical layout.
struct Layout {
  bool sections_swapped = false;
  bool sections_outside_root = false;
  std::string line_end = "\n";
  std::string indent = "  ";
  std::string between = "";  // text put before every paper element
};

inline std::string DefinitionsText(const ValuesOf& values, const Layout& layout = {}) {
  const std::string& nl = layout.line_end;
  const std::string in = layout.indent;
  std::string sections[2];
  for (int section = 0; section < 2; ++section) {
    std::string& s = sections[section];
    const std::string tag = section == 0 ? "dpi360" : "dpi720";
    s += in + "<" + tag + ">" + nl;
    for (int paper = 1; paper <= 21; ++paper) {
      char name[16];
      std::snprintf(name, sizeof name, "paper%02d", paper);
      s += layout.between + in + in + "<" + name + ">" + nl;
      s += in + in + in + BlockText(values(paper, section)) + nl;
      s += in + in + "</" + name + ">" + nl;
    }
    s += in + "</" + tag + ">" + nl;
  }
  const std::string body =
      layout.sections_swapped ? sections[1] + sections[0] : sections[0] + sections[1];
  if (layout.sections_outside_root) return "<talvo>" + nl + "</talvo>" + nl + body;
  return "<talvo>" + nl + body + "</talvo>" + nl;
}

inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos)
    ADD_FAILURE() << "no " << from << " in the text";
  else
    text.replace(at, from.size(), to);
  return text;
}

// The process-wide state of the advanced definitions as the plug-in starts.
inline void ResetDefinitionsState() {
  std::memset(g_definitions_path, 0, sizeof g_definitions_path);
  std::memset(g_definitions_folder, 0, sizeof g_definitions_folder);
  std::memset(g_definitions_problem, 0, sizeof g_definitions_problem);
  std::memset(g_definitions_text, 0, sizeof g_definitions_text);
  std::memset(g_paper_blocks, 0, sizeof g_paper_blocks);
  g_definitions_valid = 0;
  g_paper_config = {};
  g_slot_number = 0;
  g_definitions_committed = 0;
  g_definitions_unread = 0;
  std::memset(g_paper_values_read, 0, sizeof g_paper_values_read);
  g_paper_values_read_valid = 0;
}

// Another program's hold on the lock of the file at `path`, until released.
class HeldLock {
 public:
  explicit HeldLock(const std::string& path)
      : fd_(::open((path + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
  }
  ~HeldLock() { Release(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

class DefinitionsTest : public ::testing::Test {
 protected:
  explicit DefinitionsTest(const std::string& parent = "/tmp") : folder(parent) {}

  void SetUp() override {
    ResetDefinitionsState();
    ASSERT_EQ(wcscpy_s(g_definitions_path, kDefinitionsPathSize,
                       winpath::FromUnix(WorkingCopy()).c_str()),
              0);
  }
  void TearDown() override {
    winfiles::FailFileCall(0);
    winsystem::OnSleep({});
    ResetDefinitionsState();
  }

  // Where the tests keep the working copy.
  std::string WorkingCopy() const { return folder / "talvo7d.px_"; }

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  testing_support::ScratchFolder folder;
};

}  // namespace testing_support
