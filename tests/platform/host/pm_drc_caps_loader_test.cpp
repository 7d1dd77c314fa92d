// The host's capabilities loader reading a DRC file: what it fills, and the
// values it refuses with the file, line and fault.
#include "platform/host/capsloader/pm_drc_caps_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/host/language/host_language.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "tests/support/host_definition.h"
#include "tests/support/scratch_folder.h"

namespace {

const char kDrc[] = R"(media {
  default_size = A4
  sources {
    P0 = Roll Paper
    P4 = Paper Tray
  }
  sizes {
    A4 {
      source = P0
      size = 210, 297
      units = mm
      printable = 3, 207, 3, 294
    }
  }
}
resolutions {
  "360 dpi" {
    dpi = 360, 360
    color_system = 0
    color_value = -256
  }
}
io {
  features = 5:3, 5 : 7,-1:0x10
}
)";

// A plug-in path in a scratch folder, with the DRC file in its "en" folder.
class DrcLoad : public testing::Test {
 protected:
  // The definition names p.hpi in the scratch folder, and the loader reads p.DRC from the folder
  // of the language set here.
  void SetUp() override {
    scratch_.MakeFolder("en");
    SetLanguage(u"en");
    definition_ = testing_support::MakeHostDefinition(
        handler_, HT_String(winpath::FromUnix((scratch_ / "p.hpi").string())));
  }

  // Loads `text` as the DRC file; the reason when it is refused, else "".
  std::string Load(const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the loader opens it.
    std::ofstream(scratch_ / "en/p.DRC") << text;
    const int reports = handler_->report_count();
    PM_DRC_Caps_Loader loader(handler_);
    const bool loaded = loader.Load(definition_, HT_Caps_Loader::REPLACE_ALL);
    // A refusal adds exactly one report to the handler, and a successful load adds none.
    EXPECT_EQ(handler_->report_count(), reports + (loaded ? 0 : 1));
    if (loaded) return "";
    const std::string what = Utf8FromUtf16(handler_->last_report()->what().str());
    const std::string file = Utf8FromUtf16(winpath::FromUnix((scratch_ / "en/p.DRC").string()));
    // The leading Windows path of the DRC file is stripped, so cases compare only ":line: fault".
    // If the path is not at the front, the whole text is returned and the mismatch shows in full.
    return what.rfind(file, 0) == 0 ? what.substr(file.size()) : what;
  }

  HT_Plotter_Capabilities& Caps() { return *definition_->get_plotter_capabilities(); }

  testing_support::ScratchFolder scratch_;
  // One handler is shared by the definition and every loader, so its report count grows across
  // loads.
  HT_Smart_Pointer<HT_Error_Handler> handler_{new HT_Error_Handler()};
  HT_Smart_Pointer<HT_Plotter_Definition> definition_;
};

TEST_F(DrcLoad, FillsTheCapabilities) {
  ASSERT_EQ(Load(kDrc), "");
  const auto media = Caps().get_media_capabilities();
  EXPECT_EQ(media->get_media_sizes()->get_default()->get_height(), 297);
  EXPECT_EQ(media->find_media(u"A4")->get_source_name().str(), u"P0");
  EXPECT_EQ(media->find_source(u"P4")->get_display_name().str(), u"Paper Tray");
  const auto entry = Caps().get_res_color_mem_capabilities()->get_entry(0);
  EXPECT_EQ(entry->get_color_value(), -256);
  // 0x10 is read as 16, and blanks around ':' are accepted.
  EXPECT_EQ(Caps().get_io_capabilities()->features(), (HT_Feature_List{{5, 3}, {5, 7}, {-1, 16}}));
}

std::string Replaced(const std::string& from, const std::string& to) {
  std::string text = kDrc;
  const std::size_t at = text.find(from);
  // Throws when the text to replace is not in kDrc, so that a mistyped case cannot silently load
  // the unchanged sample.
  if (at == std::string::npos) throw std::logic_error("no " + from);
  return text.replace(at, from.size(), to);
}

TEST_F(DrcLoad, RefusesValuesOutOfTheirRangeWithFileLineAndKey) {
  struct Case {
    std::string from, to, refusal;
  };
  // "5:3 5:7" has no comma, so "3 5:7" is taken as one number and refused. A trailing comma gets
  // the format message instead. 256.0 and "0x" are not whole numbers, and 2147483648 is one above
  // the int range.
  const Case cases[] = {
      {"size = 210, 297", "size = 0, 297", ":10: size must be above 0 in 'A4'"},
      {"size = 210, 297", "size = 210, -1", ":10: size must be above 0 in 'A4'"},
      {"size = 210, 297", "size = 210, 1e39", ":10: bad number in size = 210, 1e39"},
      {"size = 210, 297", "size = nan, 297", ":10: bad number in size = nan, 297"},
      {"dpi = 360, 360", "dpi = 360, 0", ":18: dpi must be above 0 in '360 dpi'"},
      {"dpi = 360, 360", "dpi = -720, 360", ":18: dpi must be above 0 in '360 dpi'"},
      {"default_size = A4", "default_size = A5", ":2: default_size names no listed size: 'A5'"},
      {"color_value = -256", "color_value = 2147483648",
       ":20: color_value must be a whole number from -2147483648 to 2147483647: 2147483648"},
      {"color_value = -256", "color_value = 256.0",
       ":20: color_value must be a whole number from -2147483648 to 2147483647: 256.0"},
      {"color_system = 0", "color_system = 0x",
       ":19: color_system must be a whole number from -2147483648 to 2147483647: 0x"},
      {"features = 5:3, 5 : 7,-1:0x10", "features = 99999999999:1",
       ":24: a group or feature in features must be a whole number from -2147483648 to "
       "2147483647: 99999999999"},
      {"features = 5:3, 5 : 7,-1:0x10", "features = 5:3,", ":24: features must read like 5:3, 5:7"},
      {"features = 5:3, 5 : 7,-1:0x10", "features = 5:3 5:7",
       ":24: a group or feature in features must be a whole number from -2147483648 to "
       "2147483647: 3 5:7"},
      {"features = 5:3, 5 : 7,-1:0x10", "features = a:b",
       ":24: a group or feature in features must be a whole number from -2147483648 to "
       "2147483647: a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    EXPECT_EQ(Load(Replaced(c.from, c.to)), c.refusal);
  }
}

}  // namespace
