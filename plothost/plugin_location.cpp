/*
 * Finds plug-in files and reads what they need from outside the loader. FindPlugin resolves a name
 * against the driver folder beside the program, HostVariantOf and HostVariantOfImage read from a
 * plug-in's ELF dynamic section which host interface library it links against, and
 * LanguageOfDeliverable takes a language code from a deliverable's file name. Both variant readers
 * share VariantOf and report failures through `error`, returning an empty string.
 */
#include "plothost/plugin_location.h"

#include <fcntl.h>
#include <gelf.h>
#include <libelf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <vector>

#include "platform/windows/path_mapping.h"

namespace plothost {
namespace {

bool IsFile(const std::string& path) {
  struct stat info;
  // stat follows symbolic links, so a link to a regular file counts as a file.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The DT_NEEDED entries of a 64-bit ELF shared object, read through libelf,
// which checks every offset and size against the file.
bool NeededLibraries(Elf* elf, std::vector<std::string>& needed) {
  GElf_Ehdr header;
  // Only a 64-bit ELF object of type ET_DYN is read.
  if (elf == nullptr || elf_kind(elf) != ELF_K_ELF || gelf_getclass(elf) != ELFCLASS64 ||
      gelf_getehdr(elf, &header) == nullptr || header.e_type != ET_DYN) {
    return false;
  }
  for (Elf_Scn* section = elf_nextscn(elf, nullptr); section != nullptr;
       section = elf_nextscn(elf, section)) {
    GElf_Shdr dynamic;
    if (gelf_getshdr(section, &dynamic) == nullptr) return false;
    if (dynamic.sh_type != SHT_DYNAMIC) continue;
    Elf_Data* data = elf_getdata(section, nullptr);
    if (data == nullptr) return false;
    GElf_Dyn entry;
    // Entries are read until DT_NULL or until the section's data runs out.
    for (int i = 0; gelf_getdyn(data, i, &entry) != nullptr && entry.d_tag != DT_NULL; ++i) {
      if (entry.d_tag != DT_NEEDED) continue;
      const char* name = elf_strptr(elf, dynamic.sh_link, entry.d_un.d_val);
      if (name == nullptr) return false;
      needed.emplace_back(name);
    }
    // Only the first SHT_DYNAMIC section is read; a file without one fails.
    return true;
  }
  return false;
}

std::string VariantOf(Elf* elf, std::string& error) {
  std::vector<std::string> needed;
  if (!NeededLibraries(elf, needed)) {
    error = "not a plug-in: not a loadable module";
    return {};
  }
  // The whole name must match: "libplotcfg12v1.so" gives "12v1", "libplotcfg12.so" gives "12". The
  // first matching entry wins.
  static const std::regex toolkit("libplotcfg([0-9]+(v1)?)\\.so");
  for (const std::string& library : needed) {
    std::smatch match;
    if (std::regex_match(library, match, toolkit)) return match[1];
  }
  error = "not a plug-in: it links against no host interface";
  return {};
}

}  // namespace

std::string DriverFolder() {
  const std::string program = winpath::ExecutablePath();
  // "/opt/ph/bin/plothost" gives "/opt/ph/bin/drv"; a path without a slash gives "drv".
  return program.substr(0, program.rfind('/') + 1) + "drv";
}

std::string FindPlugin(const std::string& argument) {
  if (argument.empty()) return {};
  // A name with a slash is taken as a path and not searched for.
  if (argument.find('/') != std::string::npos) return IsFile(argument) ? argument : std::string();
  // The driver folder is tried with the name as given, then with ".hpi" added, each resolved for
  // letter case, before the name is tried from the current directory.
  for (const std::string& name : {argument, argument + ".hpi"}) {
    const std::string candidate = winpath::ResolveCase(DriverFolder() + "/" + name);
    if (IsFile(candidate)) return candidate;
  }
  return IsFile(argument) ? argument : std::string();
}

std::string HostVariantOf(const std::string& plugin_file, std::string& error) {
  // Opened without blocking and read only when regular: a FIFO would wait.
  const int fd = ::open(plugin_file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot be read";
    return {};
  }
  std::string variant;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "not a regular file";
  } else {
    // libelf requires the version to be set before any descriptor is made.
    elf_version(EV_CURRENT);
    Elf* elf = elf_begin(fd, ELF_C_READ, nullptr);
    variant = VariantOf(elf, error);
    elf_end(elf);
  }
  ::close(fd);
  return variant;
}

std::string HostVariantOfImage(std::string_view image, std::string& error) {
  // libelf may convert the image in place: it works on a copy.
  std::vector<char> copy(image.begin(), image.end());
  elf_version(EV_CURRENT);
  Elf* elf = elf_memory(copy.data(), copy.size());
  const std::string variant = VariantOf(elf, error);
  elf_end(elf);
  return variant;
}

std::string LanguageOfDeliverable(const std::string& plugin_file) {
  // "TALVO_KQ7D_DE3_32_11.hpi" gives "de": the match ignores case, two letters follow the prefix,
  // and the version ends in 10, 11 or 12.
  static const std::regex deliverable("talvo_kq7d_([a-z]{2})[0-9]*_32_1[0-2]\\.hpi",
                                      std::regex::icase);
  std::smatch match;
  const std::string name = BaseName(plugin_file);
  if (!std::regex_match(name, match, deliverable)) return {};
  std::string language = match[1];
  // Because the match ignores case, the code is lowercased so that callers always get small
  // letters.
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return language;
}

}  // namespace plothost
