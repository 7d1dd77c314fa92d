/*
 * Renders the job, module and page records as text. Lines starts with a "[entry]" heading, and
 * each call then appends one "record.field = value" line; JobRecordsText and PageRecordText fill
 * it field by field in record order. A null pointed-to record shows as a single "job.<name> =
 * null" line in place of its fields. AppendRecordsText writes such text to a file only when the
 * Q_VLTA18_RECORDS environment variable names one.
 */
#include "modules/printer_output/records_text.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace printer_output {
namespace {

class Lines {
 public:
  explicit Lines(const char* entry) { out_ << '[' << entry << "]\n"; }

  template <typename Value>
  void add(const char* record, const char* field, Value value) {
    out_ << record << '.' << field << " = " << value << '\n';
  }
  // Always eight hexadecimal digits after 0x; that is eleven characters with the terminator, which
  // fits the 16-byte buffer. For example, 1 prints as 0x00000001.
  void hex(const char* record, const char* field, std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    add(record, field, text);
  }
  // A null path prints as the word null instead of being streamed, since streaming a null char
  // pointer is undefined.
  void path(const char* record, const char* field, const char* value) {
    add(record, field, value != nullptr ? value : "null");
  }
  std::string text() const { return out_.str(); }

 private:
  std::ostringstream out_;
};

}  // namespace

std::string JobRecordsText(const Job_Record& job, const Module_Record& modules) {
  Lines lines("InitJob");
  lines.add("job", "version", job.version);
  lines.add("job", "fixed_04", job.fixed_04);
  lines.add("job", "color", job.color);
  lines.add("job", "resolution_x", job.resolution_x);
  lines.add("job", "resolution_y", job.resolution_y);
  lines.add("job", "print_resolution_x", job.print_resolution_x);
  lines.add("job", "print_resolution_y", job.print_resolution_y);
  lines.add("job", "paper_width", job.paper_width);
  lines.add("job", "paper_height", job.paper_height);
  lines.add("job", "printable_width", job.printable_width);
  lines.add("job", "printable_height", job.printable_height);
  lines.add("job", "image_width", job.image_width);
  lines.add("job", "image_height", job.image_height);
  lines.add("job", "reserved_34", job.reserved_34);
  lines.add("job", "top_offset", job.top_offset);
  lines.add("job", "media_code", job.media_code);
  lines.add("job", "print_mode", job.print_mode);
  lines.add("job", "fixed_44", job.fixed_44);
  lines.hex("job", "print_flags", static_cast<std::uint32_t>(job.print_flags));
  lines.hex("job", "geometry_flags", job.geometry_flags);
  lines.add("job", "reserved_50", job.reserved_50);
  lines.add("job", "media_kind", job.media_kind);
  lines.add("job", "size_code", job.size_code);
  lines.hex("job", "fixed_5c", job.fixed_5c);
  lines.add("job", "reserved_60", job.reserved_60);
  lines.add("job", "ink_set", job.ink_set);
  lines.add("job", "borderless_extra", job.borderless_extra);
  lines.add("job", "reserved_70", job.reserved_70);
  lines.add("job", "reserved_7c", job.reserved_7c);
  lines.add("job", "reserved_80", job.reserved_80);

  if (const Borderless_Record* borderless = job.borderless) {
    lines.hex("borderless", "mode", static_cast<std::uint32_t>(borderless->mode));
    lines.add("borderless", "reserved_04", borderless->reserved_04);
    lines.add("borderless", "reserved_08", borderless->reserved_08);
  } else {
    lines.add("job", "borderless", "null");
  }

  if (const Printer_Control_Record* control = job.printer_control) {
    lines.add("printer_control", "version", control->version);
    lines.add("printer_control", "fixed_04", control->fixed_04);
    lines.add("printer_control", "ink_density", control->ink_density);
    // Cast to std::int16_t, so the value prints as a signed 16-bit number.
    lines.add("printer_control", "feed_offset", static_cast<std::int16_t>(control->feed_offset));
    lines.add("printer_control", "path_delay_time", control->path_delay_time);
    lines.add("printer_control", "paper_thickness", control->paper_thickness);
    lines.add("printer_control", "suction", control->suction);
    lines.add("printer_control", "cut_method", control->cut_method);
    lines.add("printer_control", "unused_18", control->unused_18);
    lines.add("printer_control", "platen_gap", control->platen_gap);
    lines.add("printer_control", "eject_roller", control->eject_roller);
    lines.add("printer_control", "reserved_1e", control->reserved_1e);
  } else {
    lines.add("job", "printer_control", "null");
  }

  if (const Cartridge_Record* cartridge = job.cartridge) {
    lines.add("cartridge", "version", cartridge->version);
    // Only the first ink code is printed; CheckJobRecord requires the second one to be 0.
    if (cartridge->ink_codes != nullptr) {
      lines.hex("cartridge", "ink_code", cartridge->ink_codes[0]);
    } else {
      lines.add("cartridge", "ink_codes", "null");
    }
    lines.add("cartridge", "fixed_08", cartridge->fixed_08);
  } else {
    lines.add("job", "cartridge", "null");
  }

  lines.path("modules", "first_companion", modules.first_companion);
  lines.path("modules", "second_companion", modules.second_companion);
  // Only the first colour-module name is shown, and a null list prints null.
  lines.path("modules", "color_module",
             modules.color_modules != nullptr ? modules.color_modules[0] : nullptr);
  lines.add("modules", "color_module_count", modules.color_module_count);
  // The callback is shown only as set or null, never as an address.
  lines.add("modules", "output", modules.output != nullptr ? "set" : "null");
  return lines.text();
}

std::string PageRecordText(const Page_Record& page) {
  Lines lines("InitPage");
  lines.add("page", "version", page.version);
  lines.add("page", "color_mode", page.color_mode);
  lines.add("page", "reserved_08", page.reserved_08);
  lines.add("page", "quality", page.quality);
  lines.add("page", "gamma", page.gamma);
  return lines.text();
}

void AppendRecordsText(const std::string& text) {
  const char* path = std::getenv("Q_VLTA18_RECORDS");
  // An unset or empty variable turns the log off.
  if (path == nullptr || *path == '\0') return;
  // The file is opened in append mode on each call, so the text of successive jobs and pages
  // collects in one file. A file that cannot be opened is skipped without any error.
  if (std::FILE* file = std::fopen(path, "a")) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
}

}  // namespace printer_output
