// Which host a plug-in file needs, read from the libraries it links against,
// for well-formed files and for files crafted to mislead the reader.
#include "plothost/plugin_location.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

// The scratch folder sits under the build tree; TALVO_BUILD_DIR is a string literal joined at
// compile time, so each crafted file lands at a fixed path.
const std::string kScratch = TALVO_BUILD_DIR "/tests/";

// A small 64-bit shared object: a string table, a dynamic section naming two
// libraries, and the section headers (null, .dynstr, .dynamic).
struct TinyPlugin {
  // The strings start right after the 64-byte ELF header, the dynamic section at 128, and the
  // section headers at 128 + 3 × 16 = 176, so the whole image is 176 + 3 × 64 = 368 bytes.
  static constexpr std::size_t kStrings = sizeof(Elf64_Ehdr);
  static constexpr std::size_t kDynamic = 128;
  static constexpr std::size_t kSections = kDynamic + 3 * sizeof(Elf64_Dyn);

  // toolkit is the first needed library; the test cases swap it to change which host variant is
  // read.
  explicit TinyPlugin(const std::string& toolkit = "libplotcfg12.so") {
    // A leading NUL makes offset 0 the empty name; with the default toolkit the table is 1 + 15 +
    // 1 + 9 + 1 = 27 bytes, ending at 91, well before the dynamic section at 128.
    const std::string strings = std::string(1, '\0') + toolkit + '\0' + "libc.so.6" + '\0';
    // The zero fill leaves section header 0 as the null entry, and every gap between the parts as
    // zeros.
    bytes.assign(kSections + 3 * sizeof(Elf64_Shdr), '\0');
    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_machine = EM_X86_64;
    header.e_version = EV_CURRENT;
    header.e_shoff = kSections;
    header.e_ehsize = sizeof(Elf64_Ehdr);
    header.e_shentsize = sizeof(Elf64_Shdr);
    header.e_shnum = 3;
    Put(0, header);
    std::memcpy(&bytes[kStrings], strings.data(), strings.size());
    // Library names are offsets into the string table: 1 is the toolkit name, just past the
    // leading NUL.
    Put(kDynamic, Elf64_Dyn{DT_NEEDED, {1}});
    // libc.so.6 follows the toolkit and its NUL: for "libplotcfg12.so" that is 15 + 2 = 17.
    Put(kDynamic + sizeof(Elf64_Dyn), Elf64_Dyn{DT_NEEDED, {toolkit.size() + 2}});
    // DT_NULL ends the list, so exactly two libraries are named.
    Put(kDynamic + 2 * sizeof(Elf64_Dyn), Elf64_Dyn{DT_NULL, {0}});
    Elf64_Shdr dynstr{};
    dynstr.sh_type = SHT_STRTAB;
    dynstr.sh_offset = kStrings;
    dynstr.sh_size = strings.size();
    dynstr.sh_addralign = 1;
    Put(kSections + sizeof(Elf64_Shdr), dynstr);
    Elf64_Shdr dynamic{};
    dynamic.sh_type = SHT_DYNAMIC;
    dynamic.sh_offset = kDynamic;
    dynamic.sh_size = 3 * sizeof(Elf64_Dyn);
    // sh_link 1 ties the dynamic section to .dynstr at index 1; the crafted cases bend this link
    // out of range or onto the dynamic section itself.
    dynamic.sh_link = 1;
    dynamic.sh_entsize = sizeof(Elf64_Dyn);
    dynamic.sh_addralign = 8;
    Put(kSections + 2 * sizeof(Elf64_Shdr), dynamic);
  }

  // Copies the raw bytes of value at offset; callers keep offset + sizeof(T) within bytes, which
  // the constructor's 368-byte fill provides.
  template <class T>
  void Put(std::size_t offset, const T& value) {
    std::memcpy(&bytes[offset], &value, sizeof value);
  }
  // Changes the header or section header `index` in place.
  void Header(const std::function<void(Elf64_Ehdr&)>& change) { Change<Elf64_Ehdr>(0, change); }
  // index counts as in the file: 1 is .dynstr, 2 is .dynamic.
  void Section(int index, const std::function<void(Elf64_Shdr&)>& change) {
    Change<Elf64_Shdr>(kSections + index * sizeof(Elf64_Shdr), change);
  }
  // Reads, changes and writes back through memcpy, so a struct at any byte offset is handled
  // without an aligned pointer into the string.
  template <class T>
  void Change(std::size_t offset, const std::function<void(T&)>& change) {
    T value;
    std::memcpy(&value, &bytes[offset], sizeof value);
    change(value);
    Put(offset, value);
  }

  std::string bytes;
};

struct Crafted {
  const char* label;
  std::function<void(TinyPlugin&)> craft;
  const char* variant;  // empty: refused
  // Exact error text expected; empty when a variant is found.
  const char* error;
};

TEST(PluginLocation, TheHostVariantComesFromTheLibrariesAPluginNeeds) {
  const Crafted cases[] = {
      {"well formed", [](TinyPlugin&) {}, "12", ""},
      {"first version of interface 10", [](TinyPlugin& p) { p = TinyPlugin("libplotcfg10v1.so"); },
       "10v1", ""},
      {"no host library", [](TinyPlugin& p) { p = TinyPlugin("libplotcfgX.so"); }, "",
       "not a plug-in: it links against no host interface"},
      {"dynamic section past the end, by wrapping",
       [](TinyPlugin& p) {
         // Offset 2^64 − 256 plus size 512 wraps to 256, which looks inside the 368-byte file if
         // the sum is taken as is.
         p.Section(2, [](Elf64_Shdr& s) { s.sh_offset = ~Elf64_Off{0} - 0xFF, s.sh_size = 0x200; });
       },
       "", "not a plug-in: not a loadable module"},
      {"dynamic section too long",
       [](TinyPlugin& p) { p.Section(2, [](Elf64_Shdr& s) { s.sh_size = Elf64_Xword{1} << 40; }); },
       "", "not a plug-in: not a loadable module"},
      {"string table past the end, by wrapping",
       [](TinyPlugin& p) {
         // Offset 2^64 − 8 plus size 64 wraps to 56, inside the file if the sum is taken as is.
         p.Section(1, [](Elf64_Shdr& s) { s.sh_offset = ~Elf64_Off{0} - 7, s.sh_size = 64; });
       },
       "", "not a plug-in: not a loadable module"},
      {"section headers past the end, by wrapping",
       [](TinyPlugin& p) { p.Header([](Elf64_Ehdr& h) { h.e_shoff = ~Elf64_Off{0} - 63; }); }, "",
       "not a plug-in: not a loadable module"},
      {"more section headers than the file holds",
       [](TinyPlugin& p) { p.Header([](Elf64_Ehdr& h) { h.e_shnum = 0xFFFF; }); }, "",
       "not a plug-in: not a loadable module"},
      {"string table index out of range",
       [](TinyPlugin& p) { p.Section(2, [](Elf64_Shdr& s) { s.sh_link = 0xFFFF; }); }, "",
       "not a plug-in: not a loadable module"},
      {"string table index naming the dynamic section itself",
       [](TinyPlugin& p) { p.Section(2, [](Elf64_Shdr& s) { s.sh_link = 2; }); }, "",
       "not a plug-in: not a loadable module"},
      {"library name outside the string table",
       [](TinyPlugin& p) {
         // Overwrites the first entry so its name offset, 2^64 − 1, lies far past the 27-byte
         // string table.
         p.Put(TinyPlugin::kDynamic, Elf64_Dyn{DT_NEEDED, {~Elf64_Xword{0}}});
       },
       "", "not a plug-in: not a loadable module"},
      {"library name running off the string table",
       [](TinyPlugin& p) { p.Section(1, [](Elf64_Shdr& s) { s.sh_size -= 1; }); }, "",
       "not a plug-in: not a loadable module"},
      {"truncated", [](TinyPlugin& p) { p.bytes.resize(TinyPlugin::kSections + 8); }, "",
       "not a plug-in: not a loadable module"},
      {"header only", [](TinyPlugin& p) { p.bytes.resize(40); }, "",
       "not a plug-in: not a loadable module"},
      {"32-bit", [](TinyPlugin& p) { p.bytes[EI_CLASS] = ELFCLASS32; }, "",
       "not a plug-in: not a loadable module"},
      {"not a shared object",
       [](TinyPlugin& p) { p.Header([](Elf64_Ehdr& h) { h.e_type = ET_REL; }); }, "",
       "not a plug-in: not a loadable module"},
      {"text", [](TinyPlugin& p) { p.bytes = "plain text\n"; }, "",
       "not a plug-in: not a loadable module"},
      {"empty", [](TinyPlugin& p) { p.bytes.clear(); }, "", "not a plug-in: not a loadable module"},
  };
  // One file is rewritten for each case and removed at the end.
  const std::string path = kScratch + "crafted.hpi";
  for (const Crafted& c : cases) {
    SCOPED_TRACE(c.label);
    TinyPlugin plugin;
    c.craft(plugin);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << plugin.bytes;
    std::string error;
    // Each case goes through both the path reader and the in-memory reader, which must agree on
    // the variant and the error text.
    EXPECT_EQ(plothost::HostVariantOf(path, error), c.variant);
    EXPECT_EQ(error, c.error);
    std::string image_error;
    EXPECT_EQ(plothost::HostVariantOfImage(plugin.bytes, image_error), c.variant);
    EXPECT_EQ(image_error, c.error);
  }
  std::filesystem::remove(path);
}

TEST(PluginLocation, OnlyRegularFilesAreRead) {
  std::string error;
  // /dev/null exists but is a device and the scratch folder is a directory, so both are refused
  // before any read, while a missing path gives a different error.
  EXPECT_EQ(plothost::HostVariantOf("/dev/null", error), "");
  EXPECT_EQ(error, "not a regular file");
  EXPECT_EQ(plothost::HostVariantOf(kScratch, error), "");
  EXPECT_EQ(error, "not a regular file");
  EXPECT_EQ(plothost::HostVariantOf(kScratch + "no such file.hpi", error), "");
  EXPECT_EQ(error, "cannot be read");
  // A plug-in built in the tree reads the same way as the crafted ones.
  EXPECT_EQ(plothost::HostVariantOf(TALVO_BUILD_DIR "/bin/drv/talvo_kq7d_en_32_10.hpi", error),
            "10v1");
}

}  // namespace
