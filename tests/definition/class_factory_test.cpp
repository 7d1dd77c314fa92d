/*
 * Tests the plug-in's class factory and the containers it builds, using a host whose allocations
 * can be made to fail at the nth one. The fixture's handler starts with one reference. live_before
 * holds the count of live allocations after start-up, so each test checks that what it built was
 * freed. The creators must give the plug-in's own classes with every part filled, count the
 * handler they keep, and answer null when their own allocation fails. The loader fills the
 * capabilities from the DRC file.
 */
#include "definition/raster_plotter_class_factory.h"

#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <string>

#include "definition/raster_drc_caps_loader.h"
#include "definition/rasterplcaps.h"
#include "definition/rasterplcfg.h"
#include "definition/rasterpldef.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "platform/windows/utf.h"
#include "tests/definition/definition_fixture.h"

namespace {

using testing_support::DefinitionTest;

// Converts a host string to UTF-8 so gtest can compare it with narrow literals and print it.
std::string Text(const HT_String& text) {
  return Utf8FromUtf16(text.str());
}

// Reads the host's reference count for the object pointed to, not a count for this one pointer.
template <class T>
int References(const HT_Smart_Pointer<T>& pointer) {
  return HT_Smart_Pointer<T>::count(pointer.get());
}

// True only when all eight capability parts exist.
bool HasEveryPart(const HT_Plotter_Capabilities& caps) {
  return caps.get_media_capabilities() && caps.get_io_capabilities() &&
         caps.get_phys_pen_capabilities() && caps.get_raster_capabilities() &&
         caps.get_linetype_capabilities() && caps.get_res_color_mem_capabilities() &&
         caps.get_init_term_capabilities() && caps.get_custom_capabilities();
}

// The configuration has no raster part, so this overload checks six parts.
bool HasEveryPart(const HT_Plotter_Configuration& config) {
  return config.get_media_configuration() && config.get_io_configuration() &&
         config.get_phys_pen_configuration() && config.get_res_color_mem_configuration() &&
         config.get_init_term_configuration() && config.get_custom_configuration();
}

TEST_F(DefinitionTest, CreatorsMakeThePluginsClassesWhateverTheTexts) {
  const HT_RASTER_Plotter_Class_Factory factory;
  // Null, empty and a file name must all give the same empty containers, so the texts are not
  // needed to build them.
  for (const WCHAR* text : {static_cast<const WCHAR*>(nullptr), u"", u"any.pc3"}) {
    const std::unique_ptr<HT_Plotter_Capabilities> caps(
        factory.HD_Create_Plotter_Capabilities(text, text, text));
    const std::unique_ptr<HT_Plotter_Configuration> config(
        factory.HD_Create_Plotter_Configuration(text, nullptr, text));
    ASSERT_NE(dynamic_cast<HT_RASTER_Plotter_Capabilities*>(caps.get()), nullptr);
    ASSERT_NE(dynamic_cast<HT_RASTER_Plotter_Configuration*>(config.get()), nullptr);
    EXPECT_TRUE(HasEveryPart(*caps));
    EXPECT_TRUE(HasEveryPart(*config));
    EXPECT_TRUE(caps->get_media_capabilities()->media().empty());
    EXPECT_TRUE(config->get_custom_configuration()->items().empty());
  }
  // Both unique_ptrs are gone by this point, so any allocation still live was leaked by the
  // creators.
  EXPECT_EQ(HT_Live_Allocations(), live_before);
}

TEST_F(DefinitionTest, CreatorsKeepOneReferenceToTheHandlerAndGiveTheirOwnBack) {
  const HT_RASTER_Plotter_Class_Factory factory;
  // The fixture's own pointer is the only reference at the start.
  ASSERT_EQ(References(handler), 1);
  std::unique_ptr<HT_Caps_Loader> loader(factory.HD_Create_Caps_Loader(handler));
  ASSERT_NE(dynamic_cast<RASTER_DRC_Caps_Loader*>(loader.get()), nullptr);
  // Each created object holds one more reference: 2 after the loader, 3 after the definition, and
  // back to 1 once both are released.
  EXPECT_EQ(References(handler), 2);
  std::unique_ptr<HT_Plotter_Definition> definition(factory.HD_Create_Plotter_Definition(handler));
  ASSERT_NE(dynamic_cast<HT_RASTER_Plotter_Definition*>(definition.get()), nullptr);
  EXPECT_EQ(References(handler), 3);
  loader.reset();
  definition.reset();
  EXPECT_EQ(References(handler), 1);

  // With no handler there is nothing to count.
  loader.reset(factory.HD_Create_Caps_Loader(nullptr));
  definition.reset(factory.HD_Create_Plotter_Definition(nullptr));
  EXPECT_TRUE(loader && definition);
  // A definition made without a handler reports none.
  EXPECT_FALSE(definition->get_error_handler());
}

TEST_F(DefinitionTest, CreatorWhoseAllocationFailsAnswersNull) {
  const HT_RASTER_Plotter_Class_Factory factory;
  // Failing the first allocation fails the creator's own new, and the creator must then return
  // null rather than throw.
  HT_Fail_Allocation(1);
  EXPECT_EQ(factory.HD_Create_Caps_Loader(handler), nullptr);
  HT_Fail_Allocation(1);
  EXPECT_EQ(factory.HD_Create_Plotter_Definition(handler), nullptr);
  HT_Fail_Allocation(1);
  EXPECT_EQ(factory.HD_Create_Plotter_Capabilities(u"", u"", u""), nullptr);
  // 0 switches the failing off again.
  HT_Fail_Allocation(0);
  // A creator that failed must not have kept a reference.
  EXPECT_EQ(References(handler), 1);
  EXPECT_EQ(HT_Live_Allocations(), live_before);
}

// Each allocation of a container's constructor fails in turn. A missing
// sub-object is the plug-in's error 100 with its label and no trace; the
// host's own error passes through, and when a host setter raised it, with the
// constructor in its trace.
template <class Container>
void CheckContainerFailures(const char* constructor, const std::set<std::string>& expected_labels,
                            long live_before) {
  std::set<std::string> labels;
  bool setter_failure_seen = false;
  // Fails allocation 1, then 2, and so on, until a construction finishes without reaching the nth
  // allocation. Each allocation the constructor makes is therefore failed once.
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE(nth);
    HT_Fail_Allocation(nth);
    try {
      delete new Container();
    } catch (const HT_Exception& error) {
      // No module marks the host's own error; a module marks one the plug-in raised.
      if (error.module() == nullptr) {
        EXPECT_EQ(error.message_id(), HT_MESSAGE_OUT_OF_MEMORY);
        EXPECT_LE(error.trace().size(), 1u);
        if (!error.trace().empty()) {
          EXPECT_EQ(Text(error.trace()[0]), constructor);
          setter_failure_seen = true;
        }
      } else {
        EXPECT_EQ(error.message_id(), 100);
        EXPECT_TRUE(error.trace().empty());
        // The label is the missing member's name, for example pMediaCaps.
        labels.insert(Text(error.what()));
      }
    }
    // Read before the failing is switched off, because a run that never reached the nth allocation
    // is the one that ends the loop.
    const bool failed = HT_Allocation_Failed();
    HT_Fail_Allocation(0);
    // Each run must free what it built, whether or not it threw.
    EXPECT_EQ(HT_Live_Allocations(), live_before);
    if (!failed) break;
  }
  EXPECT_EQ(labels, expected_labels);
  EXPECT_TRUE(setter_failure_seen);
}

// Nine labels: the temporary factory pCF plus one for each of the eight parts that HasEveryPart
// checks.
TEST_F(DefinitionTest, CapabilitiesConstructorLabelsEveryMissingPart) {
  CheckContainerFailures<HT_RASTER_Plotter_Capabilities>(
      "HT_RASTER_Plotter_Capabilities::HT_RASTER_Plotter_Capabilities",
      {"pCF", "pMediaCaps", "pIOCaps", "pPhysPenCaps", "pRasterCaps", "pLinetypeCaps", "pRCMCaps",
       "pInitTermCaps", "pCustomCaps"},
      live_before);
}

// Seven labels: pCF plus the configuration's six parts.
TEST_F(DefinitionTest, ConfigurationConstructorLabelsEveryMissingPart) {
  CheckContainerFailures<HT_RASTER_Plotter_Configuration>(
      "HT_RASTER_Plotter_Configuration::HT_RASTER_Plotter_Configuration",
      {"pCF", "pMediaCfg", "pIOCfg", "pPhysPenCfg", "pRCMCfg", "pInitTermCfg", "pCustomCfg"},
      live_before);
}

TEST_F(DefinitionTest, ConfigurationsMissingFactoryIsPlacedInItsSourceFile) {
  HT_Fail_Allocation(2);  // the container itself, then its temporary factory
  try {
    delete new HT_RASTER_Plotter_Configuration();
    FAIL() << "built without a factory";
  } catch (const HT_Error& error) {
    // Under interface 10 the place carries a ".\\" prefix; other hosts get the bare name.
    EXPECT_EQ(Text(error.where()), kHostInterface == 10 ? ".\\rasterplcfg" : "rasterplcfg");
    EXPECT_EQ(Text(error.what()), "pCF");
    EXPECT_EQ(Text(error.revision()), "$Workfile: rasterplcfg $ $Revision: 5 $");
  }
  HT_Fail_Allocation(0);
}

TEST_F(DefinitionTest, LoaderFillsTheCapabilitiesAndAddsItsIoFeatureOnlyOnSuccess) {
  const HT_RASTER_Plotter_Class_Factory factory;
  const HT_Smart_Pointer<HT_Plotter_Definition> definition(
      factory.HD_Create_Plotter_Definition(handler));
  const std::unique_ptr<HT_Caps_Loader> loader(factory.HD_Create_Caps_Loader(handler));
  const auto caps = definition->get_plotter_capabilities();

  ASSERT_TRUE(loader->Load(definition, HT_Caps_Loader::REPLACE_ALL));
  // After loading, the definition's own pointer is again its only reference.
  EXPECT_EQ(References(definition), 1);
  EXPECT_EQ(caps->get_io_capabilities()->features(), (HT_Feature_List{{5, 3}, {5, 4}}));
  // The English DRC gives 46 media in 5 sources, 10 resolution and colour entries, and 41 custom
  // capabilities.
  EXPECT_EQ(caps->get_media_capabilities()->media().size(), 46u);
  EXPECT_EQ(caps->get_media_capabilities()->sources().size(), 5u);
  EXPECT_EQ(caps->get_res_color_mem_capabilities()->entries().size(), 10u);
  EXPECT_EQ(caps->get_custom_capabilities()->capabilities().size(), 41u);
  EXPECT_TRUE(caps->get_custom_capabilities()->find(u"RASTER_IE_Module_Name"));

  // A second load adds the feature once; a load that fails leaves it alone.
  ASSERT_TRUE(loader->Load(definition, HT_Caps_Loader::REPLACE_ALL));
  // The size line, the fourth line of this DRC text, holds a non-number, so the next load fails.
  WriteDrc("media {\n  sizes {\n    A4 {\n      size = 1, x\n    }\n  }\n}\n");
  const auto io_before = caps->get_io_capabilities()->features();
  EXPECT_FALSE(loader->Load(definition, HT_Caps_Loader::REPLACE_ALL));
  EXPECT_EQ(caps->get_io_capabilities()->features(), io_before);
  // The failure is reported to the handler exactly once, naming the file and the line.
  ASSERT_EQ(handler->report_count(), 1);
  EXPECT_THAT(Text(handler->last_report()->what()), testing::HasSubstr("plugin.DRC:4: bad number"));

  // With no capabilities to fill, the load fails.
  definition->set_plotter_capabilities(nullptr);
  EXPECT_FALSE(loader->Load(definition, HT_Caps_Loader::REPLACE_ALL));
}

}  // namespace
