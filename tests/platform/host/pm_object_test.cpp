/*
 * Tests for PM_Object and PM_Node: loading the configuration text format from files or memory,
 * saving it back, refusing bad files and trees, and looking up key paths, iterators and
 * '|'-separated parts of values. Faults arrive as thrown HT_Exception pointers, whose text is
 * "path:line: fault", or "path: fault" for faults not tied to a line. Scratch writes files and
 * returns the drive-letter paths the host hands over. Dump flattens a tree for comparison, Value
 * reads one key through getPropertySize and GetProperty, and Thrown takes ownership of what was
 * thrown. Save failures are injected step by step through settingsfile::FailFileStep, and
 * allocation failures through HT_Fail_Allocation.
 */
#include "platform/host/configfile/pm_object.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/plotcfg/ht_exception.h"
#include "platform/posix/settings_file.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "tests/support/read_file_text.h"
#include "tests/support/scratch_folder.h"

namespace {

// A scratch folder whose files are named as the host names them.
class Scratch {
 public:
  std::string Unix(const std::string& name) const { return (folder_ / name).string(); }
  // The drive-letter path the host hands over for the file.
  std::u16string Windows(const std::string& name) const { return winpath::FromUnix(Unix(name)); }

  // Returns the drive-letter path, since load and save are given Windows paths.
  std::u16string Write(const std::string& name, const std::string& bytes) const {
    folder_.Write(name, bytes);
    return Windows(name);
  }
  std::string Read(const std::string& name) const {
    return testing_support::ReadFileText(folder_ / name);
  }

 private:
  testing_support::ScratchFolder folder_;
};

// UTF-8 with control characters and lone surrogates escaped, so that failures
// print legibly and no difference is hidden by a replacement character.
std::string Shown(std::u16string_view text) {
  std::u16string safe;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A valid surrogate pair is kept, so characters outside the BMP print as themselves.
    const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                      text[i + 1] <= 0xDFFF;
    if (pair) {
      safe += c;
      safe += text[++i];
    } else if (c == u'\\') {
      safe += u"\\\\";
    } else if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c <= 0xDFFF)) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
      safe += std::u16string(escape, escape + 6);
    } else {
      safe += c;
    }
  }
  return Utf8FromUtf16(safe);
}

// The whole tree, one entry a line, for comparing trees.
void Dump(const PM_Node& node, int depth, std::string& out) {
  // Indents two spaces for each level and recurses into nodes, so the order and nesting of
  // duplicate names show up in the comparison.
  for (const PM_Node::Entry& entry : node.entries) {
    out.append(2 * depth, ' ');
    if (entry.type == PM_NODE) {
      out += "node [" + Shown(entry.name) + "]\n";
      Dump(*entry.node, depth + 1, out);
    } else {
      out += "property [" + Shown(entry.name) + "] = [" + Shown(entry.value) + "]\n";
    }
  }
}

std::string Dump(const PM_Node& root) {
  std::string out;
  Dump(root, 0, out);
  return out;
}

// The value a key path names, or "<absent>".
std::string Value(const PM_Object& object, const std::u16string& key, int index = -1) {
  // The size is in bytes and includes the terminator: "KQ7D" gives (4 + 1) * 2 = 10. Zero means
  // there is no such property or part.
  const int size = object.getPropertySize(key.c_str(), index);
  if (size == 0) return "<absent>";
  std::vector<WCHAR> buffer(static_cast<std::size_t>(size) / 2);
  // "<refused>" marks a key whose size was found but whose value could not be read.
  if (!object.GetProperty(key.c_str(), buffer.data(), size, index)) return "<refused>";
  return Shown(buffer.data());
}

// The HT_Exception that `action` throws, owned; fails the test when it
// throws nothing or something else.
std::unique_ptr<HT_Exception> Thrown(const std::function<void()>& action) {
  // The library throws HT_Exception pointers, and the unique_ptr makes the test delete the one it
  // catches.
  try {
    action();
  } catch (HT_Exception* exception) {
    return std::unique_ptr<HT_Exception>(exception);
  } catch (...) {
    ADD_FAILURE() << "threw something other than HT_Exception*";
    return nullptr;
  }
  ADD_FAILURE() << "nothing was thrown";
  return nullptr;
}

std::string Located(const std::u16string& path, int line, const std::string& fault) {
  // A line of 0 or less leaves the number out: Located(p, 3, "x") gives "p:3: x", and Located(p,
  // 0, "x") gives "p: x".
  const std::string location = line > 0 ? ":" + std::to_string(line) : "";
  return Shown(path + Utf16FromUtf8(location + ": " + fault));
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string Nested(int depth) {
  // Nested(2) gives "n {\nn {\n}\n}\n", so Nested(d) opens its last node on line d.
  return Repeat("n {\n", depth) + Repeat("}\n", depth);
}

// One statement of each kind the format has, with the awkward cases.
const char kSample[] = R"(# A capabilities file
descriptor = KQ7D 24|TALVO KQ7D

DPIA_directory {
  KQ7D {
    info = "  padded\tand \"quoted\"  "
    empty =
    "spaced key" = a = b # not a comment
  }
  KQ7D {
    info = second
  }
  "" {
    "" = ""
  }
}
   # indented comment
media.sizes-2 {
  ISO_A4 = 210|297
  ключ = значение
  escaped = "\u00e9\uD83D\uDE00\\\n"
}
)";

// --- Reading and writing whole files -------------------------------------

TEST(PmObjectFile, SavedTreeLoadsBackTheSameAndSavesIdentically) {
  Scratch scratch;
  PM_Object first;
  // Every file is loaded under one file type; the separator argument is null here.
  first.load(scratch.Write("sample.drc", kSample).c_str(), PM_FILE_CAPABILITIES, nullptr);
  first.save(scratch.Windows("saved.drc").c_str());

  PM_Object second;
  second.load(scratch.Windows("saved.drc").c_str(), PM_FILE_CAPABILITIES, nullptr);
  EXPECT_EQ(Dump(second.root()), Dump(first.root()));
  EXPECT_EQ(Value(second, u"\\DPIA_directory\\KQ7D\\info"), "  padded\\u0009and \"quoted\"  ");

  second.save(scratch.Windows("again.drc").c_str());
  // Saving a loaded save gives the same bytes, so the output is stable.
  EXPECT_EQ(scratch.Read("again.drc"), scratch.Read("saved.drc"));

  // The same from text in memory.
  PM_Object third;
  // The name given to load_text stands in for the file path in messages, as the refusal below
  // shows.
  third.load_text(kSample, u"sample", PM_FILE_CAPABILITIES, nullptr);
  EXPECT_EQ(Dump(third.root()), Dump(first.root()));
  EXPECT_EQ(third.save_text(u"sample"), scratch.Read("saved.drc"));
  const auto exception =
      Thrown([&] { third.load_text("a {\n", u"memory", PM_FILE_CAPABILITIES, nullptr); });
  ASSERT_TRUE(exception);
  EXPECT_EQ(Shown(exception->what().str()), "memory:1: missing '}' for node 'a' opened on line 1");
  // A failed load_text leaves the earlier tree in place.
  EXPECT_EQ(Dump(third.root()), Dump(first.root()));
}

TEST(PmObjectFile, AwkwardNamesAndValuesSurviveSaveAndLoad) {
  // The U+FEFF entry is split into two adjacent literals because "\xFEFFbom" would run the hex
  // escape into "b". Each text is used both as a name and as a value.
  const std::u16string awkward[] = {
      u"",
      u" ",
      u"a b",
      u"a=b",
      u"{",
      u"}",
      u"#x",
      u"\"q",
      u"q\"",
      u" lead",
      u"trail ",
      u"\ttab",
      u"new\nline",
      u"cr\r",
      u"back\\slash",
      u"\\u0041",
      u"\xD800",
      u"x\xDC00",
      u"\xD83D\xDE00",
      u"\xFEFF"
      "bom",
      u"é",
      u"|",
      u"x = y",
      u"\x7F",
      u"\"",
      u"key {",
      u"\u00A0nbsp",
  };
  PM_Object built;
  for (const std::u16string& text : awkward) {
    // Each text becomes a property name and value, and also the name of a node holding it as a
    // value, so both name and value quoting are exercised.
    built.root().set_property(text, text);
    built.root().add_node(text).set_property(u"v", text);
  }
  // A leading U+FEFF matters most on the file's first line.
  built.root().entries.insert(built.root().entries.begin(), PM_Node::Entry{PM_PROPERTY,
                                                                           u"\xFEFF"
                                                                           "first",
                                                                           u"1", nullptr, 0});

  Scratch scratch;
  built.save(scratch.Windows("awkward.pmp").c_str());
  PM_Object loaded;
  loaded.load(scratch.Windows("awkward.pmp").c_str(), PM_FILE_PLOT_CONFIG, nullptr);
  EXPECT_EQ(Dump(loaded.root()), Dump(built.root()));
}

TEST(PmObjectFile, SaveWritesTheDocumentedLayout) {
  PM_Object object;
  object.root().set_property(u"descriptor", u"KQ7D 24|TALVO KQ7D");
  object.root().set_property(u"margin", u" 5 ");
  object.root().set_property(u"empty", u"");
  PM_Node& media = object.root().add_node(u"media");
  media.set_property(u"paper size", u"A4");
  media.add_node(u"tray").set_property(u"feed", u"say \"hi\"\t\\\n");

  Scratch scratch;
  object.save(scratch.Windows("layout.pmp").c_str());
  // Names and values with blanks at either end or inside names are quoted, an empty value is
  // written as "key =" with nothing after it, nodes are indented two spaces a level, and quoted
  // values escape the quote, tab, backslash and newline.
  EXPECT_EQ(scratch.Read("layout.pmp"),
            "descriptor = KQ7D 24|TALVO KQ7D\n"
            "margin = \" 5 \"\n"
            "empty =\n"
            "media {\n"
            "  \"paper size\" = A4\n"
            "  tray {\n"
            "    feed = \"say \\\"hi\\\"\\t\\\\\\n\"\n"
            "  }\n"
            "}\n");
}

TEST(PmObjectFile, ReadsEachFormOfStatement) {
  struct Case {
    const char* text;
    std::u16string key;
    const char* value;
  };
  const Case cases[] = {
      {"key = value  \t\n", u"key", "value"},
      {"key=value", u"key", "value"},
      {"key =\n", u"key", ""},
      {"key =   \n", u"key", ""},
      {"key = \"\"\n", u"key", ""},
      {"key = a = b # c\n", u"key", "a = b # c"},
      {"key = \"x\" \t\n", u"key", "x"},
      {"key = \"a\\\"b\\\\c\\nd\\te\"\n", u"key", "a\"b\\\\c\\u000Ad\\u0009e"},
      {"key = \"\\u00e9\\uD83D\\uDE00\"\n", u"key", "é😀"},
      {"key = \"\\uD800\"\n", u"key", "\\uD800"},
      {"key = é|ü\n", u"key", "é|ü"},
      {"  # key = commented\n\n\t\nkey = 1\n", u"key", "1"},
      {"\xEF\xBB\xBFkey = after a byte-order mark\n", u"key", "after a byte-order mark"},
      {"key = crlf\r\nother = 2\r\n", u"key", "crlf"},
      {"\"spaced key\" = 1\n", u"spaced key", "1"},
      {"a.b-c_9 = v\n", u"a.b-c_9", "v"},
      {"ключ = v\n", u"ключ", "v"},
      {"n { \nk = v\n}  \n", u"n\\k", "v"},
      {"\"n\"{\n\"k\"=v\n}\n", u"n\\k", "v"},
      {"n {\n\"\" = in a nameless key\n}\n", u"n\\", "in a nameless key"},
  };
  Scratch scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PM_Object object;
    object.load(scratch.Write("case.drc", c.text).c_str(), PM_FILE_CAPABILITIES, u"\\");
    EXPECT_EQ(Value(object, c.key), c.value);
  }
}

TEST(PmObjectFile, LoadsUpToEachLimit) {
  Scratch scratch;
  PM_Object object;

  // 64 levels is the deepest accepted; 65 is refused in BrokenFiles.
  object.load(scratch.Write("deep.drc", "k = 0\n" + Nested(64)).c_str(), PM_FILE_CAPABILITIES,
              nullptr);
  std::u16string deepest;
  for (int i = 0; i < 64; ++i) deepest += u"\\n";
  EXPECT_NE(object.find_node(deepest.c_str()), nullptr);

  // "k = " plus 65532 x's makes a 65536-byte line; the CR LF after it is not counted against the
  // limit.
  const std::string longest = "k = " + std::string(65536 - 4, 'x');
  object.load(scratch.Write("long.drc", longest + "\r\n").c_str(), PM_FILE_CAPABILITIES, nullptr);
  // 65532 characters plus the terminator, at 2 bytes each.
  EXPECT_EQ(object.getPropertySize(u"k", -1), (65536 - 4 + 1) * 2);

  // 16 MiB exactly: 16384 lines of 1024 bytes.
  const std::string line = "#" + std::string(1022, '-') + "\n";
  // 16384 * 1024 = 16777216 bytes, all comments. The empty root also shows that this load replaced
  // the tree read from long.drc.
  object.load(scratch.Write("big.drc", Repeat(line, 16384)).c_str(), PM_FILE_CAPABILITIES, nullptr);
  EXPECT_TRUE(object.root().entries.empty());
}

// --- Refusing what cannot be read -----------------------------------------

struct Broken {
  std::string label;
  std::string contents;
  // 0 means the fault is not tied to a line, so the message has no line number.
  int line;
  std::string fault;
};

std::vector<Broken> BrokenFiles() {
  using namespace std::string_literals;
  // Line numbers are counted as the file is read: "string ends in a backslash" and "truncated at
  // the end" run into the end of the file, and "file too large" is one byte over 16 MiB, given
  // with no line.
  return {
      {"closing brace at the top", "a = 1\n}\n", 2, "unbalanced '}'"},
      {"one brace too many", "a {\n}\n}\n", 3, "unbalanced '}'"},
      {"node left open", "x = 1\nmedia {\n  size = A4\n", 3,
       "missing '}' for node 'media' opened on line 2"},
      {"innermost open node", "outer {\n  media {\n    size = A4\n  }\n  tray {\n", 5,
       "missing '}' for node 'tray' opened on line 5"},
      {"unterminated string", "a = 1\r\nb = \"x\r\n", 2, "unterminated string"},
      {"string ends in a backslash", "a = \"abc\\", 1, "unterminated string"},
      {"unterminated name", "\"abc = 1\n", 1, "unterminated string"},
      {"bad escape", "a = \"x\\qy\"\n", 1, "bad escape '\\q'"},
      {"truncated \\u escape", "a = 1\na = \"\\u12\"\n", 2,
       "bad escape '\\u12' (needs four hex digits)"},
      {"\\u escape at the line's end", "a = \"\\u", 1, "bad escape '\\u' (needs four hex digits)"},
      {"text after a quoted value", "a = \"x\" y\n", 1, "unexpected text after the closing quote"},
      {"text after a quoted name", "\"x\" y = 1\n", 1, "expected '=' or '{' after \"x\""},
      {"bare word alone", "# comment\n\n  abc\n", 3, "expected '=' or '{' after 'abc'"},
      {"blank in a bare name", "abc def = 1\n", 1, "expected '=' or '{' after 'abc'"},
      {"no name", "= 1\n", 1, "expected a name, found '='"},
      {"text after '{'", "a { b = 1\n}\n", 1, "unexpected text after '{'"},
      {"text after '}'", "a {\n} a\n", 2, "unexpected text after '}'"},
      {"duplicate key", "descriptor = 1\nother = 2\ndescriptor = 3\n", 3,
       "duplicate key 'descriptor' (first on line 1)"},
      {"duplicate key in a node", "n {\n  k = 1\n  \"k\" = 2\n}\n", 3,
       "duplicate key 'k' (first on line 2)"},
      {"huge line", "a = 1\nb = " + std::string(65537 - 4, 'x') + "\n", 2, "line too long"},
      {"nesting 65 deep", Nested(65), 65, "nesting too deep"},
      {"bad continuation byte", "a = 1\nb = \xC3\x28\n", 2, "invalid UTF-8"},
      {"overlong encoding", "a = \xC0\xAF\n", 1, "invalid UTF-8"},
      {"encoded surrogate", "a = 1\n\nb = \xED\xA0\x80\n", 3, "invalid UTF-8"},
      {"beyond U+10FFFF", "a = \xF4\x90\x80\x80\n", 1, "invalid UTF-8"},
      {"stray continuation byte", "# \x80\n", 1, "invalid UTF-8"},
      {"truncated at the end", "a = 1\nb = \xE2\x82", 2, "invalid UTF-8"},
      {"NUL in a value", "a = 1\nr = 360 dpi\0junk\n"s, 2, "NUL character"},
      {"NUL in a name", "n\0 = 1\n"s, 1, "NUL character"},
      {"NUL in a comment", "# \0\n"s, 1, "NUL character"},
      {"escaped NUL", "a = 1\n\nb = \"x\\u0000y\"\n", 3, "NUL character (\\u0000)"},
      {"escaped NUL in a name", "\"\\u0000\" = 1\n", 1, "NUL character (\\u0000)"},
      {"file too large", Repeat("#" + std::string(1022, '-') + "\n", 16384) + "#", 0,
       "file too large"},
  };
}

TEST(PmObjectLoadErrors, BrokenFilesAreRefusedWithFileLineAndFault) {
  Scratch scratch;
  PM_Object object;
  // The tree is loaded with "/" as its separator, while every broken load below passes "\\".
  object.load(scratch.Write("good.drc", kSample).c_str(), PM_FILE_CAPABILITIES, u"/");
  const std::string before = Dump(object.root());

  for (const Broken& broken : BrokenFiles()) {
    SCOPED_TRACE(broken.label);
    const std::u16string path = scratch.Write("broken.drc", broken.contents);
    const auto exception = Thrown([&] { object.load(path.c_str(), PM_FILE_CAPABILITIES, u"\\"); });
    if (!exception) continue;
    EXPECT_EQ(exception->module(), nullptr);
    EXPECT_EQ(exception->message_id(), HT_MESSAGE_CONFIG_FILE);
    EXPECT_EQ(Shown(exception->where().str()), "PM_Object::load");
    EXPECT_EQ(Shown(exception->what().str()), Located(path, broken.line, broken.fault));

    // The earlier tree and its separator are kept.
    EXPECT_EQ(Dump(object.root()), before);
    // A "/" path still finds the value, so a failed load keeps the earlier separator along with
    // the tree.
    EXPECT_EQ(Value(object, u"/DPIA_directory/KQ7D/info"), "  padded\\u0009and \"quoted\"  ");
  }
}

TEST(PmObjectLoadErrors, FilesThatCannotBeUsedAreRefused) {
  Scratch scratch;
  const std::u16string good = scratch.Write("good.drc", "a = 1\n");
  // A folder with a file's extension still fails as not a regular file.
  std::filesystem::create_directory(scratch.Unix("folder.drc"));
  struct Case {
    std::u16string path;
    int file_type;
    std::string fault;
  };
  const Case cases[] = {
      {scratch.Windows("missing.drc"), PM_FILE_CAPABILITIES, "cannot be read"},
      {scratch.Windows("folder.drc"), PM_FILE_CAPABILITIES, "not a regular file"},
      {u"Z:\\dev\\null", PM_FILE_CAPABILITIES, "not a regular file"},
      {u"C:\\talvo\\good.drc", PM_FILE_CAPABILITIES, "cannot be read"},
      {u"", PM_FILE_PLOT_CONFIG, "cannot be read"},
      {good, 7, "unknown file type 7"},
      {good, 0, "unknown file type 0"},
  };
  PM_Object object;
  // A good tree is loaded first so that each refusal can be seen to leave key a in place.
  object.load(good.c_str(), PM_FILE_PLOT_CONFIG, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.path) + " as type " + std::to_string(c.file_type));
    const auto exception = Thrown([&] { object.load(c.path.c_str(), c.file_type, nullptr); });
    if (!exception) continue;
    EXPECT_EQ(exception->message_id(), HT_MESSAGE_CONFIG_FILE);
    EXPECT_EQ(Shown(exception->what().str()), Located(c.path, 0, c.fault));
    EXPECT_EQ(Value(object, u"a"), "1");
  }
}

TEST(PmObjectLoadErrors, AFifoIsRefusedWithoutWaitingForAWriter) {
  Scratch scratch;
  ASSERT_EQ(::mkfifo(scratch.Unix("fifo.pmp").c_str(), 0600), 0);
  const std::u16string path = scratch.Windows("fifo.pmp");
  // Should the load wait for a writer, one comes after a while with a good
  // file, so that the test fails instead of hanging.
  std::atomic<bool> returned{false};
  // The writer waits up to 20 * 50 ms = 1 s and gives up as soon as the load has returned.
  std::thread writer([&] {
    for (int i = 0; i < 20 && !returned; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (returned) return;
    // O_NONBLOCK makes this open fail when no reader has the fifo open, so the writer never blocks
    // itself.
    const int fd = ::open(scratch.Unix("fifo.pmp").c_str(), O_WRONLY | O_NONBLOCK);
    if (fd < 0) return;
    const ssize_t written = ::write(fd, "a = 1\n", 6);
    static_cast<void>(written);
    ::close(fd);
  });
  PM_Object object;
  const auto exception = Thrown([&] { object.load(path.c_str(), PM_FILE_PLOT_CONFIG, nullptr); });
  // Set before join, so the writer stops waiting and the join finishes promptly.
  returned = true;
  writer.join();
  ASSERT_TRUE(exception);
  EXPECT_EQ(Shown(exception->what().str()), Located(path, 0, "not a regular file"));
}

TEST(PmObjectLoadErrors, ALongPathGivesWayToTheFault) {
  Scratch scratch;
  const std::string name = std::string(200, 'p') + ".drc";
  const std::u16string path = scratch.Write(name, "descriptor = 1\ndescriptor = 2\n");
  PM_Object object;
  const auto exception = Thrown([&] { object.load(path.c_str(), PM_FILE_CAPABILITIES, nullptr); });
  ASSERT_TRUE(exception);
  const std::string what = Shown(exception->what().str());
  // A message over the limit loses the front of its path, marked by "...", and keeps the line and
  // fault at the end.
  EXPECT_LE(exception->what().length(), HT_Exception::kMaxDetail);
  EXPECT_EQ(what.substr(0, 3), "...");
  const std::string tail = "pp.drc:2: duplicate key 'descriptor' (first on line 1)";
  EXPECT_EQ(what.substr(what.size() - tail.size()), tail);
}

TEST(PmObjectLoad, WindowsPathsFindFilesWhateverTheirCase) {
  Scratch scratch;
  std::filesystem::create_directory(scratch.Unix("Configs"));
  scratch.Write("Configs/Plotter.drc", "k = v\n");

  PM_Object object;
  // Each folder and file name is matched to an existing one whatever its case.
  object.load(scratch.Windows("CONFIGS\\plotter.DRC").c_str(), PM_FILE_CAPABILITIES, nullptr);
  EXPECT_EQ(Value(object, u"k"), "v");

  object.save(scratch.Windows("configs\\New.pmp").c_str());
  // The save goes into the existing "Configs" folder even though the path says "configs".
  EXPECT_EQ(scratch.Read("Configs/New.pmp"), "k = v\n");
}

// --- Saving ------------------------------------------------------------------

TEST(PmObjectSave, TreesThatWouldNotLoadBackAreRefusedAndTheFileKept) {
  PM_Object too_deep;
  PM_Node* node = &too_deep.root();
  // 65 nodes, one more than a load accepts.
  for (int i = 0; i < 65; ++i) node = &node->add_node(u"n");

  PM_Object duplicate;
  duplicate.root().set_property(u"k", u"1");
  // push_back bypasses set_property, which would replace the first k instead of adding a second.
  duplicate.root().entries.push_back(PM_Node::Entry{PM_PROPERTY, u"k", u"2", nullptr, 0});

  PM_Object long_line;
  // Inside node n the line is "  k = " (6 bytes) plus 65531 x's, which is 65537 bytes, one over
  // the limit.
  long_line.root().add_node(u"n").set_property(u"k", std::u16string(65536 - 6 + 1, u'x'));

  const std::u16string with_nul(u"a\0b", 3);
  PM_Object nul_name;
  nul_name.root().set_property(u"k", u"v");
  nul_name.root().add_node(with_nul);
  PM_Object nul_value;
  nul_value.root().add_node(u"n").set_property(u"k", with_nul);

  struct Case {
    const PM_Object* object;
    int line;
    std::string fault;
  };
  const Case cases[] = {
      {&too_deep, 65, "nesting too deep"},
      {&duplicate, 2, "duplicate key 'k'"},
      {&long_line, 2, "line too long"},
      {&nul_name, 2, "NUL character in 'a?b'"},
      {&nul_value, 2, "NUL character in the value of 'k'"},
  };
  Scratch scratch;
  const std::u16string path = scratch.Write("kept.pmp", "original\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    const auto exception = Thrown([&] { c.object->save(path.c_str()); });
    if (!exception) continue;
    EXPECT_EQ(Shown(exception->where().str()), "PM_Object::save");
    EXPECT_EQ(Shown(exception->what().str()), Located(path, c.line, c.fault));
    // A refused save leaves the existing file untouched.
    EXPECT_EQ(scratch.Read("kept.pmp"), "original\n");
  }
}

TEST(PmObjectSave, AnUnwritablePlaceIsRefused) {
  Scratch scratch;
  PM_Object object;
  object.root().set_property(u"k", u"v");
  const std::u16string path = scratch.Windows("no such folder\\x.pmp");
  const auto exception = Thrown([&] { object.save(path.c_str()); });
  ASSERT_TRUE(exception);
  EXPECT_EQ(exception->message_id(), HT_MESSAGE_CONFIG_FILE);
  EXPECT_EQ(Shown(exception->what().str()),
            Located(path, 0, "cannot be written: No such file or directory"));
  // Nothing is created in the scratch folder, not even a temporary.
  EXPECT_TRUE(std::filesystem::is_empty(scratch.Unix("")));
}

// A file its owner may not write is left alone, even by a user who could
// replace it (root).
TEST(PmObjectSave, AReadOnlyFileIsLeftAsItIs) {
  Scratch scratch;
  const std::u16string path = scratch.Write("kept.pmp", "original\n");
  // Mode 0444 alone refuses the save, even for a user with permission to replace the file.
  ASSERT_EQ(::chmod(scratch.Unix("kept.pmp").c_str(), 0444), 0);
  PM_Object object;
  object.root().set_property(u"k", u"v");
  const auto exception = Thrown([&] { object.save(path.c_str()); });
  ASSERT_TRUE(exception);
  EXPECT_EQ(Shown(exception->what().str()), Located(path, 0, "is read-only"));
  EXPECT_EQ(scratch.Read("kept.pmp"), "original\n");
}

// A step of the save that fails, as a full or failing disk would make it,
// is reported, and leaves the file as it was and no temporary beside it.
TEST(PmObjectSave, EachFailingStepIsReportedAndLeavesTheFileAsItWas) {
  const char* const steps[] = {"make the temporary", "write it", "put it on the disk", "close it",
                               "rename it over the file"};
  Scratch scratch;
  const std::u16string path = scratch.Write("kept.pmp", "original\n");
  PM_Object object;
  object.root().set_property(u"k", u"v");
  const auto files = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.Unix(""))) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  };
  int step = 0;
  for (const char* name : steps) {
    SCOPED_TRACE(name);
    // FailFileStep(n) fails the n-th step of the next save, counting from 1.
    settingsfile::FailFileStep(++step);
    const auto exception = Thrown([&] { object.save(path.c_str()); });
    EXPECT_TRUE(settingsfile::FileStepFailed());
    if (exception) {
      EXPECT_EQ(Shown(exception->what().str()),
                Located(path, 0, "cannot be written: Input/output error"));
    }
    EXPECT_EQ(scratch.Read("kept.pmp"), "original\n");
    // A failed step leaves no temporary file beside kept.pmp.
    EXPECT_EQ(files(), std::vector<std::string>{"kept.pmp"});
  }
  // The steps above are all there are: one more fails nothing.
  settingsfile::FailFileStep(++step);
  object.save(path.c_str());
  EXPECT_FALSE(settingsfile::FileStepFailed());
  // 0 turns the injection off again for later tests.
  settingsfile::FailFileStep(0);
  EXPECT_EQ(scratch.Read("kept.pmp"), "k = v\n");
  EXPECT_EQ(files(), std::vector<std::string>{"kept.pmp"});
}

// --- Key paths and iteration ----------------------------------------------

const char kDirectory[] = R"(descriptor = top
DPIA_directory {
  KQ7D {
    descriptor = KQ7D 24
  }
  KQ7D {
    descriptor = second
  }
  kq7d {
    descriptor = lower
  }
  "a::b" = colons
}
)";

TEST(PmObjectKeys, KeyPathsNameNodesAndPropertiesExactly) {
  struct Case {
    const char16_t* separator;
    std::u16string key;
    const char* value;
  };
  // Names match exactly and case-sensitively, the first of two same-named nodes wins, and the
  // leading separator is optional. A null or empty separator acts as "\\", and a separator may be
  // several characters long.
  const Case cases[] = {
      {u"\\", u"\\DPIA_directory\\KQ7D\\descriptor", "KQ7D 24"},  // the first of two
      {u"\\", u"DPIA_directory\\KQ7D\\descriptor", "KQ7D 24"},
      {u"\\", u"\\DPIA_directory\\kq7d\\descriptor", "lower"},
      {u"\\", u"\\DPIA_directory\\Kq7D\\descriptor", "<absent>"},
      {u"\\", u"\\DPIA_DIRECTORY\\KQ7D\\descriptor", "<absent>"},
      {u"\\", u"\\DPIA_directory\\KQ7D\\Descriptor", "<absent>"},
      {u"\\", u"\\descriptor", "top"},
      {u"\\", u"descriptor", "top"},
      {u"\\", u"\\DPIA_directory\\KQ7D", "<absent>"},  // a node, not a property
      {u"\\", u"\\DPIA_directory\\a::b", "colons"},
      {u"\\", u"\\\\descriptor", "<absent>"},
      {u"\\", u"", "<absent>"},
      {u"\\", u"\\", "<absent>"},
      {nullptr, u"\\DPIA_directory\\KQ7D\\descriptor", "KQ7D 24"},
      {u"", u"\\DPIA_directory\\KQ7D\\descriptor", "KQ7D 24"},
      {u"/", u"/DPIA_directory/KQ7D/descriptor", "KQ7D 24"},
      {u"/", u"\\DPIA_directory\\KQ7D\\descriptor", "<absent>"},
      {u"::", u"::DPIA_directory::kq7d::descriptor", "lower"},
  };
  Scratch scratch;
  const std::u16string path = scratch.Write("directory.drc", kDirectory);
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.key));
    PM_Object object;
    object.load(path.c_str(), PM_FILE_CAPABILITIES, c.separator);
    EXPECT_EQ(Value(object, c.key), c.value);
  }
}

TEST(PmObjectKeys, FindNodeAnswersTheRootForAnEmptyPath) {
  Scratch scratch;
  PM_Object object;
  object.load(scratch.Write("directory.drc", kDirectory).c_str(), PM_FILE_CAPABILITIES, nullptr);
  // An empty path, a lone separator and a null path all name the root.
  EXPECT_EQ(object.find_node(u""), &object.root());
  EXPECT_EQ(object.find_node(u"\\"), &object.root());
  EXPECT_EQ(object.find_node(nullptr), &object.root());
  const PM_Node* first = object.find_node(u"\\DPIA_directory\\KQ7D");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->line, 3);
  // A path naming a property finds no node.
  EXPECT_EQ(object.find_node(u"\\descriptor"), nullptr);
  EXPECT_EQ(object.find_node(u"\\DPIA_directory\\nope"), nullptr);
}

// Every entry an iterator reports, as "name:type" lines.
std::string Walked(PM_Iterator* iterator) {
  std::string out;
  HT_String name;
  int type = 0;
  // Appends one line for each entry until nextNode returns false.
  while (iterator->nextNode(name, type))
    out += Shown(name.str()) + ":" + std::to_string(type) + "\n";
  return out;
}

TEST(PmObjectIteration, EntriesComeInFileOrderWithTheirTypes) {
  Scratch scratch;
  PM_Object object;
  object.load(scratch
                  .Write("order.pmp",
                         "b = 1\n"
                         "n {\n  inner = x\n  deeper {\n  }\n}\n"
                         "a = 2\n"
                         "n {\n}\n"
                         "\"quoted name\" {\n}\n")
                  .c_str(),
              PM_FILE_PLOT_CONFIG, nullptr);
  const std::string node = ":" + std::to_string(PM_NODE) + "\n";
  const std::string property = ":" + std::to_string(PM_PROPERTY) + "\n";

  std::unique_ptr<PM_Iterator> all(object.newIterator(u"", PM_ITERATE_ENTRIES));
  ASSERT_TRUE(all);
  EXPECT_EQ(Walked(all.get()),
            "b" + property + "n" + node + "a" + property + "n" + node + "quoted name" + node);
  HT_String name = u"unchanged";
  int type = -1;
  // Once finished, the iterator keeps returning false.
  EXPECT_FALSE(all->nextNode(name, type));

  // PM_ITERATE_NODES skips properties but keeps duplicate node names in file order.
  std::unique_ptr<PM_Iterator> nodes(object.newIterator(u"\\", PM_ITERATE_NODES));
  ASSERT_TRUE(nodes);
  EXPECT_EQ(Walked(nodes.get()), "n" + node + "n" + node + "quoted name" + node);

  std::unique_ptr<PM_Iterator> inner(object.newIterator(u"\\n", PM_ITERATE_ENTRIES));
  ASSERT_TRUE(inner);
  EXPECT_EQ(Walked(inner.get()), "inner" + property + "deeper" + node);

  std::unique_ptr<PM_Iterator> empty(object.newIterator(u"\\n\\deeper", PM_ITERATE_ENTRIES));
  ASSERT_TRUE(empty);
  EXPECT_EQ(Walked(empty.get()), "");

  EXPECT_EQ(object.newIterator(u"\\missing", PM_ITERATE_ENTRIES), nullptr);
  // A path ending at a property gives no iterator, like a missing path.
  EXPECT_EQ(object.newIterator(u"\\a", PM_ITERATE_ENTRIES), nullptr);  // a property
}

TEST(PmObjectIteration, NoIteratorWhenMemoryRunsOut) {
  PM_Object object;
  object.root().set_property(u"k", u"v");
  const long live = HT_Live_Allocations();
  // Fails the next allocation, which here is the iterator's.
  HT_Fail_Allocation(1);
  PM_Iterator* iterator = object.newIterator(u"", PM_ITERATE_ENTRIES);
  const bool failed = HT_Allocation_Failed();
  HT_Fail_Allocation(0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(iterator, nullptr);
  // Nothing allocated before the failure is left behind.
  EXPECT_EQ(HT_Live_Allocations(), live);
}

// --- Property values and their parts --------------------------------------

TEST(PmObjectProperties, SizesAndPartsOfAValue) {
  PM_Object object;
  object.root().add_node(u"n").set_property(u"parts", u"ab|c||d😀");
  object.root().set_property(u"plain", u"KQ7D");
  object.root().set_property(u"empty", u"");
  struct Case {
    std::u16string key;
    int index;
    int size;
    const char* value;
  };
  // "ab|c||d😀" is 9 UTF-16 units, as the emoji takes two, so the whole value needs (9 + 1) * 2
  // bytes. Part 2 is empty and needs only the terminator's 2 bytes. A value with no bar is its own
  // part 0, and an index past the last part or below -1 gives 0.
  const Case cases[] = {
      {u"\\n\\parts", -1, (9 + 1) * 2, "ab|c||d😀"},
      {u"\\n\\parts", 0, (2 + 1) * 2, "ab"},
      {u"\\n\\parts", 1, (1 + 1) * 2, "c"},
      {u"\\n\\parts", 2, 2, ""},
      {u"\\n\\parts", 3, (3 + 1) * 2, "d😀"},
      {u"\\n\\parts", 4, 0, "<absent>"},
      {u"\\n\\parts", -2, 0, "<absent>"},
      {u"plain", -1, 10, "KQ7D"},
      {u"plain", 0, 10, "KQ7D"},
      {u"plain", 1, 0, "<absent>"},
      {u"empty", -1, 2, ""},
      {u"empty", 0, 2, ""},
      {u"missing", -1, 0, "<absent>"},
      {u"\\n", -1, 0, "<absent>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.key) + " part " + std::to_string(c.index));
    EXPECT_EQ(object.getPropertySize(c.key.c_str(), c.index), c.size);
    EXPECT_EQ(Value(object, c.key, c.index), c.value);
  }
}

TEST(PmObjectProperties, GetPropertyNeedsRoomForTheTerminator) {
  PM_Object object;
  object.root().set_property(u"k", u"abc|de");
  WCHAR buffer[8];

  std::fill(std::begin(buffer), std::end(buffer), u'#');
  // A size of 8 bytes holds "de" plus the terminator, which needs 6.
  EXPECT_TRUE(object.GetProperty(u"k", buffer, 8, 1));
  EXPECT_EQ(Shown(buffer), "de");

  std::fill(std::begin(buffer), std::end(buffer), u'#');
  // "abc|de" is 6 units plus the terminator, which is 14 bytes. A refusal still writes an empty
  // string.
  EXPECT_FALSE(object.GetProperty(u"k", buffer, 13, -1));  // 14 bytes needed
  EXPECT_EQ(buffer[0], 0);
  EXPECT_TRUE(object.GetProperty(u"k", buffer, 14, -1));
  EXPECT_EQ(Shown(buffer), "abc|de");

  std::fill(std::begin(buffer), std::end(buffer), u'#');
  EXPECT_FALSE(object.GetProperty(u"missing", buffer, 16, -1));
  EXPECT_EQ(buffer[0], 0);

  std::fill(std::begin(buffer), std::end(buffer), u'#');
  // Less than one WCHAR of room, so the buffer is left as it was.
  EXPECT_FALSE(object.GetProperty(u"k", buffer, 1, 0));  // no room even for the terminator
  EXPECT_EQ(buffer[0], u'#');
  EXPECT_FALSE(object.GetProperty(u"k", nullptr, 16, -1));
}

TEST(PmObjectProperties, CompoundTextHasExactlyOneBar) {
  struct Case {
    const char16_t* text;
    bool split;
    const char* first;
    const char* second;
  };
  // Splitting takes exactly one bar and keeps the blanks around it. On any other text, or null,
  // both outputs keep their old values.
  const Case cases[] = {
      {u"TALVO KQ7D|KQ7D 24", true, "TALVO KQ7D", "KQ7D 24"},
      {u" a | b ", true, " a ", " b "},
      {u"|b", true, "", "b"},
      {u"a|", true, "a", ""},
      {u"|", true, "", ""},
      {u"no bar", false, "old1", "old2"},
      {u"", false, "old1", "old2"},
      {u"a|b|c", false, "old1", "old2"},
      {u"||", false, "old1", "old2"},
      {nullptr, false, "old1", "old2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? Shown(c.text) : "null");
    HT_String first = u"old1";
    HT_String second = u"old2";
    EXPECT_EQ(extract_compound_str_ex(c.text, first, second), c.split);
    EXPECT_EQ(Shown(first.str()), c.first);
    EXPECT_EQ(Shown(second.str()), c.second);
  }
}

// --- Building trees in memory --------------------------------------------

TEST(PmNode, SetPropertyReplacesInPlaceAndAddNodeAppends) {
  PM_Node node;
  node.set_property(u"a", u"1");
  PM_Node& child = node.add_node(u"a");
  node.set_property(u"b", u"2");
  node.add_node(u"a").set_property(u"which", u"second");
  // Replaces the first property named a where it stands; nodes named a are unaffected, and
  // add_node appends even when the name is already used.
  node.set_property(u"a", u"replaced");
  child.set_property(u"which", u"first");

  std::string dump;
  Dump(node, 0, dump);
  EXPECT_EQ(dump,
            "property [a] = [replaced]\n"
            "node [a]\n"
            "  property [which] = [first]\n"
            "property [b] = [2]\n"
            "node [a]\n"
            "  property [which] = [second]\n");
  // child returns the first node of that name.
  EXPECT_EQ(node.child(u"a"), &child);
  EXPECT_EQ(node.child(u"b"), nullptr);
  EXPECT_EQ(node.property(u"zzz"), nullptr);
  ASSERT_NE(node.property(u"a"), nullptr);
  EXPECT_EQ(Shown(*node.property(u"a")), "replaced");
}

TEST(PmObjectHandler, TheObjectGivesItsHandlerReferenceBack) {
  HT_Smart_Pointer<HT_Error_Handler> handler(new HT_Error_Handler);
  {
    PM_Object object(handler);
    // The object holds one reference to its handler and drops it when destroyed.
    EXPECT_EQ(HT_Smart_Pointer<HT_Error_Handler>::count(handler.get()), 2);
  }
  EXPECT_EQ(HT_Smart_Pointer<HT_Error_Handler>::count(handler.get()), 1);
}

}  // namespace
