/*
 * Reads a saved plot configuration into a plotter definition, and writes changed custom items back
 * into such a file. Loading first checks that the definition has every configuration part and its
 * resolution/colour capabilities. It then checks the media against the DRC media list and the
 * resolution against the capability entries. Saving takes the file's lock, reads and parses the
 * text under it, and rewrites only the lines of the named custom items, located by the line
 * numbers the parser recorded. Taking SavedCustomItems before and after a change and passing both
 * to ChangedItems gives the items to save.
 */
#include "plothost/plot_configuration_file.h"

#include <algorithm>
#include <cstdint>

#include "platform/host/configfile/pm_object.h"
#include "platform/host/configfile/pm_values.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "platform/posix/settings_file.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"

namespace plothost {
namespace {

// The place each loading or saving error names.
constexpr const char16_t* kWhere = u"LoadPlotConfiguration";
constexpr const char16_t* kSaveWhere = u"SaveCustomItems";
// As much as the host's configuration files may hold.
constexpr std::size_t kLongestConfiguration = std::size_t{16} << 20;

// "cannot save: " and the file at fault with what is wrong with it.
[[noreturn]] void CannotSave(const std::string& why) {
  const std::u16string what = Utf16FromUtf8("cannot save: " + why);
  throw HT_Error(nullptr, HT_MESSAGE_CONFIG_FILE, kSaveWhere, what.c_str(), u"");
}

// "long 5", "boolean 1", "double 0.5" or "string text".
std::unique_ptr<HT_Custom_Data> ParseItem(const PM_Value_Reader& reader,
                                          const PM_Node::Entry& entry) {
  const std::string text = Utf8FromUtf16(entry.value);
  // The kind runs to the first space and the rest is the value: 'string two words' gives kind
  // 'string' and value 'two words'. With no space at all, the value is empty.
  const std::size_t blank = text.find(' ');
  const std::string kind = text.substr(0, blank);
  const std::string value = blank == std::string::npos ? std::string() : text.substr(blank + 1);
  const std::string subject = "item " + Utf8FromUtf16(entry.name);
  // A long is a signed 32-bit value wherever the host runs.
  if (kind == "long") {
    // The range is checked before the cast, so the value fits a long even where long is 32 bits.
    return std::make_unique<HT_Long_Custom_Data>(
        static_cast<long>(reader.whole_number(value, INT32_MIN, INT32_MAX, entry.line, subject)));
  }
  if (kind == "boolean") {
    return std::make_unique<HT_Boolean_Custom_Data>(
        static_cast<int>(reader.whole_number(value, 0, 1, entry.line, subject)));
  }
  if (kind == "double") {
    return std::make_unique<HT_Double_Custom_Data>(reader.real_number(value, entry.line, subject));
  }
  if (kind == "string")
    return std::make_unique<HT_String_Custom_Data>(HT_String(Utf16FromUtf8(value)));
  // Any other kind word, or none, is reported against the item's own line.
  reader.fail(entry.line,
              "an item reads like 'long 5', 'boolean 1', 'double 0.5' or 'string text'");
}

// The media must be one the DRC file lists for the paper source.
void CheckMedia(const PM_Value_Reader& reader, const PM_Node& settings,
                const HT_Media_Capabilities* offered, const std::u16string& name,
                const std::u16string& source) {
  // With no media capabilities offered, listed stays null and the media counts as not offered.
  const auto listed = offered != nullptr ? offered->find_media(name.c_str()) : nullptr;
  const int line = PM_Value_Reader::line_of(settings, u"media");
  if (!listed)
    reader.fail(line, "media: the plotter offers no media '" + Utf8FromUtf16(name) + "'");
  // A media listed under another paper source is refused: 'A4' listed for 'tray 1' but saved with
  // 'tray 2' is reported with both source names.
  if (listed->get_source_name().str() != source) {
    reader.fail(line, "media: '" + Utf8FromUtf16(name) + "' comes from paper source '" +
                          Utf8FromUtf16(listed->get_source_name().str()) + "', not '" +
                          Utf8FromUtf16(source) + "'");
  }
}

// Gives the text ParseItem reads back: kind word, space, value. A boolean is written from its
// value as 0 or 1. Long and double use the data's own text. A string, and any kind not in the
// switch, becomes 'string ' followed by its text.
std::u16string SavedValue(const HT_Custom_Data& data) {
  switch (data.kind()) {
    case HT_CUSTOM_LONG:
      return u"long " + data.to_text().str();
    case HT_CUSTOM_BOOLEAN:
      return u"boolean " + Utf16FromUtf8(std::to_string(
                               static_cast<const HT_Boolean_Custom_Data&>(data).get_value()));
    case HT_CUSTOM_DOUBLE:
      return u"double " + data.to_text().str();
    case HT_CUSTOM_STRING:
      break;
  }
  return u"string " + data.to_text().str();
}

// The line with a property's value replaced: its indent and name stay as
// written, a CR of its line end too.
std::string WithValue(const std::string& line, const std::string& value) {
  std::size_t at = 0;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  // A quoted name ends after its closing quote, and a backslash skips the character after it. An
  // unquoted name ends at a blank or '='. For example, '  speed=long 3' with value 'long 5'
  // becomes '  speed = long 5'.
  if (at < line.size() && line[at] == '"') {
    for (++at; at < line.size() && line[at] != '"'; ++at) {
      if (line[at] == '\\') ++at;
    }
    ++at;
  } else {
    while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '=') ++at;
  }
  const bool cr = !line.empty() && line.back() == '\r';
  // An unclosed quote leaves at one past the line's end, so min keeps substr within the line.
  return line.substr(0, std::min(at, line.size())) + " = " + value + (cr ? "\r" : "");
}

}  // namespace

void LoadPlotConfiguration(const std::string& unix_path, HT_Plotter_Definition& definition) {
  PM_Object file;
  // The file is opened under the Windows form of its path, while errors name the Unix path as
  // given.
  file.load(winpath::FromUnix(unix_path).c_str(), PM_FILE_PLOT_CONFIG, u"\\");
  LoadPlotConfiguration(file, Utf16FromUtf8(unix_path), definition);
}

void LoadPlotConfiguration(const PM_Object& file, std::u16string_view name,
                           HT_Plotter_Definition& definition) {
  const PM_Value_Reader reader(kWhere, name);
  const PM_Node* settings = file.root().child(u"plot_configuration");
  if (settings == nullptr) reader.fail(1, "no plot_configuration node");

  const auto configuration = definition.get_plotter_configuration();
  const auto capabilities = definition.get_plotter_capabilities();
  const auto media = configuration ? configuration->get_media_configuration() : nullptr;
  const auto selection = configuration ? configuration->get_res_color_mem_configuration() : nullptr;
  const auto io = configuration ? configuration->get_io_configuration() : nullptr;
  const auto custom = configuration ? configuration->get_custom_configuration() : nullptr;
  const auto entries = capabilities ? capabilities->get_res_color_mem_capabilities() : nullptr;
  // Each part is checked before anything is set, so a definition lacking one is left as it was.
  if (!media || !selection || !io || !custom || !entries) {
    throw HT_Error(nullptr, HT_MESSAGE_CONFIG_FILE, kWhere,
                   u"the plotter definition lacks its configuration or capabilities", u"");
  }

  const std::u16string media_name = reader.required_text(*settings, u"media");
  const std::u16string source = reader.required_text(*settings, u"source");
  // The media is checked against the capabilities before either the media or the source name is
  // set.
  CheckMedia(reader, *settings, capabilities->get_media_capabilities().get(), media_name, source);
  media->set_media_name(HT_String(media_name));
  media->set_source_name(HT_String(source));
  const std::vector<float> area = reader.numbers(*settings, u"printable", 4);
  media->set_printable_area(HT_Printable_Area{area[0], area[1], area[2], area[3]});
  media->set_copies(reader.integer(*settings, u"copies", 1));
  // media_option is read only when written; otherwise the media options stay as they were.
  if (settings->property(u"media_option") != nullptr) {
    media->set_media_options(HT_Media_Options{reader.integer(*settings, u"media_option", 0, 1)});
  }

  const std::u16string resolution = reader.required_text(*settings, u"resolution");
  const int index = entries->find(resolution.c_str());
  if (index < 0) {
    reader.fail(
        PM_Value_Reader::line_of(*settings, u"resolution"),
        "the plotter offers no resolution and colour entry '" + Utf8FromUtf16(resolution) + "'");
  }
  // The index found among the capabilities selects both the position and that entry itself.
  selection->select(index, entries->get_entry(index).get());
  io->set_port(HT_String(reader.text(*settings, u"output")));

  if (const PM_Node* items = settings->child(u"custom")) {
    for (const PM_Node::Entry& entry : items->entries) {
      // Only properties are items; any other entry under custom is skipped.
      if (entry.type != PM_PROPERTY) continue;
      const std::unique_ptr<HT_Custom_Data> data = ParseItem(reader, entry);
      // data is freed at the end of this pass of the loop, just after add.
      const HT_Custom_Config_Item item(HT_String(entry.name), data.get());
      custom->add(&item);
    }
  }
}

std::vector<SavedItem> SavedCustomItems(const HT_Plotter_Definition& definition) {
  std::vector<SavedItem> saved;
  const auto configuration = definition.get_plotter_configuration();
  const auto custom = configuration ? configuration->get_custom_configuration() : nullptr;
  if (!custom) return saved;
  for (const auto& item : custom->items()) {
    const auto data = item->get_data();
    // Items without data are left out, so they are neither compared nor saved.
    if (data) saved.push_back({item->get_name().str(), SavedValue(*data)});
  }
  return saved;
}

std::vector<SavedItem> ChangedItems(const std::vector<SavedItem>& before,
                                    const std::vector<SavedItem>& after) {
  std::vector<SavedItem> changed;
  for (const SavedItem& item : after) {
    bool same = false;
    // An item is unchanged only when some earlier item equals it in both name and value. ('speed',
    // 'long 5') against ('speed', 'long 3') is changed, and so is a name absent from before.
    for (const SavedItem& old : before) same = same || old == item;
    if (!same) changed.push_back(item);
  }
  return changed;
}

void SaveCustomItems(const std::string& unix_path, const std::vector<SavedItem>& items) {
  const std::u16string path = winpath::FromUnix(unix_path);
  const PM_Value_Reader reader(kSaveWhere, Utf16FromUtf8(unix_path));
  // Another run saving the same file waits, and this one then changes its
  // items in the file as that run left it; every path to the file takes the
  // one lock.
  const settingsfile::Lock lock(unix_path);
  if (lock.error() != 0) CannotSave(lock.Problem(unix_path));
  std::string text;
  if (settingsfile::ReadWhole(unix_path, kLongestConfiguration, false, text) !=
      settingsfile::ReadResult::kRead) {
    CannotSave(unix_path + ": cannot be read");
  }
  PM_Object file;
  // Parsing the very text read under the lock keeps each entry's line number pointing at the same
  // line split out below.
  file.load_text(text, path.c_str(), PM_FILE_PLOT_CONFIG, u"\\");
  const PM_Node* settings = file.root().child(u"plot_configuration");
  const PM_Node* custom = settings != nullptr ? settings->child(u"custom") : nullptr;
  if (custom == nullptr) reader.fail(1, "no custom items to save into");

  std::vector<std::string> lines;
  // Splitting on '\n' keeps any '\r' on its line and yields a final empty line after a trailing
  // newline. 'a\nb\n' gives 'a', 'b', '', and the join below turns them back into 'a\nb\n'.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (const SavedItem& item : items) {
    int line = 0;
    for (const PM_Node::Entry& entry : custom->entries) {
      // When the same name is written twice, the later line is the one rewritten.
      if (entry.type == PM_PROPERTY && entry.name == item.name) line = entry.line;
    }
    // A line of 0 means the item is not among the file's custom properties.
    if (line < 1 || static_cast<std::size_t>(line) > lines.size()) {
      reader.fail(1, "no custom item " + Utf8FromUtf16(item.name) + " to save into");
    }
    std::string& written = lines[static_cast<std::size_t>(line) - 1];
    written = WithValue(written, Utf8FromUtf16(item.value));
  }
  text.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  // Nothing is written until every item has found its line.
  const int error = PM_Replace_File(path.c_str(), text);
  if (error != 0) CannotSave(settingsfile::Describe(unix_path, error));
}

}  // namespace plothost
