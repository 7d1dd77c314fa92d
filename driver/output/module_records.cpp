// The records the device hands to the printer-output module for a page.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "driver/device/media_tables.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "driver/output/job_parameter_tables.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"
#include "platform/windows/win_codepage.h"
#include "resources/option_lists.h"

namespace {

// At 360 dpi the job parameters come from the even row of a paper kind and at any other dpi from
// the odd row; page geometry is worked out only at 360 or 720.
constexpr int kDpiLow = 360;
constexpr int kDpiHigh = 720;
// A media row with this display name takes its size from the plotter configuration's printable
// area instead of the media table.
constexpr std::u16string_view kUserDefinedMedia = u"UserDefined";

// The value of row `position` of an option list; a position outside the list
// reads row 0.
std::int32_t OptionValue(std::span<const std::int32_t> values, int position) {
  // A negative position fails the first test before the converted index is compared, so with a
  // five-row list both -1 and 7 read values[0].
  const auto at = static_cast<std::size_t>(position);
  return position >= 0 && at < values.size() ? values[at] : values[0];
}

// A kind outside its paper list reads as kind 0.
int PaperKindWithin(int kind, int kinds) {
  return kind >= 0 && kind < kinds ? kind : 0;
}

// The paper kind that selects the job-parameter row: the photo-black list's
// with eight-colour inks in a photo-black cartridge, else the matte-black's.
int PaperKindOf(const RASTER_Driver& device) {
  // The photo-black list applies only when eight-colour mode and the cartridge option are both
  // set; ColorModuleName and fill_cartridge_record test the same pair.
  if (device.m_color8_mode != 0 && device.m_cartridge_option != 0) {
    return PaperKindWithin(device.m_paper_kind_pk, kPhotoBlackPaperKinds);
  }
  return PaperKindWithin(device.m_paper_kind_mk, kMatteBlackPaperKinds);
}

// Truncates toward zero, saturating where an int cannot hold the value.
std::int32_t TruncateToInt(double value) {
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  // NaN is tested first because every comparison with it is false, and the guards keep an
  // out-of-range double away from the cast, where the conversion would be undefined.
  if (std::isnan(value)) return 0;
  if (value >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (value <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

std::int32_t Saturated(std::int64_t value) {
  // Used for paper sizes summed in 64 bits, so a saturated image size plus its margin clamps to
  // the int range instead of wrapping.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::string Cp1252Text(const WCHAR* text) {
  // With length -1 the first call returns the size needed including the terminator; 0 means
  // failure and 1 an empty text, so both return an empty string.
  const int size = WideCharToMultiByte(CP_1252, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string converted(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_1252, 0, text, -1, converted.data(), size, nullptr, nullptr);
  converted.pop_back();  // the terminator
  return converted;
}

// Four-colour module without eight-colour mode; otherwise photo-black or matte-black by the
// cartridge option.
const char* ColorModuleName(const RASTER_Driver& device) {
  if (device.m_color8_mode == 0) return kColorModuleFourColorName;
  return device.m_cartridge_option != 0 ? kColorModulePhotoBlackName : kColorModuleMatteBlackName;
}

// Each ink-code list ends in 0; the cartridge record points at these static arrays, which outlive
// it.
constexpr unsigned char kPhotoBlackInkCodes[] = {kInkCodePhotoBlackEightColor, 0};
constexpr unsigned char kStandardInkCodes[] = {kInkCodeStandard, 0};

}  // namespace

// Fills the job record from the plotter configuration's printable area and one job-parameter row,
// and sets m_job_row, which fill_page_record later reads; always returns 0.
int RASTER_Driver::fill_job_record(Job_Record* job) {
  *job = Job_Record{};

  float width = 0;
  float height = 0;
  int media_option = 0;
  if (m_plotter_definition != nullptr) {
    const auto configuration = m_plotter_definition->get_plotter_configuration();
    if (const auto media = configuration ? configuration->get_media_configuration() : nullptr) {
      const HT_Printable_Area& area = media->get_printable_area();
      // The printable area's bounds are inclusive: x_min 0 and x_max 99 give a width of 100. When
      // the definition, configuration or media is missing, width and height stay 0.
      width = area.x_max - area.x_min + 1.0f;
      height = area.y_max - area.y_min + 1.0f;
      media_option = media->get_media_options().option_flag;
    }
  }

  // Two rows per paper kind: kind 3 gives row 6 at 360 dpi and row 7 at 720 dpi.
  m_job_row = (m_dpi != kDpiLow ? 1 : 0) + 2 * PaperKindOf(*this);
  // Not negative: PaperKindOf keeps the kind within its list.
  const Job_Parameter_Row& row =
      JobParameterSet(m_color_output != 0, m_color8_mode != 0)[static_cast<std::size_t>(m_job_row)];

  job->version = kJobRecordVersion;
  job->fixed_04 = row[kJobColumnFixed04];
  job->color = row[kJobColumnColor];
  job->resolution_x = row[kJobColumnResolutionX];
  job->resolution_y = row[kJobColumnResolutionY];
  job->print_resolution_x = row[kJobColumnPrintResolutionX];
  job->print_resolution_y = row[kJobColumnPrintResolutionY];
  // The width and height go on as millimetres; the first argument is ignored, since
  // fill_page_geometry reads m_dpi itself.
  fill_page_geometry(m_dpi != kDpiLow ? 1 : 0, width, height, media_option, job);
  job->media_code = row[kJobColumnMediaCode];
  job->print_mode = row[kJobColumnPrintMode];
  job->fixed_44 = 1;
  job->print_flags =
      row[kJobColumnPrintFlags] | (m_both_side_process != 0 ? kPrintFlagBothSides : 0);
  job->fixed_5c = 0xFFFF;
  job->ink_set = row[kJobColumnInkSet];
  return 0;
}

// Writes the paper and image sizes, the offsets, the size code, geometry flags and media kind; the
// size fields are written only at 360 or 720 dpi, otherwise they keep their prior values, zero
// after fill_job_record's reset.
void RASTER_Driver::fill_page_geometry(int, float width_mm, float height_mm, int media_option,
                                       Job_Record* job) {
  // A paper source or media row outside its table reads as row 0.
  const int source =
      m_paper_source >= 0 && m_paper_source < kPaperSourceCount ? m_paper_source : kPaperSourceRoll;
  const Media_Table& table = MediaTableOf(source);
  const Media_Table_Row& row =
      table.rows[m_media_index >= 0 && m_media_index < table.count ? m_media_index : 0];
  // Roll, save-roll and borderless-roll sources count as roll; manual feed and every other source
  // are sheets.
  const bool roll = source == kPaperSourceRoll || source == kPaperSourceSaveRoll ||
                    source == kPaperSourceRollBorderless;

  if (m_dpi == kDpiLow || m_dpi == kDpiHigh) {
    // Scale 1 at 360 dpi, 2 at 720; table sizes and the fixed margins below are multiplied by it.
    const int scale = m_dpi / kDpiLow;
    if (std::u16string_view(row.display_name) == kUserDefinedMedia) {
      // A 210 mm printable width at 360 dpi gives 210 / 25.4 × 360 = 2976.4, truncated to 2976
      // pixels.
      const std::int32_t w = TruncateToInt(width_mm / 25.4 * m_dpi);
      const std::int32_t h = TruncateToInt(height_mm / 25.4 * m_dpi);
      // The margins the printer adds around a user-defined printable area.
      const std::int32_t side = 84 * scale;
      const std::int32_t sheet_end = 240 * scale;
      // With the side margin at 360 dpi, 2976 becomes a paper width of 3060.
      std::int64_t paper_width = std::int64_t{w} + side;
      std::int64_t paper_height = std::int64_t{h} + side;
      // Save-roll drops the height margin; borderless roll also narrows the paper by the side
      // margin.
      if (source == kPaperSourceSaveRoll) paper_height = h;
      if (source == kPaperSourceRollBorderless) {
        paper_width = std::int64_t{w} - side;
        paper_height = h;
      }
      // Applied last, so for every sheet source the height takes the sheet-end margin, 240 at 360
      // dpi and 480 at 720, in place of the side margin.
      if (!roll) paper_height = std::int64_t{h} + sheet_end;
      job->paper_width = Saturated(paper_width);
      job->paper_height = Saturated(paper_height);
      job->printable_width = job->image_width = w;
      job->printable_height = job->image_height = h;
    } else {
      job->paper_width = row.paper_width * scale;
      job->paper_height = row.paper_height * scale;
      job->printable_width = job->image_width = row.printable_width * scale;
      job->printable_height = job->image_height = row.printable_height * scale;
    }
    job->reserved_34 = 0;
    const bool borderless_top =
        source == kPaperSourceSaveRoll || source == kPaperSourceRollBorderless;
    // The 42-unit top offset is left out for save-roll and borderless roll, and only borderless
    // roll gets the matching extra.
    job->top_offset = borderless_top ? 0 : 42 * scale;
    job->borderless_extra = source == kPaperSourceRollBorderless ? 42 * scale : 0;
  }
  // The size code is copied at every dpi, unlike the sizes above.
  job->size_code = row.size_code;

  // Save-roll and borderless roll share a media kind but keep separate geometry flags; any source
  // not named, the tray included, is a tray sheet.
  switch (source) {
    case kPaperSourceRoll:
      job->geometry_flags = kGeometryRoll;
      job->media_kind = kMediaKindRoll;
      break;
    case kPaperSourceSaveRoll:
      job->geometry_flags = kGeometrySaveRoll;
      job->media_kind = kMediaKindSaveRollOrBorderless;
      break;
    case kPaperSourceRollBorderless:
      job->geometry_flags = kGeometryRollBorderless;
      job->media_kind = kMediaKindSaveRollOrBorderless;
      break;
    case kPaperSourceManualFeed:
      job->geometry_flags = kGeometrySheet;
      job->media_kind = kMediaKindManualFeed;
      break;
    default:
      job->geometry_flags = kGeometrySheet;
      job->media_kind = kMediaKindTray;
      break;
  }
  // The configuration's media option marks only roll sources.
  if (roll && media_option != 0) job->geometry_flags |= kGeometryMediaOption;
}

void RASTER_Driver::fill_printer_control_record(Printer_Control_Record* record) {
  *record = Printer_Control_Record{};
  record->version = kPrinterControlRecordVersion;
  record->fixed_04 = 959;
  // The density percentage scales 1024: 10 gives 1.1 × 1024 = 1126.4, sent as 1126, and -50 gives
  // 512.
  record->ink_density = TruncateToInt((m_ink_density / 100.0 + 1.0) * 1024.0);
  // These settings are narrowed to 16 bits, so a value outside 0 to 65535 wraps modulo 65536.
  record->feed_offset = static_cast<std::uint16_t>(m_feed_offset);
  record->path_delay_time = static_cast<std::uint16_t>(m_path_delay_time);
  record->paper_thickness = static_cast<std::uint16_t>(m_paper_thick);
  // "Standard", then four steps of less suction; any other index sends none.
  constexpr std::uint16_t kSuction[] = {100, 50, 30, 10, 6};
  if (m_vacuum_index >= 0 && m_vacuum_index < static_cast<int>(std::size(kSuction))) {
    record->suction = kSuction[m_vacuum_index];
  }
  // Each mode is a position in its option list; a position outside the list sends the list's first
  // value.
  record->cut_method = OptionValue(kCutMethodValues, m_cut_adjust_mode);
  record->platen_gap = static_cast<std::uint16_t>(OptionValue(kPlatenGapValues, m_platen_gap_mode));
  record->eject_roller =
      static_cast<std::uint16_t>(OptionValue(kEjectRollerValues, m_eject_roller_mode));
}

void RASTER_Driver::fill_cartridge_record(Cartridge_Record* record) {
  *record = Cartridge_Record{};
  record->version = kCartridgeRecordVersion;
  record->ink_codes =
      m_color8_mode != 0 && m_cartridge_option != 0 ? kPhotoBlackInkCodes : kStandardInkCodes;
  record->fixed_08 = 1;
}

void RASTER_Driver::fill_module_list(Module_Record* record) {
  // The folder is converted to code page 1252 because the record carries char paths.
  const std::string folder = Cp1252Text(g_driver_module_folder);
  // The paths live in globals because the record keeps c_str pointers into them; rebuilding them
  // on a later call invalidates pointers handed out earlier.
  g_module_paths[0] = folder + kFirstCompanionName;
  g_module_paths[1] = folder + kSecondCompanionName;
  g_module_paths[2] = folder + ColorModuleName(*this);
  g_color_module_list[0] = g_module_paths[2].c_str();
  // The colour-module list is null-terminated and the count says one entry.
  g_color_module_list[1] = nullptr;

  *record = Module_Record{};
  record->first_companion = g_module_paths[0].c_str();
  record->second_companion = g_module_paths[1].c_str();
  record->color_modules = g_color_module_list;
  record->color_module_count = 1;
  // The module's output stream arrives through module_output_callback, which sends it to the
  // drawing device and the copies spool.
  record->output = module_output_callback;
}

void RASTER_Driver::fill_page_record(Page_Record* record) {
  *record = Page_Record{};
  record->version = kPageRecordVersion;
  // Colour output takes the colour mode from the quality list; monochrome takes it from the job
  // row chosen by fill_job_record, which must run first; a row outside the set reads row 0.
  if (m_color_output != 0) {
    record->color_mode = OptionValue(kQualityValues, m_color_correct_mode);
  } else {
    const std::span<const Job_Parameter_Row> mono = JobParameterSet(false, m_color8_mode != 0);
    const std::size_t row = m_job_row >= 0 && static_cast<std::size_t>(m_job_row) < mono.size()
                                ? static_cast<std::size_t>(m_job_row)
                                : 0;
    record->color_mode = mono[row][kJobColumnColorMode];
  }
  // Draft quality for the fast office paper at 360 dpi, whichever list's
  // kind chose the row.
  record->quality = m_dpi == kDpiLow && (m_paper_kind_mk == kPaperKindOfficeFast ||
                                         m_paper_kind_pk == kPaperKindOfficeFast)
                        ? kPageQualityDraft
                        : kPageQualityNormal;
  // The gamma mode is a position in the gamma list, with row 0 for an out-of-range one.
  record->gamma = OptionValue(kGammaValues, m_gamma_mode);
}
