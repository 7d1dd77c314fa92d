/*
 * Fills a plotter definition's capabilities from a DRC file read through PM_Object. Load finds the
 * file beside the plug-in with drc_path_of, reads it and hands it to PM_Load_DRC_Capabilities,
 * which takes the media, resolutions, custom_capabilities and io nodes in turn when they are
 * present. Under REPLACE_ALL each of the first three groups is cleared before loading. Under other
 * policies, entries already present by name are kept and file entries with the same name are
 * skipped. Bad values go to PM_Value_Reader::fail with the node's line, and Load turns any
 * HT_Exception into a false result reported to the handler.
 */
#include "platform/host/capsloader/pm_drc_caps_loader.h"

#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/configfile/pm_object.h"
#include "platform/host/configfile/pm_values.h"
#include "platform/host/language/host_language.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_paths.h"

#ifndef HT_INTERFACE
#error "HT_INTERFACE must name the host interface generation"
#endif

namespace {

constexpr const char16_t* kWhere = u"PM_DRC_Caps_Loader::Load";

// `count` numbers, each above 0.
std::vector<float> PositiveNumbers(const PM_Value_Reader& reader, const PM_Node& node,
                                   std::u16string_view key, std::size_t count) {
  // The test !(number > 0) also catches NaN, which a plain number <= 0 test would let through.
  std::vector<float> numbers = reader.numbers(node, key, count);
  for (const float number : numbers) {
    if (!(number > 0)) {
      reader.fail(PM_Value_Reader::line_of(node, key),
                  Utf8FromUtf16(key) + " must be above 0 in '" + Utf8FromUtf16(node.name) + "'");
    }
  }
  return numbers;
}

// One node of `sizes`: a media and its size, unless the media is known.
void LoadMediaSize(const PM_Value_Reader& reader, const PM_Node& node, HT_Media_Capabilities& caps,
                   HT_Media_Size_List& sizes) {
  // A media already known by name is skipped whole, so its size is not added to the size list
  // either.
  if (caps.find_media(node.name.c_str())) return;
  const std::vector<float> size = PositiveNumbers(reader, node, u"size", 2);
  const std::vector<float> area = reader.numbers(node, u"printable", 4);
  const std::u16string units = reader.text(node, u"units");
  // Only mm and dots are accepted; the four printable-area numbers are read but not checked for
  // sign.
  if (units != u"mm" && units != u"dots") {
    reader.fail(PM_Value_Reader::line_of(node, u"units"), "units must be mm or dots");
  }
  const HT_Media_Size media_size(HT_String(node.name), size[0], size[1],
                                 units == u"mm" ? HT_MEDIA_UNITS_MM : HT_MEDIA_UNITS_DOTS,
                                 HT_Printable_Area{area[0], area[1], area[2], area[3]});
  sizes.add(&media_size);
  const HT_Media_Description description(
      HT_String(node.name), HT_String(reader.text(node, u"source")), HT_String(node.name));
  caps.add_media(&description);
}

void LoadMedia(const PM_Value_Reader& reader, const PM_Node& media, HT_Media_Capabilities& caps,
               HT_Caps_Loader::Load_Policy policy) {
  if (policy == HT_Caps_Loader::REPLACE_ALL) caps.clear();
  if (const PM_Node* sources = media.child(u"sources")) {
    for (const PM_Node::Entry& entry : sources->entries) {
      // Only plain properties become sources; nested nodes and names already present are passed
      // over.
      if (entry.type != PM_PROPERTY || caps.find_source(entry.name.c_str())) continue;
      const HT_Media_Source source{HT_String(entry.name), HT_String(entry.value)};
      caps.add_source(&source);
    }
  }
  HT_Media_Size_List& sizes = *caps.get_media_sizes();
  if (const PM_Node* list = media.child(u"sizes")) {
    for (const PM_Node::Entry& entry : list->entries) {
      if (entry.type == PM_NODE) LoadMediaSize(reader, *entry.node, caps, sizes);
    }
  }
  // The default must name a size in the list after loading, and that list includes sizes kept from
  // before. Under the other policies an existing default is left as it is, and only an empty one
  // is set.
  if (const std::u16string* default_size = media.property(u"default_size")) {
    if (!sizes.find(default_size->c_str())) {
      reader.fail(PM_Value_Reader::line_of(media, u"default_size"),
                  "default_size names no listed size: '" + Utf8FromUtf16(*default_size) + "'");
    }
    if (policy == HT_Caps_Loader::REPLACE_ALL || sizes.get_default_name().empty()) {
      sizes.set_default(HT_String(*default_size));
    }
  }
}

void LoadResolutions(const PM_Value_Reader& reader, const PM_Node& resolutions,
                     HT_ResColorMem_Capabilities& caps, HT_Caps_Loader::Load_Policy policy) {
  if (policy == HT_Caps_Loader::REPLACE_ALL) caps.clear();
  for (const PM_Node::Entry& entry : resolutions.entries) {
    // find returns an index, so any value of 0 or more means the name is already present.
    if (entry.type != PM_NODE || caps.find(entry.name.c_str()) >= 0) continue;
    const PM_Node& node = *entry.node;
    // dpi must be two numbers above 0; color_system and color_value are read as integers with no
    // range check here.
    const std::vector<float> dpi = PositiveNumbers(reader, node, u"dpi", 2);
    const HT_ResColorMem combination(HT_String(node.name), HT_Resolution{dpi[0], dpi[1]},
                                     reader.integer(node, u"color_system"),
                                     reader.integer(node, u"color_value"));
    caps.add(&combination);
  }
}

void LoadCustom(const PM_Node& custom, HT_Custom_Capabilities& caps,
                HT_Caps_Loader::Load_Policy policy) {
  if (policy == HT_Caps_Loader::REPLACE_ALL) caps.clear();
  for (const PM_Node::Entry& entry : custom.entries) {
    if (entry.type != PM_PROPERTY || caps.find(entry.name.c_str())) continue;
    const HT_Custom_Capability_Value value{HT_String(entry.value)};
    const HT_Custom_Capability capability(HT_String(entry.name), &value);
    caps.add(&capability);
  }
}

// "5:3, 5:7": (group, feature) pairs.
void LoadIo(const PM_Value_Reader& reader, const PM_Node& io, HT_Plotter_IO_Capabilities& caps) {
  const std::string text = Utf8FromUtf16(reader.text(io, u"features"));
  const int line = PM_Value_Reader::line_of(io, u"features");
  // A blank or all-whitespace features value adds nothing.
  if (text.find_first_not_of(" \t") == std::string::npos) return;
  const std::string subject = "a group or feature in features";
  std::string_view rest = text;
  // Each pass cuts the text at the next comma. For "5:3, 5:7" the first pair is "5:3", giving
  // group 5 and feature 3, and rest becomes " 5:7". The second pass finds no comma, so pair equals
  // rest and the loop ends after adding that pair. A trailing comma leaves an empty pair, which
  // has no colon and goes to reader.fail.
  while (true) {
    const std::string_view pair = rest.substr(0, rest.find(','));
    const std::size_t colon = pair.find(':');
    if (colon == std::string_view::npos) reader.fail(line, "features must read like 5:3, 5:7");
    // The full int range is allowed, so the casts to int keep the values unchanged.
    const auto group = reader.whole_number(pair.substr(0, colon), INT_MIN, INT_MAX, line, subject);
    const auto feature =
        reader.whole_number(pair.substr(colon + 1), INT_MIN, INT_MAX, line, subject);
    caps.add_feature(static_cast<int>(group), static_cast<int>(feature));
    if (pair.size() == rest.size()) break;
    rest.remove_prefix(pair.size() + 1);
  }
}

}  // namespace

void PM_Load_DRC_Capabilities(const PM_Object& file, std::u16string_view name,
                              HT_Plotter_Capabilities& caps, HT_Caps_Loader::Load_Policy policy) {
  const auto media = caps.get_media_capabilities();
  const auto resolutions = caps.get_res_color_mem_capabilities();
  const auto custom = caps.get_custom_capabilities();
  const auto io = caps.get_io_capabilities();
  // All four capability groups must exist before any node is read, so a partial definition is
  // refused before anything changes.
  if (!media || !resolutions || !custom || !io) {
    throw HT_Error(nullptr, HT_MESSAGE_CONFIG_FILE, kWhere,
                   u"the definition lacks its capabilities", u"");
  }
  const PM_Value_Reader reader(kWhere, name);
  // Absent top-level nodes are skipped, which leaves those capabilities untouched even under
  // REPLACE_ALL.
  if (const PM_Node* node = file.root().child(u"media")) LoadMedia(reader, *node, *media, policy);
  if (const PM_Node* node = file.root().child(u"resolutions")) {
    LoadResolutions(reader, *node, *resolutions, policy);
  }
  if (const PM_Node* node = file.root().child(u"custom_capabilities")) {
    LoadCustom(*node, *custom, policy);
  }
  if (const PM_Node* node = file.root().child(u"io")) LoadIo(reader, *node, *io);
}

PM_DRC_Caps_Loader::PM_DRC_Caps_Loader() = default;

PM_DRC_Caps_Loader::PM_DRC_Caps_Loader(HT_Smart_Pointer<HT_Error_Handler> handler)
    : handler_(std::move(handler)) {}

PM_DRC_Caps_Loader::~PM_DRC_Caps_Loader() = default;

HT_String PM_DRC_Caps_Loader::drc_path_of(const HT_String& plugin_path) {
  WCHAR drive[_MAX_DRIVE];
  WCHAR dir[_MAX_DIR];
  WCHAR name[_MAX_FNAME];
  // Only the drive, directory and name are asked for, so the extension is dropped. A path that
  // cannot be split gives an empty path.
  if (_wsplitpath_s(plugin_path.c_str(), drive, _MAX_DRIVE, dir, _MAX_DIR, name, _MAX_FNAME,
                    nullptr, 0) != 0) {
    return {};
  }
  HT_String path(drive);
  path += dir;
  // With a language folder, "C:\\Plug\\Foo.dll" becomes "C:\\Plug\\" plus the folder, a backslash
  // and "Foo.DRC". Without one it becomes "C:\\Plug\\Foo.DRC".
  if (const WCHAR* language = GetLanguageFolder(HT_INTERFACE)) {
    path += language;
    path += u"\\";
  }
  path += name;
  path += u".DRC";
  return path;
}

bool PM_DRC_Caps_Loader::Load(HT_Smart_Pointer<HT_Plotter_Definition> definition,
                              Load_Policy policy) {
  bool loaded = false;
  try {
    // A null definition yields null parts, so it gets the same refusal as one that lacks them.
    const auto meta = definition ? definition->get_meta_capabilities() : nullptr;
    const auto caps = definition ? definition->get_plotter_capabilities() : nullptr;
    if (!meta || !caps) {
      throw HT_Error(nullptr, HT_MESSAGE_CONFIG_FILE, kWhere,
                     u"the definition lacks its capabilities", u"");
    }
    const HT_String path = drc_path_of(meta->get_driver_path_name());
    PM_Object file(handler_);
    file.load(path.c_str(), PM_FILE_CAPABILITIES, u"\\");
    PM_Load_DRC_Capabilities(file, path.str(), *caps, policy);
    loaded = true;
  } catch (HT_Exception* error) {
    const HT_Caught_Exception caught(error);
    if (handler_) handler_->report(*error);
  } catch (const HT_Exception& error) {
    if (handler_) handler_->report(error);
  }
  definition.release();
  return loaded;
}
