/*
 * Tests that build HT_RASTER_Plotter_Definition through the DefinitionTest fixture, which has
 * started a plug-in and placed a DRC file and resource module for it; WriteDrc replaces the DRC
 * contents before a build. The checks cover what the constructor reads (family and model from the
 * DPIA_directory node, the plug-in path, locale and maker line), how it refuses bad input, and the
 * helpers it offers afterwards. A build can fail in two ways: by value with the plug-in's own
 * HT_Exception, or by pointer with one the host allocated. RaisedBy folds both into one Raised
 * record. HT_Live_Allocations, compared with the fixture's live_before, shows whether a failed
 * build left anything allocated.
 */
#include "definition/rasterpldef.h"

#include <gmock/gmock.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "definition/rasterplcaps.h"
#include "definition/rasterplcfg.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "platform/windows/utf.h"
#include "tests/definition/definition_fixture.h"

namespace {

using testing_support::DefinitionTest;
using testing_support::kEnglishResourceModule;
using testing_support::kStandInPlugin;
using testing_support::kVersionedStandInPlugin;
using testing_support::WindowsPath;

// HT_String holds UTF-16; converting to UTF-8 lets every check compare against plain narrow
// literals.
std::string Text(const HT_String& text) {
  return Utf8FromUtf16(text.str());
}

// A copy of the exception's fields, so the checks can run after the catch block has ended and the
// pointer form has been deleted.
struct Raised {
  bool from_host;  // the host's own error, not one the plug-in raised
  int id;
  std::string where;
  std::string what;
  // Number of entries in the exception's trace; 0 when no frame added itself while the error
  // passed through.
  std::size_t trace;
};

// Builds a definition and reports what it raised; nothing when it was built.
template <class Build>
std::optional<Raised> RaisedBy(Build build) {
  // The reference catch takes errors thrown by value; the pointer catch takes heap objects, which
  // the unique_ptr deletes once the fields are copied, so the allocation count is not thrown off.
  try {
    build();
  } catch (const HT_Exception& error) {
    return Raised{error.module() == nullptr, error.message_id(), Text(error.where()),
                  Text(error.what()), error.trace().size()};
  } catch (HT_Exception* error) {
    const std::unique_ptr<HT_Exception> owned(error);
    return Raised{error->module() == nullptr, error->message_id(), Text(error->where()),
                  Text(error->what()), error->trace().size()};
  }
  // Reached only when build() returned normally, meaning the definition was built.
  return std::nullopt;
}

TEST_F(DefinitionTest, BuildsFamilyAndModelFromTheDrcFile) {
  const HT_RASTER_Plotter_Definition definition(handler);
  const auto meta = definition.get_meta_capabilities();
  ASSERT_TRUE(meta);
  // The expected driver version depends on the host interface: 10 gives "1.01", any other gives
  // "1.00".
  EXPECT_EQ(Text(meta->get_driver_version()), kHostInterface == 10 ? "1.01" : "1.00");
  EXPECT_EQ(meta->get_driver_path_name().str(), PluginPath());
  EXPECT_EQ(Text(meta->get_maker_line()), " - by TALVO");
  const auto family = meta->get_family();
  const auto model = meta->get_model();
  ASSERT_TRUE(family && model);
  EXPECT_EQ(Text(family->get_descriptor()), "TALVO KQ7D");
  EXPECT_EQ(Text(model->get_descriptor()), "KQ7D 24-inch large-format inkjet printer");
  EXPECT_EQ(Text(family->get_info()), "Large-format inkjet printers of the KQ7D family");
  EXPECT_THAT(Text(model->get_info()), testing::StartsWith("Roll paper"));
  EXPECT_EQ(Text(model->get_locale()), "4B00409,4B0040C");
  EXPECT_TRUE(std::regex_match(Text(model->get_os_version()), std::regex("2,[0-9]+,[0-9]+")));
  EXPECT_EQ(model->get_value(2), 1);
  EXPECT_EQ(model->features(), (HT_Feature_List{{5, 3}, {5, 4}, {5, 7}, {5, 8}}));

  const auto capabilities = definition.get_plotter_capabilities();
  // dynamic_cast checks that the definition hands out the raster capability and configuration
  // types, not just their bases.
  EXPECT_NE(dynamic_cast<HT_RASTER_Plotter_Capabilities*>(capabilities.get()), nullptr);
  EXPECT_NE(
      dynamic_cast<HT_RASTER_Plotter_Configuration*>(definition.get_plotter_configuration().get()),
      nullptr);
  const auto shoebox = definition.get_shoebox();
  ASSERT_TRUE(shoebox && shoebox->get_cad_shoebox());
  EXPECT_EQ(Text(shoebox->get_cad_shoebox()->get_folder()), "c:\\");
  EXPECT_TRUE(definition.get_class_factory());
}

TEST_F(DefinitionTest, PluginPathLongerThanTheFirstBufferIsReadWhole) {
  // The fixture has already started a plug-in; it must be stopped before one can be started at the
  // deeper path.
  Stop();
  const std::string deep = "drv/" + std::string(90, 'p');
  // With interface 10 the resource module and DRC file are looked up beside the plug-in; with
  // later interfaces they are looked up in the "en" folder below it.
  folder.Copy(kEnglishResourceModule,
              (kHostInterface == 10 ? deep + "/" : deep + "/en/") + "pluginRes.dll");
  folder.Copy(testing_support::kDrcFile,
              (kHostInterface == 10 ? deep + "/" : deep + "/en/") + "plugin.DRC");
  ASSERT_TRUE(Start(deep + "/plugin.hpi", kVersionedStandInPlugin));
  const HT_RASTER_Plotter_Definition definition(handler);
  const std::u16string path = definition.get_meta_capabilities()->get_driver_path_name().str();
  // The 90-character folder name pushes the path well past 64 characters, and the path must come
  // back whole, not cut at an early buffer size.
  EXPECT_GT(path.size(), 64u);
  EXPECT_EQ(path, WindowsPath(folder.path() / (deep + "/plugin.hpi")));
}

TEST_F(DefinitionTest, OnlyTheFirstNodeOfTheDirectoryNamesFamilyAndModel) {
  // The descriptor is split at '|' into family then model, as is info; the second node must have
  // no effect, so only "F1" and "m1" are expected.
  WriteDrc(
      "DPIA_directory {\n"
      "  First { \n descriptor = F1|M1\n info = f1|m1\n }\n"
      "  Second {\n descriptor = F2|M2\n info = f2|m2\n }\n"
      "}\n");
  const HT_RASTER_Plotter_Definition definition(handler);
  const auto meta = definition.get_meta_capabilities();
  EXPECT_EQ(Text(meta->get_family()->get_descriptor()), "F1");
  EXPECT_EQ(Text(meta->get_model()->get_info()), "m1");
}

TEST_F(DefinitionTest, DrcFilesThatDoNotNameFamilyAndModelAreRefused) {
  // Only the first case, with no DPIA_directory, fails with 100 in "rasterpldef". The others fail
  // with 103 in initMetaCaps: no node, a value before the node, a missing descriptor or info, or a
  // value that does not split into exactly two parts at '|'.
  const struct {
    const char* drc;
    int id;
    const char* where;
    const char* what;
  } cases[] = {
      {"media {\n}\n", 100, "rasterpldef", "pIter"},
      {"DPIA_directory {\n}\n", 103, "HT_RASTER_Plotter_Definition::initMetaCaps", "node_name"},
      {"DPIA_directory {\n  note = x\n  KQ7D {\n  }\n}\n", 103,
       "HT_RASTER_Plotter_Definition::initMetaCaps", "node_name"},
      {"DPIA_directory {\n KQ7D {\n info = a|b\n }\n}\n", 103,
       "HT_RASTER_Plotter_Definition::initMetaCaps", "descriptor"},
      {"DPIA_directory {\n KQ7D {\n descriptor = a|b\n }\n}\n", 103,
       "HT_RASTER_Plotter_Definition::initMetaCaps", "descriptor"},
      {"DPIA_directory {\n KQ7D {\n descriptor = ab\n info = a|b\n }\n}\n", 103,
       "HT_RASTER_Plotter_Definition::initMetaCaps", "descriptor"},
      {"DPIA_directory {\n KQ7D {\n descriptor = a|b\n info = a|b|c\n }\n}\n", 103,
       "HT_RASTER_Plotter_Definition::initMetaCaps", "descriptor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drc);
    WriteDrc(c.drc);
    const auto raised = RaisedBy([&] { HT_RASTER_Plotter_Definition definition(handler); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->id, c.id);
    // Interface 10 reports the location of the 100 error with a ".\\" prefix; every other location
    // is compared unchanged.
    EXPECT_EQ(raised->where, kHostInterface == 10 && std::string(c.where) == "rasterpldef"
                                 ? ".\\rasterpldef"
                                 : c.where);
    EXPECT_EQ(raised->what, c.what);
    EXPECT_EQ(raised->trace, 0u);
    // Each refused build must release everything it allocated before the error.
    EXPECT_EQ(HT_Live_Allocations(), live_before);
  }
}

TEST_F(DefinitionTest, MalformedDrcFileReachesTheHostWithTheDefinitionInItsTrace) {
  // The file stops after two opening braces. The parse error comes from the host (no module),
  // names the DRC file, and gains one trace entry from initMetaCaps as it passes through.
  WriteDrc("DPIA_directory {\n  KQ7D {\n");
  try {
    HT_RASTER_Plotter_Definition definition(handler);
    FAIL() << "built from a malformed file";
  } catch (HT_Exception* error) {
    const std::unique_ptr<HT_Exception> owned(error);
    EXPECT_EQ(error->module(), nullptr);
    EXPECT_THAT(Text(error->what()), testing::HasSubstr("plugin.DRC"));
    ASSERT_EQ(error->trace().size(), 1u);
    EXPECT_EQ(Text(error->trace()[0]), "HT_RASTER_Plotter_Definition::initMetaCaps");
  }
  EXPECT_EQ(HT_Live_Allocations(), live_before);
}

TEST_F(DefinitionTest, PluginWithoutVersionInformationHasNoLocale) {
  Stop();
  ASSERT_TRUE(Start("drv/plugin.hpi", kStandInPlugin));
  const auto raised = RaisedBy([&] { HT_RASTER_Plotter_Definition definition(handler); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->id, 103);
  EXPECT_EQ(raised->what, "driverlocale");
}

TEST_F(DefinitionTest, MakerLineIsEmptyWhenTheResourceModuleLacksItsPattern) {
  Stop();
  folder.Copy(kStandInPlugin, LanguageFolder() + "pluginRes.dll");
  ASSERT_TRUE(Start("drv/plugin.hpi", kVersionedStandInPlugin));
  const HT_RASTER_Plotter_Definition definition(handler);
  EXPECT_TRUE(definition.get_meta_capabilities()->get_maker_line().empty());
}

// Every allocation of the constructor fails in turn: each failure is one of
// the labelled errors, or a definition without capabilities, and nothing
// that was made before it is left behind.
TEST_F(DefinitionTest, EveryAllocationFailureIsReportedAndLeaksNothing) {
  std::set<std::string> labels;
  // Each run fails the nth allocation: 1, 2, 3 and so on. When a run makes no failing allocation,
  // nth is past the constructor's last allocation. For example, with 40 allocations the 41st run
  // completes and the loop stops.
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE(nth);
    HT_Fail_Allocation(nth);
    HT_Plotter_Definition* definition = nullptr;
    const auto raised = RaisedBy([&] { definition = new HT_RASTER_Plotter_Definition(handler); });
    const bool failed = HT_Allocation_Failed();
    // Failure injection is switched off before delete and the leak check, so cleanup allocations
    // are not failed.
    HT_Fail_Allocation(0);
    // A host error must be plain out-of-memory. A plug-in error must be one of the labelled ids
    // 100 or 103, with no trace; its label is collected.
    if (raised && raised->from_host) {
      EXPECT_EQ(raised->id, HT_MESSAGE_OUT_OF_MEMORY) << raised->where;
    } else if (raised) {
      labels.insert(raised->what);
      EXPECT_THAT(raised->id, testing::AnyOf(100, 103)) << raised->what;
      EXPECT_EQ(raised->trace, 0u) << raised->what;
    }
    // definition stays null when the constructor threw. Otherwise it may be a definition without
    // capabilities, and deleting it must release all of them.
    delete definition;
    EXPECT_EQ(HT_Live_Allocations(), live_before);
    if (!failed) break;
  }
  for (const char* label :
       {"m_cf", "pmeta_pmodel_pfamily", "buffer", "pIter", "descriptor", "pCF", "pMediaCaps",
        "pCustomCaps", "plotter_config", "pMediaCfg", "pCustomCfg", "shoebox"}) {
    // labels is a set, so a count of 1 means this label was raised by at least one of the runs.
    EXPECT_EQ(labels.count(label), 1u) << label;
  }
}

TEST_F(DefinitionTest, HelpFileIsTheBuildsOwn) {
  HT_RASTER_Plotter_Definition definition(handler);
  HT_String file, topic;
  EXPECT_TRUE(definition.get_driver_hints_helpfile(file, topic));
  EXPECT_EQ(Text(file), "drv_talvo_kq7d_en.chm");
  EXPECT_EQ(Text(topic), "html/menu01");
  EXPECT_TRUE(definition.Custom_Config_UI_Available());
}

TEST_F(DefinitionTest, TrueDeviceColoursOnlyForOneBitOutput) {
  HT_RASTER_Plotter_Definition definition(handler);
  const auto caps = definition.get_plotter_capabilities()->get_res_color_mem_capabilities();
  // Three entries at 360 by 360 with 256 colours, one for each colour system 0, 1 and 2, so that
  // entry index equals system.
  for (int system : {0, 1, 2}) {
    const HT_ResColorMem entry(u"entry", HT_Resolution{360, 360}, system, 256);
    caps->add(&entry);
  }
  const auto selection = definition.get_plotter_configuration()->get_res_color_mem_configuration();
  const HT_RGBA white = HT_RGBA::FromRGB(255, 255, 255, 0);
  // -1 selects nothing. Only when system 2 is selected does get_true_device_colors return true and
  // overwrite entry 0, turning white into black with alpha 255.
  for (int system : {-1, 0, 1, 2}) {
    SCOPED_TRACE(system);
    if (system >= 0) selection->select(system, caps->get_entry(system).get());
    HT_Smart_Pointer<HT_Palette> palette(new HT_Palette());
    palette->set_entry(0, white);
    EXPECT_EQ(definition.get_true_device_colors(palette), system == 2);
    EXPECT_EQ(palette->get_entry(0), system == 2 ? HT_RGBA::FromRGB(0, 0, 0, 255) : white);
    // A count of 1 shows that the call kept no extra reference to the palette.
    EXPECT_EQ(HT_Smart_Pointer<HT_Palette>::count(palette.get()), 1);
  }
  // A null palette gives false; so does a real palette once the configuration has been cleared.
  EXPECT_FALSE(definition.get_true_device_colors(HT_Smart_Pointer<HT_Palette>()));
  definition.set_plotter_configuration(nullptr);
  EXPECT_FALSE(definition.get_true_device_colors(HT_Smart_Pointer<HT_Palette>(new HT_Palette())));
}

}  // namespace
