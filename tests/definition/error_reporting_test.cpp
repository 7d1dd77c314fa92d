/*
 * Tests how the plug-in raises errors for the host. Each HT_Exception carries the resource module,
 * a message id, a place, a detail text and a source file's revision line. The fixture starts the
 * plug-in with the English resource module, whose string table supplies the detail texts. After
 * Stop there is no module, and a detail that must be loaded comes back empty.
 */
#include "common/error_reporting.h"

#include <string>

#include "common/build_identity.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "tests/definition/startup_fixture.h"

namespace {

using testing_support::kEnglishResourceModule;
using testing_support::StartupTest;

class ErrorReportingTest : public StartupTest {
 protected:
  void SetUp() override {
    folder.Copy(kEnglishResourceModule, "drv/pluginRes.dll");
    SetLanguage(u"");
    ASSERT_TRUE(Start("drv/plugin.hpi"));
  }
};

// Runs raise and returns the exception it throws. If nothing is thrown, the test is marked failed
// and an empty exception with no module is returned, so the caller can go on.
template <class Raise>
HT_Exception Caught(Raise raise) {
  try {
    raise();
  } catch (const HT_Exception& error) {
    return error;
  }
  ADD_FAILURE() << "nothing was thrown";
  return HT_Exception(nullptr, 0, u"", u"", u"");
}

TEST_F(ErrorReportingTest, ThrowsTheFiveValues) {
  try {
    RaiseError(kMessageDriverInitialization, u"HT_RASTER_Plotter_Definition::initMetaCaps",
               u"DRC File", kRasterPlDefSource);
    FAIL() << "nothing was thrown";
  } catch (const HT_Error& error) {
    EXPECT_NE(error.module(), nullptr);
    EXPECT_EQ(error.module(), get_resource_instance());
    // kMessageDriverInitialization arrives as message 103, and kRasterPlDefSource supplies the
    // revision line checked below.
    EXPECT_EQ(error.message_id(), 103);
    EXPECT_EQ(error.where().str(), u"HT_RASTER_Plotter_Definition::initMetaCaps");
    EXPECT_EQ(error.what().str(), u"DRC File");
    EXPECT_EQ(error.revision().str(), u"$Workfile: rasterpldef $ $Revision: 24 $");
    EXPECT_TRUE(error.trace().empty());
  }
}

TEST_F(ErrorReportingTest, DeviceInitializationFailureIsSevereAndNothingElseIs) {
  // Only the device-initialization id is expected to throw HT_Severe_Error; the four other ids
  // listed are expected to throw HT_Error.
  EXPECT_THROW(RaiseError(kMessageDeviceInitialization, u"x", u"", kRasterSource), HT_Severe_Error);
  for (const int id : {kMessageMemoryAllocation, kMessageUnexpectedNull,
                       kMessageDriverInitialization, kMessageFileWriterLoad}) {
    EXPECT_THROW(RaiseError(id, u"x", u"", kRasterSource), HT_Error) << id;
  }
}

TEST_F(ErrorReportingTest, SourceFileAsPlaceCarriesTheGenerationsPrefix) {
  const HT_Exception error =
      Caught([] { RaiseErrorInFile(kMessageMemoryAllocation, kRasterPlCfgSource, u"pCF"); });
  // RaiseErrorInFile uses the source file as the place. SourceFileWhere takes the interface
  // number: ".\\raster" for 10 and the bare name for 11 and 12.
  EXPECT_EQ(error.where().str(), kHostInterface == 10 ? u".\\rasterplcfg" : u"rasterplcfg");
  EXPECT_EQ(error.revision().str(), u"$Workfile: rasterplcfg $ $Revision: 5 $");
  EXPECT_EQ(SourceFileWhere(kRasterSource, 10).str(), u".\\raster");
  EXPECT_EQ(SourceFileWhere(kRasterSource, 11).str(), u"raster");
  EXPECT_EQ(SourceFileWhere(kRasterDrawSource, 12).str(), u"rasterdraw");
}

TEST_F(ErrorReportingTest, StringTableDetailIsLoadedFromTheResourceModule) {
  const HT_Exception error = Caught([] {
    RaiseErrorWithText(kMessageDeviceInitialization, u"RASTER_Driver::spd_initialize_palette",
                       kTextInvalidColorSystem, kRasterSource);
  });
  // The detail id is looked up in the English resource module's string table.
  EXPECT_EQ(error.what().str(), u"Invalid color system or palette depth");
  EXPECT_EQ(LoadResourceText(kTextPaletteInstall).str(), u"Graphics palette install failure");
}

TEST_F(ErrorReportingTest, DetailThatCannotBeLoadedIsEmpty) {
  // An id with no string gives an empty text rather than an error.
  EXPECT_TRUE(LoadResourceText(999).empty());
  Stop();  // no resource module any more
  const HT_Exception error = Caught([] {
    RaiseErrorWithText(kMessageDeviceInitialization, u"x", kTextPaletteInstall, kRasterSource);
  });
  EXPECT_TRUE(error.what().empty());
  // After Stop the exception carries no module either.
  EXPECT_EQ(error.module(), nullptr);
}

TEST_F(ErrorReportingTest, LongDetailReachesTheHostCutTo259Characters) {
  const std::u16string detail(300, u'x');
  const HT_Exception error =
      Caught([&] { RaiseError(kMessageFileWriterLoad, u"end", detail.c_str(), kRasterSource); });
  // Of a 300-character detail, only the first 259 characters reach the host.
  EXPECT_EQ(error.what().str(), detail.substr(0, 259));
}

}  // namespace
