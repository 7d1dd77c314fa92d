/*
 * Builds the plain-text report for a plotter definition and for a device's renderer settings.
 * DescribeDefinition walks the definition's meta capabilities, help hints, plotter capabilities
 * and, when asked, its configuration. Each helper appends to one shared output string and leaves
 * out any section the definition does not have. Labelled values go through Line so they start in
 * one column, host strings pass through Text from UTF-16 to UTF-8, and reals pass through Number.
 * DescribeRenderer reads settings the device holds once its configuration is established.
 */
#include "plothost/plotter_description.h"

#include <cstdio>
#include <map>
#include <vector>

#include "platform/host/plotcfg/ht_custom.h"
#include "platform/windows/utf.h"

namespace plothost {
namespace {

std::string Text(const HT_String& text) {
  return Utf8FromUtf16(text.str());
}

std::string Number(double value) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros: 215.9 prints as "215.9", 1234567 as
  // "1.23457e+06".
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Features(const HT_Feature_List& features) {
  std::string text;
  for (const auto& [group, feature] : features) {
    // Pairs are joined with ", " after the first, so {(1,2),(3,4)} gives "1:2, 3:4"; an empty list
    // gives "none".
    text += (text.empty() ? "" : ", ") + std::to_string(group) + ":" + std::to_string(feature);
  }
  return text.empty() ? "none" : text;
}

void Line(std::string& out, const std::string& label, const std::string& value) {
  out += label;
  // Pads the label so values start at column 22: "family" (6 characters) gets 16 spaces, and a
  // label of 22 characters or more gets one space.
  out.append(label.size() < 22 ? 22 - label.size() : 1, ' ');
  out += value + "\n";
}

void DescribeMeta(std::string& out, const HT_Meta_Capabilities& meta) {
  const auto family = meta.get_family();
  const auto model = meta.get_model();
  // Family and model lines appear only for the parts the capabilities hold; the driver lines are
  // printed either way.
  if (family) {
    Line(out, "family", Text(family->get_descriptor()));
    Line(out, "family info", Text(family->get_info()));
  }
  if (model) {
    Line(out, "model", Text(model->get_descriptor()));
    Line(out, "model info", Text(model->get_info()));
  }
  Line(out, "driver version", Text(meta.get_driver_version()));
  Line(out, "driver path", Text(meta.get_driver_path_name()));
  Line(out, "maker line", "\"" + Text(meta.get_maker_line()) + "\"");
  if (model) {
    Line(out, "operating system", Text(model->get_os_version()));
    Line(out, "locale", Text(model->get_locale()));
    Line(out, "model features", Features(model->features()));
  }
}

void DescribeCapabilities(std::string& out, const HT_Plotter_Capabilities& caps) {
  if (const auto media = caps.get_media_capabilities()) {
    const auto sizes = media->get_media_sizes();
    out += "media (default size " + Text(sizes->get_default_name()) + ")\n";
    for (const auto& source : media->sources()) {
      out += "  " + Text(source->get_name()) + " " + Text(source->get_display_name()) + ":\n";
      for (const auto& entry : media->media()) {
        // Media are grouped under their source by comparing source names, so a medium whose source
        // name matches no listed source is not printed.
        if (entry->get_source_name() != source->get_name()) continue;
        // The medium's size is looked up by name in the media sizes; when none is found the line
        // says "(no size)".
        const auto size = sizes->find(entry->get_size_name().c_str());
        std::string dimensions = "(no size)";
        if (size) {
          dimensions = Number(size->get_width()) + " x " + Number(size->get_height()) +
                       (size->get_units() == HT_MEDIA_UNITS_MM ? " mm" : " dots");
        }
        out += "    " + Text(entry->get_name()) + "  " + dimensions + "\n";
      }
    }
  }
  if (const auto entries = caps.get_res_color_mem_capabilities()) {
    out += "resolution and colour\n";
    // Entries are numbered from 0 in the order the capabilities list them.
    int index = 0;
    for (const auto& entry : entries->entries()) {
      out += "  " + std::to_string(index++) + ". " + Text(entry->get_name()) + ": " +
             Number(entry->get_resolution().horizontal) + " x " +
             Number(entry->get_resolution().vertical) + " dpi, colour system " +
             std::to_string(entry->get_color_system()) + ", colour value " +
             std::to_string(entry->get_color_value()) + "\n";
    }
  }
  if (const auto custom = caps.get_custom_capabilities()) {
    out += "custom capabilities (" + std::to_string(custom->capabilities().size()) + ")\n";
    for (const auto& capability : custom->capabilities()) {
      const auto value = capability->get_value();
      // A capability without a value prints nothing after "= ".
      out += "  " + Text(capability->get_name()) + " = " + (value ? Text(value->get_text()) : "") +
             "\n";
    }
  }
  if (const auto io = caps.get_io_capabilities())
    Line(out, "io features", Features(io->features()));
}

void DescribeConfiguration(std::string& out, HT_Plotter_Definition& definition) {
  const auto configuration = definition.get_plotter_configuration();
  // Without a configuration neither the configuration section nor the true device colours line is
  // printed.
  if (!configuration) return;
  out += "configuration\n";
  if (const auto media = configuration->get_media_configuration()) {
    const HT_Printable_Area& area = media->get_printable_area();
    Line(out, "  media", Text(media->get_media_name()));
    Line(out, "  paper source", Text(media->get_source_name()));
    Line(out, "  printable area",
         Number(area.x_min) + ", " + Number(area.x_max) + ", " + Number(area.y_min) + ", " +
             Number(area.y_max));
    Line(out, "  copies", std::to_string(media->get_copies()));
    Line(out, "  media option", std::to_string(media->get_media_options().option_flag));
  }
  if (const auto selection = configuration->get_res_color_mem_configuration()) {
    const auto current = selection->get_current();
    // A selection with no current entry prints "(none selected)".
    Line(out, "  resolution", current ? Text(current->get_name()) : "(none selected)");
  }
  if (const auto io = configuration->get_io_configuration())
    Line(out, "  output", Text(io->get_port()));
  if (const auto custom = configuration->get_custom_configuration()) {
    out += "  custom items (" + std::to_string(custom->items().size()) + ")\n";
    for (const auto& item : custom->items()) {
      const auto data = item->get_data();
      out += "    " + Text(item->get_name()) + " = " + (data ? Text(data->to_text()) : "") + "\n";
    }
  }
  HT_Smart_Pointer<HT_Palette> shared(new HT_Palette());
  if (!shared) return;
  // Entry 0 is preset to white, so after a true answer the printed entry is the definition's entry
  // 0, or white if it left that entry alone.
  shared->set_entry(0, HT_RGBA::FromRGB(255, 255, 255));
  const bool filled = definition.get_true_device_colors(shared);
  Line(out, "true device colours",
       filled ? "entry 0 is " + std::to_string(shared->get_entry(0).r) + "," +
                    std::to_string(shared->get_entry(0).g) + "," +
                    std::to_string(shared->get_entry(0).b) + " alpha " +
                    std::to_string(shared->get_entry(0).a)
              : "none");
}

std::string ColorSystemName(int system) {
  const char* name = "unknown";
  switch (system) {
    case HT_COLOR_SYSTEM_INDEX8:
      name = "8-bit palette";
      break;
    case HT_COLOR_SYSTEM_RGB32:
      name = "RGB";
      break;
    case HT_COLOR_SYSTEM_BITONAL:
      name = "1 bit a pixel";
      break;
  }
  // The number is always printed, with the name only for the three known systems: a value outside
  // them prints as "<number> (unknown)".
  return std::to_string(system) + " (" + name + ")";
}

}  // namespace

std::string DescribeRenderer(HT_Plotter_Device_Data& device) {
  const HT_Renderer_Options& options = device.configured_renderer_options();
  std::string out = "renderer\n";
  Line(out, "  window size",
       std::to_string(options.window_size().x) + " x " + std::to_string(options.window_size().y));
  Line(out, "  pattern scale", Number(options.pattern_scale()));
  Line(out, "  colour system", ColorSystemName(options.color_system()));
  // The bitonal layout is printed only for the 1-bit colour system.
  if (options.color_system() == HT_COLOR_SYSTEM_BITONAL) {
    Line(out, "  bitonal format", std::to_string(options.bitonal_format().layout));
  }
  Line(out, "  fat dots as squares", device.plotter_options().fat_dots_as_squares ? "yes" : "no");
  return out;
}

std::string DescribeDefinition(HT_Plotter_Definition& definition, bool with_configuration) {
  std::string out;
  if (const auto meta = definition.get_meta_capabilities()) DescribeMeta(out, *meta);
  HT_String help_file;
  HT_String topic;
  // The help file line is printed only when the definition reports one.
  if (definition.get_driver_hints_helpfile(help_file, topic)) {
    Line(out, "help file", Text(help_file) + " (topic " + Text(topic) + ")");
  }
  Line(out, "custom properties", definition.Custom_Config_UI_Available() ? "available" : "none");
  if (const auto caps = definition.get_plotter_capabilities()) DescribeCapabilities(out, *caps);
  if (with_configuration) DescribeConfiguration(out, definition);
  return out;
}

}  // namespace plothost
