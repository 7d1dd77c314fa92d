// Saved plot configurations read into a plotter definition whose capabilities
// come from the family's DRC file: the values read, and those refused with
// the file, line and key.
#include "plothost/plot_configuration_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/host/capsloader/pm_drc_caps_loader.h"
#include "platform/host/plotcfg/ht_custom.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "tests/support/host_definition.h"

namespace {

const char kSaved[] = R"(plot_configuration {
  media = A4_Paper_Tray
  source = P4
  printable = 3, 207, 3, 294
  resolution = 720 dpi, True Color
  copies = 2
  output = out.prn
  custom {
    RASTER_ChangeColor = boolean 1
    RASTER_RGB_Back_Color = long 0xFFFFFF
    Device_ID = long -2147483648
    GammaMode_360 = long 2147483647
    InkDensity_720 = double -0.5
    Note = string a note
  }
}
)";

// gtest builds a new fixture for each test. Every test therefore starts from a definition made
// with an empty error-handler pointer, whose capabilities SetUp replaces with those of the English
// DRC file.
class PlotConfigurationFile : public testing::Test {
 protected:
  void SetUp() override {
    PM_Object drc;
    const std::u16string path = winpath::FromUnix(TALVO_ENGLISH_DRC_FILE);
    drc.load(path.c_str(), PM_FILE_CAPABILITIES, nullptr);
    PM_Load_DRC_Capabilities(drc, path, *definition_->get_plotter_capabilities(),
                             HT_Caps_Loader::REPLACE_ALL);
  }

  // Reads `text` as the saved configuration "saved.cfg"; the reason when it
  // is refused, else "".
  std::string Load(const std::string& text) {
    // Called before every read, because the refusal cases all run in a loop on one fixture.
    testing_support::ResetConfiguration(*definition_);
    try {
      PM_Object file;
      file.load_text(text, u"saved.cfg", PM_FILE_PLOT_CONFIG, nullptr);
      plothost::LoadPlotConfiguration(file, u"saved.cfg", *definition_);
    } catch (const HT_Exception& error) {
      return Utf8FromUtf16(error.what().str());
    } catch (HT_Exception* error) {
      // Some errors are thrown as heap pointers; the unique_ptr deletes the error once its text is
      // taken.
      const std::unique_ptr<HT_Exception> owned(error);
      return Utf8FromUtf16(error->what().str());
    }
    return "";
  }

  HT_Smart_Pointer<HT_Custom_Data> Item(const char16_t* name) {
    const auto item =
        definition_->get_plotter_configuration()->get_custom_configuration()->find(name);
    // A name with no custom item gives a null pointer.
    return item ? item->get_data() : nullptr;
  }

  HT_Smart_Pointer<HT_Plotter_Definition> definition_ =
      testing_support::MakeHostDefinition(HT_Smart_Pointer<HT_Error_Handler>());
};

// Only the first occurrence is replaced. "long 2147483647" thus hits GammaMode_360 and "long
// -2147483648" hits Device_ID. Text that is not found throws, so a mistyped case cannot pass with
// kSaved unchanged.
std::string Replaced(const std::string& from, const std::string& to) {
  std::string text = kSaved;
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no " + from);
  return text.replace(at, from.size(), to);
}

TEST_F(PlotConfigurationFile, ReadsEveryValueOfItsKind) {
  // ASSERT ends the test on a refused load, before Item is asked for items that would not exist.
  ASSERT_EQ(Load(kSaved), "");
  const auto configuration = definition_->get_plotter_configuration();
  EXPECT_EQ(configuration->get_media_configuration()->get_copies(), 2);
  // 7 is the place of "720 dpi, True Color" in the resolution list that the English DRC file
  // gives.
  EXPECT_EQ(configuration->get_res_color_mem_configuration()->get_selected_index(), 7);
  EXPECT_EQ(static_cast<const HT_Boolean_Custom_Data&>(*Item(u"RASTER_ChangeColor")).get_value(),
            1);
  EXPECT_EQ(static_cast<const HT_Long_Custom_Data&>(*Item(u"RASTER_RGB_Back_Color")).get_value(),
            0xFFFFFF);
  // Written as -2147483647L - 1 so the expected value has type long even where long has 32 bits.
  EXPECT_EQ(static_cast<const HT_Long_Custom_Data&>(*Item(u"Device_ID")).get_value(),
            -2147483647L - 1);
  EXPECT_EQ(static_cast<const HT_Long_Custom_Data&>(*Item(u"GammaMode_360")).get_value(),
            2147483647L);
  EXPECT_EQ(static_cast<const HT_Double_Custom_Data&>(*Item(u"InkDensity_720")).get_value(), -0.5);
  // A string item keeps the rest of its line after "string ": here "a note", space included.
  EXPECT_EQ(Item(u"Note")->to_text().str(), u"a note");
}

TEST_F(PlotConfigurationFile, RefusesValuesOutOfTheirRangeWithFileLineAndKey) {
  struct Case {
    std::string from, to, refusal;
  };
  // Each long refusal ends with the raw text after "long ", such as "0x100000000" (4294967296,
  // above the bound), or with nothing when no value follows.
  const std::string kLong = "must be a whole number from -2147483648 to 2147483647: ";
  // Hex within range is read above. These cases cover values past the 32-bit bounds, digits with
  // trailing junk or a fraction, a boolean outside 0 and 1, doubles that overflow or are not
  // finite, copies below 1, and media that comes from another source or is not offered.
  const Case cases[] = {
      {"long -2147483648", "long -2147483649",
       "saved.cfg:11: item Device_ID " + kLong + "-2147483649"},
      {"long 2147483647", "long 2147483648",
       "saved.cfg:12: item GammaMode_360 " + kLong + "2147483648"},
      {"long 0xFFFFFF", "long 0x100000000",
       "saved.cfg:10: item RASTER_RGB_Back_Color " + kLong + "0x100000000"},
      {"long 2147483647", "long 99999999999999999999",
       "saved.cfg:12: item GammaMode_360 " + kLong + "99999999999999999999"},
      {"long 2147483647", "long 5x", "saved.cfg:12: item GammaMode_360 " + kLong + "5x"},
      {"long 2147483647", "long 1.5", "saved.cfg:12: item GammaMode_360 " + kLong + "1.5"},
      {"long 2147483647", "long", "saved.cfg:12: item GammaMode_360 " + kLong},
      {"boolean 1", "boolean 2",
       "saved.cfg:9: item RASTER_ChangeColor must be a whole number from 0 to 1: 2"},
      {"boolean 1", "boolean -1",
       "saved.cfg:9: item RASTER_ChangeColor must be a whole number from 0 to 1: -1"},
      {"double -0.5", "double 1e999",
       "saved.cfg:13: item InkDensity_720 must be a finite number: 1e999"},
      {"double -0.5", "double -1e309",
       "saved.cfg:13: item InkDensity_720 must be a finite number: -1e309"},
      {"double -0.5", "double nan",
       "saved.cfg:13: item InkDensity_720 must be a finite number: nan"},
      {"double -0.5", "double inf",
       "saved.cfg:13: item InkDensity_720 must be a finite number: inf"},
      {"copies = 2", "copies = 0",
       "saved.cfg:6: copies must be a whole number from 1 to 2147483647: 0"},
      {"copies = 2", "copies = -3",
       "saved.cfg:6: copies must be a whole number from 1 to 2147483647: -3"},
      {"media = A4_Paper_Tray", "media = A4_Roll_Paper_Portrait",
       "saved.cfg:2: media: 'A4_Roll_Paper_Portrait' comes from paper source 'P0', not 'P4'"},
      {"media = A4_Paper_Tray", "media = A0_Paper_Tray",
       "saved.cfg:2: media: the plotter offers no media 'A0_Paper_Tray'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    // Each case is kSaved with one change, so the refusal names the line of that change.
    EXPECT_EQ(Load(Replaced(c.from, c.to)), c.refusal);
  }
}

}  // namespace
