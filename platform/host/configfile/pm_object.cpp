/*
 * Loads, queries and saves a hierarchical text configuration. Parser turns UTF-8 bytes, line by
 * line, into a tree of PM_Node entries kept in file order, and Writer turns such a tree back into
 * text that Parser reads the same way. Both report problems as a Fault carrying a line number;
 * load_text and save_text catch it, and Refuse rethrows it as a heap-allocated HT_Exception naming
 * the file. Queries split a key path at the object's separator, walk child nodes from the root,
 * and read a property or one '|'-separated part of it. A parsed tree replaces the held one only
 * once the whole file has parsed.
 */
#include "platform/host/configfile/pm_object.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/host/plotcfg/ht_exception.h"
#include "platform/posix/settings_file.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"

namespace {

// Counted in UTF-8 bytes per line, without the line end. Parse and Writer::Line apply the same
// limit, so any text Writer produces reads back.
constexpr std::size_t kMaxLineBytes = 65536;
// Parser refuses a new node while 64 are already open, and Writer refuses a node entry at depth 64
// or more, so both accept at most 64 levels of nodes.
constexpr std::size_t kMaxDepth = 64;
// 16 << 20 = 16,777,216 bytes. It is checked on the input before parsing and on the written text
// once it is built.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

// Operation names passed as the 'where' of the HT_Exception that Refuse throws.
constexpr const WCHAR* kLoad = u"PM_Object::load";
constexpr const WCHAR* kSave = u"PM_Object::save";

// A fault found in a file's text. Line 0 stands for the file as a whole.
struct Fault {
  int line;
  std::u16string what;
};

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// Every unit from 0x80 up counts, so names in any script stay bare; Writer separately quotes names
// that hold lone surrogates.
bool IsNameChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c == u'-' || c == u'.' || c >= 0x80;
}

bool IsHigh(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
// Includes tab and line feed, both below 0x20, which is why ValueNeedsQuotes quotes any value that
// holds them.
bool IsControl(char16_t c) {
  return c < 0x20 || c == 0x7F;
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// std::to_string yields only ASCII digits and '-', so widening each char gives the same text in
// UTF-16.
std::u16string Number(long long n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// Names quoted in messages are cut short: the exception keeps only the first
// 259 characters of its detail, and the fault must survive.
std::u16string Shown(std::u16string_view name) {
  constexpr std::size_t kShown = 40;
  std::u16string out;
  // Control characters become '?' so that a message stays on one line.
  for (char16_t c : name.substr(0, kShown)) out += IsControl(c) ? u'?' : c;
  if (name.size() > kShown) {
    // A high surrogate left as the 40th unit is dropped, so the cut never ends in half a pair
    // before the '...'.
    if (IsHigh(out.back())) out.pop_back();
    out += u"...";
  }
  return out;
}

// Utf16FromUtf8 quietly replaces what it cannot decode and accepts overlong
// forms; a configuration file must be refused instead.
bool IsValidUtf8(std::string_view text) {
  // Example: the overlong pair C0 80 decodes to c = 0, which is below the two-byte lowest of 0x80,
  // and is refused; ED A0 80 decodes to 0xD800, a surrogate, and is refused too.
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t extra;
    char32_t c;
    char32_t lowest;
    if ((lead & 0xE0) == 0xC0) {
      extra = 1, c = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, c = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, c = lead & 0x07, lowest = 0x10000;
    } else {
      // Any other lead byte, such as a stray continuation byte 80 to BF or a byte from F8 to FF,
      // is refused.
      return false;
    }
    // Fewer than `extra` bytes follow the lead, so the character is cut off at the end of the
    // line.
    if (text.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::size_t SkipBlanks(std::u16string_view text, std::size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

// Builds the tree one line at a time. frames_ is a stack whose bottom is the root and whose top is
// the node that new statements go into; each frame also remembers the property keys already seen
// in that node. The root must outlive the Parser. On a Fault the tree is left partly built, which
// is why load_text parses into a scratch tree.
class Parser {
 public:
  explicit Parser(PM_Node& root) { frames_.push_back({&root, {}}); }

  void Parse(std::string_view bytes) {
    // A leading UTF-8 byte-order mark is dropped so that it does not become part of the first
    // name.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::size_t start = 0;
    // Each '\n' ends a line, and a final line without one is still read. A trailing '\n' adds no
    // empty line because start then equals the size, and an empty input leaves the root with no
    // entries.
    while (start < bytes.size()) {
      ++line_;
      std::size_t end = bytes.find('\n', start);
      if (end == std::string_view::npos) end = bytes.size();
      std::string_view text = bytes.substr(start, end - start);
      // Only one '\r' before the '\n' is removed, so CRLF files read like LF files.
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      // Checked on the raw bytes before decoding, which matches the byte count that Writer::Line
      // checks.
      if (text.size() > kMaxLineBytes) Fail(u"line too long");
      if (!IsValidUtf8(text)) Fail(u"invalid UTF-8");
      // Names and values travel on as NUL-terminated text, which a NUL would cut.
      if (text.find('\0') != std::string_view::npos) Fail(u"NUL character");
      Statement(Utf16FromUtf8(text));
      start = end + 1;
    }
    // Any frame above the root is a node whose '}' never came; the innermost one is reported with
    // the line it opened on.
    if (frames_.size() > 1) {
      const PM_Node& open = *frames_.back().node;
      Fail(u"missing '}' for node '" + Shown(open.name) + u"' opened on line " + Number(open.line));
    }
  }

 private:
  struct Frame {
    PM_Node* node;
    std::unordered_map<std::u16string, int> keys;  // key -> its line, to report duplicates
  };

  // Every parse error leaves through here, tagged with line_, which Parse increments before
  // handling each line.
  [[noreturn]] void Fail(std::u16string what) const { throw Fault{line_, std::move(what)}; }

  // One line is one statement: blank, a comment, a lone '}', 'name {', or 'name = value'. A '#'
  // starts a comment only as the first non-blank character, so in 'a = b # c' the value is 'b #
  // c'.
  void Statement(std::u16string_view text) {
    std::size_t pos = SkipBlanks(text, 0);
    if (pos == text.size() || text[pos] == u'#') return;
    if (text[pos] == u'}') {
      if (SkipBlanks(text, pos + 1) != text.size()) Fail(u"unexpected text after '}'");
      // Only frames above the root can be closed.
      if (frames_.size() == 1) Fail(u"unbalanced '}'");
      frames_.pop_back();
      return;
    }

    std::u16string name;
    std::u16string shown;
    if (text[pos] == u'"') {
      pos = Quoted(text, pos, name);
      shown = u"\"" + Shown(name) + u"\"";
    } else {
      // A bare name runs to the first character that IsNameChar rejects. 'a b = 1' therefore stops
      // at 'a' and fails below with "expected '=' or '{' after 'a'".
      const auto end = static_cast<std::size_t>(
          std::find_if_not(text.begin() + pos, text.end(), IsNameChar) - text.begin());
      if (end == pos) {
        // Two units are shown when the offending character is a surrogate pair, so that Shown
        // never splits it.
        const std::size_t width = IsHigh(text[pos]) && pos + 1 < text.size() ? 2 : 1;
        Fail(u"expected a name, found '" + Shown(text.substr(pos, width)) + u"'");
      }
      name = text.substr(pos, end - pos);
      shown = u"'" + Shown(name) + u"'";
      pos = end;
    }

    pos = SkipBlanks(text, pos);
    if (pos < text.size() && text[pos] == u'{') {
      if (SkipBlanks(text, pos + 1) != text.size()) Fail(u"unexpected text after '{'");
      // frames_ holds the root plus the open nodes, so this refuses a 65th level of nodes.
      if (frames_.size() > kMaxDepth) Fail(u"nesting too deep");
      // The reference stays valid while the parent's entries grow, because the child lives on the
      // heap behind its Entry's unique_ptr and growth moves only that pointer.
      PM_Node& child = frames_.back().node->add_node(name);
      child.line = line_;
      frames_.back().node->entries.back().line = line_;
      frames_.push_back({&child, {}});
    } else if (pos < text.size() && text[pos] == u'=') {
      pos = SkipBlanks(text, pos + 1);
      std::u16string value;
      if (pos < text.size() && text[pos] == u'"') {
        pos = Quoted(text, pos, value);
        if (SkipBlanks(text, pos) != text.size()) Fail(u"unexpected text after the closing quote");
      } else {
        // An unquoted value is the rest of the line with trailing blanks removed. It may be empty,
        // as in 'a =', and quotes after its first character are kept literally.
        std::size_t end = text.size();
        while (end > pos && IsBlank(text[end - 1])) --end;
        value = text.substr(pos, end - pos);
      }
      Frame& frame = frames_.back();
      // Keys are unique per node only. A node may share its name with a key or with other nodes,
      // which matches Writer's check.
      const auto [first, added] = frame.keys.emplace(name, line_);
      if (!added) {
        Fail(u"duplicate key '" + Shown(name) + u"' (first on line " + Number(first->second) +
             u")");
      }
      // Not set_property: its search for an existing key is linear.
      frame.node->entries.push_back(
          PM_Node::Entry{PM_PROPERTY, std::move(name), std::move(value), nullptr, line_});
    } else {
      Fail(u"expected '=' or '{' after " + shown);
    }
  }

  // Decodes the quoted string opening at text[pos]; answers the position
  // after its closing quote.
  std::size_t Quoted(std::u16string_view text, std::size_t pos, std::u16string& out) const {
    ++pos;
    for (;;) {
      // Reaching the end of the line ends the attempt, because quoted text cannot span lines;
      // Writer writes a newline as an escape.
      if (pos >= text.size()) Fail(u"unterminated string");
      const char16_t c = text[pos++];
      if (c == u'"') return pos;
      if (c != u'\\') {
        out += c;
        continue;
      }
      if (pos >= text.size()) Fail(u"unterminated string");
      const char16_t escape = text[pos++];
      switch (escape) {
        case u'"':
        case u'\\':
          out += escape;
          break;
        case u'n':
          out += u'\n';
          break;
        case u't':
          out += u'\t';
          break;
        case u'u': {
          std::size_t digits = 0;
          char16_t unit = 0;
          while (digits < 4 && pos + digits < text.size() && HexDigit(text[pos + digits]) >= 0) {
            unit = static_cast<char16_t>(unit * 16 + HexDigit(text[pos + digits]));
            ++digits;
          }
          if (digits < 4) {
            Fail(u"bad escape '\\u" + std::u16string(text.substr(pos, digits)) +
                 u"' (needs four hex digits)");
          }
          // The escaped form of NUL is refused for the same reason as a raw one.
          if (unit == 0) Fail(u"NUL character (\\u0000)");
          out += unit;
          pos += 4;
          break;
        }
        default: {
          const std::size_t width = IsHigh(escape) && pos < text.size() ? 2 : 1;
          Fail(u"bad escape '\\" + Shown(text.substr(pos - 1, width)) + u"'");
        }
      }
    }
  }

  std::vector<Frame> frames_;
  // The 1-based number of the line being parsed, or 0 before the first.
  int line_ = 0;
};

// Where the tree is written back: the same statements, quoted wherever the
// bare form would not read back the same.
class Writer {
 public:
  std::string Write(const PM_Node& root) {
    Node(root, 0);
    if (out_.size() > kMaxFileBytes) throw Fault{0, u"file too large"};
    return std::move(out_);
  }

 private:
  static bool HasLoneSurrogate(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1])) {
        ++i;
      } else if (IsHigh(text[i]) || IsLow(text[i])) {
        return true;
      }
    }
    return false;
  }

  static bool HasNul(std::u16string_view text) {
    return text.find(u'\0') != std::u16string_view::npos;
  }

  // An empty name would read back as no name at all, and any character outside IsNameChar would
  // end a bare name early.
  static bool NameNeedsQuotes(std::u16string_view name) {
    // A leading U+FEFF would be taken for a byte-order mark on the first line.
    return name.empty() || name.front() == 0xFEFF ||
           !std::all_of(name.begin(), name.end(), IsNameChar) || HasLoneSurrogate(name);
  }

  // A value is quoted only where the bare form would read back differently: a leading quote would
  // start a string, outer blanks would be trimmed, and control characters such as a newline would
  // break the line. An empty value is never quoted, since 'name =' reads back as empty.
  static bool ValueNeedsQuotes(std::u16string_view value) {
    if (value.empty()) return false;
    return value.front() == u'"' || IsBlank(value.front()) || IsBlank(value.back()) ||
           std::any_of(value.begin(), value.end(), IsControl) || HasLoneSurrogate(value);
  }

  static std::u16string Quote(std::u16string_view text) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    std::u16string out = u"\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char16_t c = text[i];
      if (IsHigh(c) && i + 1 < text.size() && IsLow(text[i + 1])) {
        out += c;
        out += text[++i];
      } else if (c == u'"' || c == u'\\') {
        out += u'\\';
        out += c;
      } else if (c == u'\n') {
        out += u"\\n";
      } else if (c == u'\t') {
        out += u"\\t";
      } else if (IsControl(c) || IsHigh(c) || IsLow(c)) {
        out += u"\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
      } else {
        out += c;
      }
    }
    return out + u"\"";
  }

  static std::u16string NameText(std::u16string_view name) {
    return NameNeedsQuotes(name) ? Quote(name) : std::u16string(name);
  }

  // line_ counts written lines, so faults can name the line a bad entry would have taken. The
  // indentation of two spaces per depth counts towards the line limit, because the parser measures
  // the indented line.
  void Line(std::size_t depth, std::u16string_view text) {
    ++line_;
    const std::string bytes = Utf8FromUtf16(text);
    if (bytes.size() + 2 * depth > kMaxLineBytes) throw Fault{line_, u"line too long"};
    out_.append(2 * depth, ' ');
    out_ += bytes;
    out_ += '\n';
  }

  void Node(const PM_Node& node, std::size_t depth) {
    std::unordered_set<std::u16string_view> keys;
    // Faults raised before an entry's line is written name line_ + 1, the line where that entry
    // would have gone.
    for (const PM_Node::Entry& entry : node.entries) {
      if (HasNul(entry.name))
        throw Fault{line_ + 1, u"NUL character in '" + Shown(entry.name) + u"'"};
      if (entry.type == PM_NODE) {
        if (depth >= kMaxDepth) throw Fault{line_ + 1, u"nesting too deep"};
        Line(depth, NameText(entry.name) + u" {");
        // A node entry without a child object is still written, as an empty node.
        if (entry.node) Node(*entry.node, depth + 1);
        Line(depth, u"}");
      } else {
        // The set views names owned by node.entries, which outlive the loop. Only properties are
        // checked, as in the parser.
        if (!keys.insert(entry.name).second) {
          throw Fault{line_ + 1, u"duplicate key '" + Shown(entry.name) + u"'"};
        }
        if (HasNul(entry.value)) {
          throw Fault{line_ + 1, u"NUL character in the value of '" + Shown(entry.name) + u"'"};
        }
        // An empty value gives 'name =' with no trailing space.
        std::u16string text = NameText(entry.name) + u" =";
        if (!entry.value.empty()) {
          text += u' ';
          text += ValueNeedsQuotes(entry.value) ? Quote(entry.value) : entry.value;
        }
        Line(depth, text);
      }
    }
  }

  std::string out_;
  int line_ = 0;
};

[[noreturn]] void Refuse(const WCHAR* where, std::u16string_view path, int line,
                         std::u16string_view what) {
  std::u16string tail = line > 0 ? u":" + Number(line) : std::u16string();
  tail += u": ";
  tail += what;
  // A long path gives up its head so that the fault stays in the kept detail.
  std::u16string shown(path);
  if (shown.size() + tail.size() > HT_Exception::kMaxDetail) {
    const std::size_t room =
        HT_Exception::kMaxDetail > tail.size() + 3 ? HT_Exception::kMaxDetail - tail.size() - 3 : 0;
    shown = u"..." + shown.substr(shown.size() - std::min(room, shown.size()));
  }
  const std::u16string detail = shown + tail;
  // The exception is thrown as a pointer to a new object, which the catcher deletes.
  throw new HT_Exception(nullptr, HT_MESSAGE_CONFIG_FILE, where, detail.c_str(), u"");
}

void CheckFileType(std::u16string_view given, int file_type) {
  if (file_type != PM_FILE_CAPABILITIES && file_type != PM_FILE_PLOT_CONFIG) {
    Refuse(kLoad, given, 0, u"unknown file type " + Number(file_type));
  }
}

// Where a file that may not exist yet goes: its folder found without regard
// to case, as for an existing file.
bool TargetPath(std::u16string_view windows_path, std::string& unix_path) {
  if (!winpath::ToExistingUnix(windows_path, unix_path)) return false;
  struct stat info;
  // For an existing file the canonical path from realpath is used; if realpath fails, the mapped
  // path is kept.
  if (::stat(unix_path.c_str(), &info) == 0) {
    // Replace the file a link points to, not the link.
    if (char* real = ::realpath(unix_path.c_str(), nullptr)) {
      unix_path = real;
      std::free(real);
    }
    return true;
  }
  // For a file that does not exist yet, only the folder part goes through winpath::ResolveCase and
  // the file name is kept as given. A path with no '/', or with only a leading one, stays as
  // mapped.
  const std::size_t slash = unix_path.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    unix_path = winpath::ResolveCase(unix_path.substr(0, slash)) + unix_path.substr(slash);
  }
  return !unix_path.empty();
}

// The parts of a key path; a leading separator stands for the root.
std::vector<std::u16string_view> SplitPath(const WCHAR* key, std::u16string_view separator) {
  // Example with separator '\': '\A\B\c' and 'A\B\c' both give A, B and c, while null, '' and '\'
  // give no parts, which names the root. Repeated or trailing separators yield empty parts, which
  // match only children whose name is empty.
  std::u16string_view path = key != nullptr ? key : u"";
  if (path.starts_with(separator)) path.remove_prefix(separator.size());
  std::vector<std::u16string_view> parts;
  if (path.empty()) return parts;
  for (;;) {
    const std::size_t at = path.find(separator);
    parts.push_back(path.substr(0, at));
    if (at == std::u16string_view::npos) break;
    path.remove_prefix(at + separator.size());
  }
  return parts;
}

const PM_Node* Walk(const PM_Node& root, const std::vector<std::u16string_view>& parts,
                    std::size_t count) {
  const PM_Node* node = &root;
  // Follows the first `count` parts, and a missing child stops the walk with null. A count of 0
  // answers the root.
  for (std::size_t i = 0; i < count && node != nullptr; ++i) node = node->child(parts[i]);
  return node;
}

// Part `index` of a value split at every '|'; the whole value for -1.
std::optional<std::u16string_view> Part(std::u16string_view value, int index) {
  // Example with value 'a|b|c': index 1 gives 'b' and index 2 gives 'c'. Index 3 gives nothing,
  // since there are only two bars; -1 gives the whole value and any other negative index gives
  // nothing.
  if (index == -1) return value;
  if (index < 0) return std::nullopt;
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    const std::size_t bar = value.find(u'|', start);
    if (bar == std::u16string_view::npos) return std::nullopt;
    start = bar + 1;
  }
  const std::size_t end = value.find(u'|', start);
  return value.substr(start, end == std::u16string_view::npos ? end : end - start);
}

}  // namespace

// When names repeat, the first matching node entry in file order wins. Node entries without a
// child object are skipped.
const PM_Node* PM_Node::child(std::u16string_view child_name) const {
  for (const Entry& entry : entries) {
    if (entry.type == PM_NODE && entry.node && entry.name == child_name) return entry.node.get();
  }
  return nullptr;
}

// Linear in the node's entries; the first property with the key wins.
const std::u16string* PM_Node::property(std::u16string_view key) const {
  for (const Entry& entry : entries) {
    if (entry.type == PM_PROPERTY && entry.name == key) return &entry.value;
  }
  return nullptr;
}

// Always appends, even when a node of that name already exists. The returned reference points at
// the heap node and is unaffected when entries grows. The entry's line is 0 until a caller sets
// it.
PM_Node& PM_Node::add_node(std::u16string_view node_name) {
  auto node = std::make_unique<PM_Node>();
  node->name = node_name;
  PM_Node& added = *node;
  entries.push_back(Entry{PM_NODE, std::u16string(node_name), {}, std::move(node), 0});
  return added;
}

void PM_Node::set_property(std::u16string_view key, std::u16string_view value) {
  for (Entry& entry : entries) {
    if (entry.type == PM_PROPERTY && entry.name == key) {
      entry.value = value;
      return;
    }
  }
  entries.push_back(Entry{PM_PROPERTY, std::u16string(key), std::u16string(value), nullptr, 0});
}

PM_Iterator::PM_Iterator(const PM_Node* node, int flags) : node_(node), flags_(flags) {}

// next_ also advances past skipped entries, so each entry is looked at once, and once the end is
// reached every call answers false. Without PM_ITERATE_ENTRIES in the flags only nodes are
// reported.
bool PM_Iterator::nextNode(HT_String& name, int& type) {
  const bool all = (flags_ & PM_ITERATE_ENTRIES) != 0;
  while (next_ < node_->entries.size()) {
    const PM_Node::Entry& entry = node_->entries[next_++];
    if (!all && entry.type != PM_NODE) continue;
    name = HT_String(std::u16string_view(entry.name));
    type = entry.type;
    return true;
  }
  return false;
}

PM_Object::PM_Object() = default;

PM_Object::PM_Object(HT_Smart_Pointer<HT_Error_Handler> handler) : handler_(std::move(handler)) {}

PM_Object::~PM_Object() = default;

void PM_Object::load(const WCHAR* path, int file_type, const WCHAR* separator) {
  const std::u16string_view given = path != nullptr ? path : u"";
  CheckFileType(given, file_type);
  using settingsfile::ReadResult;
  std::string unix_path;
  std::string bytes;
  // A path that cannot be mapped counts as absent. It is refused as 'cannot be read', as is any
  // read result other than the three named below.
  const ReadResult read = winpath::ToExistingUnix(given, unix_path)
                              ? settingsfile::ReadWhole(unix_path, kMaxFileBytes, false, bytes)
                              : ReadResult::kAbsent;
  if (read == ReadResult::kNotTrusted) Refuse(kLoad, given, 0, u"not a regular file");
  if (read == ReadResult::kTooLong) Refuse(kLoad, given, 0, u"file too large");
  if (read != ReadResult::kRead) Refuse(kLoad, given, 0, u"cannot be read");
  // The caller's path, not the mapped Unix path, names the file in any later error.
  load_text(bytes, path, file_type, separator);
}

void PM_Object::load_text(std::string_view text, const WCHAR* name, int file_type,
                          const WCHAR* separator) {
  const std::u16string_view given = name != nullptr ? name : u"";
  CheckFileType(given, file_type);
  // Checked here as well because the text may come from memory rather than from load().
  if (text.size() > kMaxFileBytes) Refuse(kLoad, given, 0, u"file too large");
  // Parsing goes into a local tree. root_, the separator and the file type change only after it
  // succeeds, so a refused file leaves the object and the nodes its iterators walk as they were.
  PM_Node tree;
  try {
    Parser(tree).Parse(text);
  } catch (const Fault& fault) {
    Refuse(kLoad, given, fault.line, fault.what);
  }
  root_ = std::move(tree);
  // A null or empty separator falls back to '\'. An empty one would match at the start of every
  // path, and SplitPath would never finish.
  separator_ = separator != nullptr && *separator != 0 ? separator : u"\\";
  file_type_ = file_type;
}

void PM_Object::save(const WCHAR* path) const {
  const std::u16string_view given = path != nullptr ? path : u"";
  // The whole text is built first, so a tree that cannot be written is refused before the file is
  // touched.
  const std::string bytes = save_text(path);
  const int error = PM_Replace_File(path, bytes);
  if (error == settingsfile::kReadOnly) Refuse(kSave, given, 0, u"is read-only");
  if (error != 0) {
    Refuse(kSave, given, 0, u"cannot be written: " + Utf16FromUtf8(std::strerror(error)));
  }
}

int PM_Replace_File(const WCHAR* path, std::string_view bytes) {
  std::string unix_path;
  // ENOENT stands for a path that cannot be turned into a Unix target.
  if (!TargetPath(path != nullptr ? path : u"", unix_path)) return ENOENT;
  return settingsfile::Replace(unix_path, bytes, {.keep_mode = true});
}

std::string PM_Object::save_text(const WCHAR* name) const {
  try {
    return Writer().Write(root_);
  } catch (const Fault& fault) {
    // Refuse never returns, so no value is needed after the catch.
    Refuse(kSave, name != nullptr ? name : u"", fault.line, fault.what);
  }
}

PM_Iterator* PM_Object::newIterator(const WCHAR* key, int flags) const {
  const PM_Node* node = find_node(key);
  if (node == nullptr) return nullptr;
  return new PM_Iterator(node, flags);  // null when the host's memory runs out
}

int PM_Object::getPropertySize(const WCHAR* key, int index) const {
  const std::u16string* value = find_property(key);
  const std::optional<std::u16string_view> part =
      value != nullptr ? Part(*value, index) : std::nullopt;
  // Sizes are bytes of UTF-16 including the terminator: a 3-unit part gives (3 + 1) * 2 = 8. Parts
  // of INT_MAX / 2 units or more answer 0, since their byte count would not fit an int.
  if (!part || part->size() >= INT_MAX / 2) return 0;
  return static_cast<int>((part->size() + 1) * 2);
}

bool PM_Object::GetProperty(const WCHAR* key, WCHAR* buffer, int size, int index) const {
  if (buffer == nullptr) return false;
  const std::u16string* value = find_property(key);
  const std::optional<std::u16string_view> part =
      value != nullptr ? Part(*value, index) : std::nullopt;
  // size is in bytes, and the copy happens only when the part and its terminator fit, so 'abc'
  // needs a size of 8. Otherwise the buffer gets an empty string when it has room for one unit.
  if (part && size > 0 && (part->size() + 1) * 2 <= static_cast<std::size_t>(size)) {
    std::copy(part->begin(), part->end(), buffer);
    buffer[part->size()] = 0;
    return true;
  }
  if (size >= 2) buffer[0] = 0;
  return false;
}

const PM_Node* PM_Object::find_node(const WCHAR* key) const {
  const std::vector<std::u16string_view> parts = SplitPath(key, separator_);
  return Walk(root_, parts, parts.size());
}

const std::u16string* PM_Object::find_property(const WCHAR* key) const {
  const std::vector<std::u16string_view> parts = SplitPath(key, separator_);
  // The last part is the key and the others name the nodes leading to it, so an empty path names
  // no property.
  if (parts.empty()) return nullptr;
  const PM_Node* node = Walk(root_, parts, parts.size() - 1);
  return node != nullptr ? node->property(parts.back()) : nullptr;
}

// Example: 'a|' gives 'a' and an empty second part, '|' gives two empty parts, and 'a|b|c' is
// refused.
bool extract_compound_str_ex(const WCHAR* compound, HT_String& first, HT_String& second) {
  if (compound == nullptr) return false;
  const std::u16string_view text(compound);
  const std::size_t bar = text.find(u'|');
  if (bar == std::u16string_view::npos || text.find(u'|', bar + 1) != std::u16string_view::npos) {
    return false;
  }
  first = HT_String(text.substr(0, bar));
  second = HT_String(text.substr(bar + 1));
  return true;
}
