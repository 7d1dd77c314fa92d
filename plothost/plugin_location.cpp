#include "plothost/plugin_location.h"

#include <elf.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

#include "platform/windows/path_mapping.h"

namespace plothost {
namespace {

bool IsFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The DT_NEEDED entries of a 64-bit ELF shared object.
bool NeededLibraries(const std::vector<char>& file, std::vector<std::string>& needed) {
  if (file.size() < sizeof(Elf64_Ehdr) || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0 ||
      file[EI_CLASS] != ELFCLASS64) {
    return false;
  }
  Elf64_Ehdr header;
  std::memcpy(&header, file.data(), sizeof header);
  const auto section_at = [&](std::size_t index, Elf64_Shdr& section) {
    const std::size_t offset = header.e_shoff + index * sizeof(Elf64_Shdr);
    if (index >= header.e_shnum || offset + sizeof(Elf64_Shdr) > file.size()) return false;
    std::memcpy(&section, file.data() + offset, sizeof section);
    return section.sh_offset + section.sh_size <= file.size();
  };
  for (std::size_t i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr dynamic;
    Elf64_Shdr strings;
    if (!section_at(i, dynamic) || dynamic.sh_type != SHT_DYNAMIC ||
        !section_at(dynamic.sh_link, strings)) {
      continue;
    }
    for (std::size_t at = 0; at + sizeof(Elf64_Dyn) <= dynamic.sh_size; at += sizeof(Elf64_Dyn)) {
      Elf64_Dyn entry;
      std::memcpy(&entry, file.data() + dynamic.sh_offset + at, sizeof entry);
      if (entry.d_tag == DT_NULL) break;
      if (entry.d_tag != DT_NEEDED || entry.d_un.d_val >= strings.sh_size) continue;
      const char* name = file.data() + strings.sh_offset + entry.d_un.d_val;
      needed.emplace_back(name, strnlen(name, strings.sh_size - entry.d_un.d_val));
    }
    return true;
  }
  return false;
}

}  // namespace

std::string DriverFolder() {
  const std::string program = winpath::ExecutablePath();
  return program.substr(0, program.rfind('/') + 1) + "drv";
}

std::string FindPlugin(const std::string& argument) {
  if (argument.empty()) return {};
  if (argument.find('/') != std::string::npos) return IsFile(argument) ? argument : std::string();
  for (const std::string& name : {argument, argument + ".hpi"}) {
    const std::string candidate = winpath::ResolveCase(DriverFolder() + "/" + name);
    if (IsFile(candidate)) return candidate;
  }
  return IsFile(argument) ? argument : std::string();
}

std::string HostVariantOf(const std::string& plugin_file, std::string& error) {
  std::ifstream in(plugin_file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return {};
  }
  const std::vector<char> file((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  std::vector<std::string> needed;
  if (!NeededLibraries(file, needed)) {
    error = "not a plug-in: not a loadable module";
    return {};
  }
  static const std::regex toolkit("libplotcfg([0-9]+(v1)?)\\.so");
  for (const std::string& library : needed) {
    std::smatch match;
    if (std::regex_match(library, match, toolkit)) return match[1];
  }
  error = "not a plug-in: it links against no host interface";
  return {};
}

std::string LanguageOfDeliverable(const std::string& plugin_file) {
  static const std::regex deliverable("talvo_kq7d_([a-z]{2})[0-9]*_32_1[0-2]\\.hpi",
                                      std::regex::icase);
  std::smatch match;
  const std::string name = BaseName(plugin_file);
  if (!std::regex_match(name, match, deliverable)) return {};
  std::string language = match[1];
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return language;
}

}  // namespace plothost
