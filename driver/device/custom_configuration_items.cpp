// set_plotter_definition: the device's private plotter definition and the
// printer settings it reads from the custom configuration items.
#include <memory>
#include <optional>

#include "common/custom_item_names.h"
#include "common/custom_item_value.h"
#include "common/error_reporting.h"
#include "definition/rasterpldef.h"
#include "driver/device/raster.h"
#include "driver/device/raster_process_state.h"
#include "platform/host/plotcfg/ht_custom.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"
#include "platform/windows/win_modules.h"

namespace {

// The host knows the failures of this operation under this place.
constexpr const WCHAR* kWhere = u"RASTER_Driver::set_error_handler";
// Capacity, in WCHAR units, of the buffer for the program's path; if the path cannot be read or
// its folder cannot be derived, the driver module folder is left empty.
constexpr int kProgramPathSize = 2048;

// Reads the custom configuration items and the custom capabilities of one definition; either
// collection may be missing, and then every lookup in it yields nothing.
class ItemReader {
 public:
  explicit ItemReader(const HT_Plotter_Definition& definition) {
    if (const auto configuration = definition.get_plotter_configuration()) {
      items_ = configuration->get_custom_configuration();
    }
    if (const auto capabilities = definition.get_plotter_capabilities()) {
      capabilities_ = capabilities->get_custom_capabilities();
    }
  }

  // The item's value; nothing when the configuration holds no such item.
  std::optional<long> Item(const WCHAR* name) const {
    const auto item = items_ ? items_->find(name) : nullptr;
    if (!item) return std::nullopt;
    return CustomItemValue(*item);
  }

  // Present is true even for an item held with value 0, while On takes a missing item as 0, so
  // both of those read as off.
  bool Present(const WCHAR* name) const { return Item(name).has_value(); }
  bool On(const WCHAR* name) const { return Item(name).value_or(0) != 0; }

  // An absent item leaves the member as it was.
  void Read(const WCHAR* name, int& member) const {
    if (const auto value = Item(name)) member = static_cast<int>(*value);
  }
  // Fills the two elements from the two names independently, so a missing name keeps only its own
  // element; establish_configuration later takes element 0 at 360 dpi and element 1 otherwise.
  void Read(const WCHAR* const (&names)[2], int (&pair)[2]) const {
    Read(names[0], pair[0]);
    Read(names[1], pair[1]);
  }

  // The text of a custom capability; nothing when the capabilities lack it.
  std::optional<HT_String> Capability(const WCHAR* name) const {
    const auto capability = capabilities_ ? capabilities_->find(name) : nullptr;
    if (!capability) return std::nullopt;
    const auto value = capability->get_value();
    // A capability held without a value gives an empty string rather than nothing, so a caller's
    // value_or default applies only when the capability itself is missing.
    return value ? value->get_text() : HT_String();
  }

 private:
  HT_Smart_Pointer<HT_Custom_Configurations> items_;
  HT_Smart_Pointer<HT_Custom_Capabilities> capabilities_;
};

// Takes the low byte first: 0x123456 gives 0x56, 0x34, 0x12 in the triple's member order.
RGB_Triple ColorOf(long value) {
  return RGB_Triple{static_cast<unsigned char>(value & 0xFF),
                    static_cast<unsigned char>((value >> 8) & 0xFF),
                    static_cast<unsigned char>((value >> 16) & 0xFF)};
}

// The replacement colour white (0xFFFFFF) is held as black.
RGB_Triple SwapColorOf(long value) {
  return value == 0xFFFFFF ? RGB_Triple{} : ColorOf(value);
}

}  // namespace

// Replaces the driver's own definition with one built from clones of the host's meta capabilities,
// plotter capabilities and configuration; the previous definition is deleted first.
void RASTER_Driver::set_plotter_definition(HT_Plotter_Definition* host_definition) {
  delete m_plotter_definition;
  m_plotter_definition = nullptr;
  HT_Plotter_Definition* definition = new HT_RASTER_Plotter_Definition(m_error_handler);
  if (definition == nullptr) RaiseError(kMessageUnexpectedNull, kWhere, u"raster", kRasterSource);
  // The definition is stored before the parts are copied, so if an error is raised below, the
  // driver still owns the partly filled definition and the next call deletes it.
  m_plotter_definition = definition;

  // All three copies are made before any is tested. Mend: copies made before
  // a missing one is found are deleted, not leaked.
  const auto meta = host_definition ? host_definition->get_meta_capabilities() : nullptr;
  const auto capabilities = host_definition ? host_definition->get_plotter_capabilities() : nullptr;
  const auto configuration =
      host_definition ? host_definition->get_plotter_configuration() : nullptr;
  std::unique_ptr<HT_Meta_Capabilities> meta_copy(meta ? meta->clone() : nullptr);
  std::unique_ptr<HT_Plotter_Capabilities> capabilities_copy(capabilities ? capabilities->clone()
                                                                          : nullptr);
  std::unique_ptr<HT_Plotter_Configuration> configuration_copy(
      configuration ? configuration->clone() : nullptr);
  if (!meta_copy || !capabilities_copy || !configuration_copy) {
    RaiseError(kMessageUnexpectedNull, kWhere, u"raster", kRasterSource);
  }
  definition->set_meta_capabilities(meta_copy.release());
  definition->set_plotter_capabilities(capabilities_copy.release());
  definition->set_plotter_configuration(configuration_copy.release());
  // The shoebox is passed as the pointer the host holds; unlike the three parts above, it is not
  // cloned here.
  definition->set_shoebox(host_definition->get_shoebox().get());

  // This reads from m_plotter_definition, so it must follow the three set calls above;
  // spd_initialize_palette at the end uses the back colour it sets.
  read_custom_items();

  WCHAR program_path[kProgramPathSize];
  if (GetModuleFileNameW(nullptr, program_path, kProgramPathSize) == 0 ||
      !DriverModuleFolderOf(program_path, g_driver_module_folder, kDriverModuleFolderSize)) {
    g_driver_module_folder[0] = 0;
  }

  // Mend: without a plotter output the definition cannot be handed on.
  if (!m_plotter_io) {
    RaiseError(kMessageUnexpectedNull, u"RASTER_Driver::set_plotter_definition", u"m_plotter_io",
               kRasterSource);
  }
  m_plotter_io->set_plotter_definition(definition);
  // This needs the private definition in place for its selected entry, and m_back_color from
  // read_custom_items, so it runs last.
  spd_initialize_palette();
}

void RASTER_Driver::read_custom_items() {
  const ItemReader items(*m_plotter_definition);

  m_ie_file_type = items.Capability(kItemIeFileType).value_or(u"BMP");
  m_ie_compression = items.Capability(kItemIeCompressionType).value_or(u"UNCOMPRESSED");
  // Only whether the capability is present picks the module name; its text is not read.
  m_ie_module_name = items.Capability(kItemIeModuleName) ? u"ietiffwr80.dll" : u"iebmpwr.dll";

  // The top byte is always set to 0xFF: a missing item gives 0xFF000000, and an item of 0xFFFFFF
  // gives 0xFFFFFFFF.
  m_back_color = 0xFF000000u | static_cast<std::uint32_t>(items.Item(kItemBackColor).value_or(0));

  m_change_color = items.On(kItemChangeColor) ? 1 : 0;
  m_draw_to_black = 0;
  for (int& flag : m_convert_color) flag = 0;
  // Substitution rows are read only while colour change is on; a set draw-to-black stops the loop
  // before any row, leaving all three off.
  if (m_change_color != 0) {
    m_draw_to_black = items.On(kItemDrawToBlack) ? 1 : 0;
    for (int row = 0; m_draw_to_black == 0 && row < 3; ++row) {
      if (!items.Present(kItemConvertColor[row])) continue;
      m_convert_color[row] = items.On(kItemConvertColor[row]) ? 1 : 0;
      if (const auto compare = items.Item(kItemCompareColor[row])) {
        m_compare_rgb[row] = ColorOf(*compare);
      } else {
        // A row counts only when its compare and swap colours are both given; if either is missing
        // the row is turned off, though the other colour is still stored.
        m_convert_color[row] = 0;
      }
      if (const auto swap = items.Item(kItemSwapColor[row])) {
        m_swap_rgb[row] = SwapColorOf(*swap);
      } else {
        m_convert_color[row] = 0;
      }
    }
  }
  // If neither draw-to-black nor any substitution row is left, colour change is switched off, even
  // when its own item was on.
  if (m_draw_to_black == 0 && m_convert_color[0] == 0 && m_convert_color[1] == 0 &&
      m_convert_color[2] == 0) {
    m_change_color = 0;
  }

  // Each missing item leaves its member as it was before this call.
  items.Read(kItemDeviceId, m_device_id);
  items.Read(kItemPaperKindMatte, m_paper_kind_mk);
  items.Read(kItemPaperKindPhoto, m_paper_kind_pk);
  items.Read(kItemColorCorrectMode, m_color_correct_mode);
  items.Read(kItemCartridgeOption, m_cartridge_option);
  items.Read(kItemColor8Mode, m_color8_mode);

  items.Read(kItemGammaMode, m_gamma_mode_res);
  items.Read(kItemBothSideProcess, m_both_side_process_res);
  items.Read(kItemCutAdjustMode, m_cut_adjust_mode_res);
  items.Read(kItemFeedOffset, m_feed_offset_res);
  items.Read(kItemInkDensity, m_ink_density_res);
  items.Read(kItemPathDelayTime, m_path_delay_time_res);
  items.Read(kItemPaperThick, m_paper_thick_res);
  items.Read(kItemVacuumIndex, m_vacuum_index_res);
  items.Read(kItemPlatenGapMode, m_platen_gap_mode_res);
  items.Read(kItemEjectRollerMode, m_eject_roller_mode_res);
}
