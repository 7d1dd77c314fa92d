// begin_picture: everything a page needs before the drawing actions run: the
// abort object, the grey decision and colour table, the page raster, the
// proof that the printer-output module loads, the paper source, media row,
// colour output and copies, and the colour-change indices.
#include <string>

#include "common/error_reporting.h"
#include "definition/definition_parts.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "driver/output/printer_output_module.h"
#include "platform/host/imaging/img_image.h"
#include "platform/windows/win_modules.h"
#include "platform/windows/win_text.h"
#include "platform/windows/win_user.h"
#include "resources/printer_module_texts.h"

namespace {

constexpr const WCHAR* kWhere = u"RASTER_Driver::begin_picture";
constexpr const WCHAR* kSeriousErrorCaption = u"Serious CAD error";
// Colour values of resolution/colour/memory entries that print in colour.
constexpr int kColorValueTrueColor = 4;
constexpr int kColorValue256Colors = 256;
// Palette entries of the page raster are opaque.
constexpr std::uint8_t kOpaque = 255;

[[noreturn]] void Fail(UINT text_id) {
  RaiseErrorWithText(kMessageDeviceInitialization, kWhere, text_id, kRasterSource);
}

bool SameColor(const HT_RGBA& color, const RGB_Triple& rgb) {
  return color.r == rgb.red && color.g == rgb.green && color.b == rgb.blue;
}

bool SameColor(const int (&entry)[3], const RGB_Triple& rgb) {
  return entry[0] == rgb.red && entry[1] == rgb.green && entry[2] == rgb.blue;
}

}  // namespace

int NextImageSerial(int serial) {
  // In unsigned arithmetic: INT_MAX is followed by INT_MIN, and 0 is skipped.
  auto next = static_cast<int>(static_cast<unsigned>(serial) + 1u);
  if (next == 0) next = 1;
  return next;
}

void RASTER_Driver::begin_picture(HT_Document_Info* info) {
  // Mend: no definition, shoebox or abort object means no abort object.
  const auto shoebox = m_plotter_definition ? m_plotter_definition->get_shoebox() : nullptr;
  const auto cad = shoebox ? shoebox->get_cad_shoebox() : nullptr;
  m_abort_object = cad ? cad->get_abort() : nullptr;
  g_page_drawn_device = nullptr;
  g_grey_output = 0;
  g_grey_palette = 0;

  Img::PaletteEntry raster_palette[HT_Palette::kEntries];
  switch (m_color_system) {
    case HT_COLOR_SYSTEM_INDEX8:
      if (grey_selected()) {
        for (int i = 0; i < HT_Palette::kEntries; ++i) {
          const HT_RGBA color = m_palette.get_entry(i);
          const int grey = (11 * color.b + 59 * color.g + 30 * color.r) / 100;
          g_color_table[i][0] = g_color_table[i][1] = g_color_table[i][2] = grey;
        }
        g_grey_palette = 1;
      } else {
        for (int i = 0; i < HT_Palette::kEntries; ++i) {
          const HT_RGBA color = m_palette.get_entry(i);
          // An entry of a colour to replace keeps what the table holds: the
          // palette's colour or a replacement an earlier page wrote.
          bool kept = false;
          for (int row = 0; m_change_color != 0 && m_draw_to_black == 0 && row < 3; ++row) {
            kept = kept || (m_convert_color[row] != 0 && SameColor(color, m_compare_rgb[row]));
          }
          if (kept) continue;
          g_color_table[i][0] = color.r;
          g_color_table[i][1] = color.g;
          g_color_table[i][2] = color.b;
        }
      }
      for (int i = 0; i < HT_Palette::kEntries; ++i) {
        const HT_RGBA color = m_palette.get_entry(i);
        raster_palette[i] = {color.r, color.g, color.b, kOpaque};
      }
      m_model_params[0] = kImageKind8Bit;
      m_model_params[1] = kImageKind8Bit;
      m_model_params[2] = Img::kUnsignedData;
      break;
    case HT_COLOR_SYSTEM_RGB32:
      m_model_params[0] = kImageKind32Bit;
      m_model_params[1] = kImageKind32Bit;
      m_model_params[2] = Img::kUnsignedData;
      g_grey_output = grey_selected() ? 1 : 0;
      break;
    case HT_COLOR_SYSTEM_BITONAL:
      m_model_params[0] = kImageKind1Bit;
      m_model_params[1] = kImageKind1Bit;
      m_model_params[2] = Img::kUnsignedData;
      break;
    default:
      Fail(kTextInvalidColorSystem);
  }

  m_image_serial = NextImageSerial(m_image_serial);

  // The raster is one pixel larger each way than the page: columns 0 .. W,
  // rows 0 .. H (establish_configuration keeps both below INT_MAX).
  if (m_color_system == HT_COLOR_SYSTEM_INDEX8) {
    m_raster.create_palette_image(m_width + 1, m_height + 1, raster_palette);
  } else {
    m_raster.create_image(m_width + 1, m_height + 1, m_model_params[0], m_model_params[2]);
  }
  if (m_raster.image() == nullptr) {
    m_raster.release_image();
    Fail(kTextImageCreation);
  }
  if (!m_raster.image()->isValid()) {
    const Img::Status status = m_raster.image()->status();
    m_raster.release_image();
    // Mend: a page too large for the memory left was called an invalid
    // image; the library's own words say what ran out.
    if (status == Img::Status::kOutOfMemory) {
      RaiseError(kMessageDeviceInitialization, kWhere, Img::StatusText(status), kRasterSource);
    }
    Fail(kTextImageInvalid);
  }
  if (m_raster.image_context() == nullptr) {
    m_raster.release_image();
    Fail(kTextWriteContext);
  }

  // The printer-output module must be there before anything is drawn; the
  // raster stays for the next page start or the destructor to release.
  HMODULE module = LoadPrinterOutputModule();
  if (module == nullptr) {
    // Mend: a module that is there but did not load (memory ran out, a
    // library it needs is missing) was called not installed.
    if (GetLastError() != ERROR_MOD_NOT_FOUND) {
      const std::u16string cause = PrinterOutputModuleLoadProblem();
      RaiseError(kMessageDeviceInitialization, kWhere, cause.c_str(), kRasterSource);
    }
    MessageBoxW(nullptr, kModuleNotInstalledText, kSeriousErrorCaption, MB_OK | MB_ICONERROR);
    RaiseError(kMessageDeviceInitialization, kWhere, u"", kRasterSource);
  }
  FreeLibrary(module);

  m_output_failed = false;
  if (m_plotter_io) m_plotter_io->set_document_info(info);
  read_paper_source();
  find_media_index();
  read_color_output();
  read_copies();
  find_color_change_indices();
}

// The grey test: the selected resolution/colour/memory entry prints
// monochrome (a negative colour value).
bool RASTER_Driver::grey_selected() const {
  const auto entry = SelectedEntry(m_plotter_definition);
  return entry && entry->get_color_value() < 0;
}

void RASTER_Driver::read_color_output() {
  const auto configuration =
      m_plotter_definition ? m_plotter_definition->get_plotter_configuration() : nullptr;
  const auto selection = configuration ? configuration->get_res_color_mem_configuration() : nullptr;
  const auto current = selection ? selection->get_current() : nullptr;
  const int value = current ? current->get_color_value() : 0;
  m_color_output = value == kColorValueTrueColor || value == kColorValue256Colors ? 1 : 0;
}

void RASTER_Driver::read_copies() {
  const auto media = ConfiguredMedia(m_plotter_definition);
  m_copies = media ? media->get_copies() : 1;
}

// The palette and colour-table indices of the colour change (colour system 0
// only): the black of draw-to-black, or per substitution row the colour to
// replace and its replacement. A replacement the table lacks takes the place
// of the colour it replaces, in the colour table only.
void RASTER_Driver::find_color_change_indices() {
  for (int& index : m_compare_index) index = -1;
  if (m_color_system != HT_COLOR_SYSTEM_INDEX8 || m_change_color == 0) return;
  if (m_draw_to_black != 0) {
    m_black_index = 1;
    for (int i = 0; i < HT_Palette::kEntries; ++i) {
      if (g_color_table[i][0] == 0 && g_color_table[i][1] == 0 && g_color_table[i][2] == 0) {
        m_black_index = i;
        break;
      }
    }
    return;
  }
  for (int& index : m_swap_index) index = -1;
  for (int row = 0; row < 3; ++row) {
    if (m_convert_color[row] == 0) continue;
    for (int i = 0; i < HT_Palette::kEntries && m_compare_index[row] < 0; ++i) {
      if (SameColor(m_palette.get_entry(i), m_compare_rgb[row])) m_compare_index[row] = i;
    }
    if (m_compare_index[row] < 0) continue;
    for (int i = HT_Palette::kEntries - 1; i >= 0 && m_swap_index[row] < 0; --i) {
      if (SameColor(g_color_table[i], m_swap_rgb[row])) m_swap_index[row] = i;
    }
    if (m_swap_index[row] < 0) {
      int(&entry)[3] = g_color_table[m_compare_index[row]];
      entry[0] = m_swap_rgb[row].red;
      entry[1] = m_swap_rgb[row].green;
      entry[2] = m_swap_rgb[row].blue;
      m_swap_index[row] = m_compare_index[row];
    }
  }
}
