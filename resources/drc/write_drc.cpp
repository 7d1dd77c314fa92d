// Writes the DRC file of one language build from the family's template:
//
//     write_drc TEMPLATE OUTPUT
//
// Each @KEY@ of the template becomes a text of the language the program was
// linked with; lines that begin with "##" are the template's own remarks and
// are left out. A placeholder the language lacks, a text of the language the
// template has no place for, or a text that would not read back as written
// stops the build.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "platform/windows/utf.h"
#include "resources/drc/drc_texts.h"
#include "resources/media_match_names.h"

namespace {

struct Text {
  std::u16string value;
  bool is_name = false;  // stands where the file format wants a bare name
  bool used = false;
};

std::map<std::string, Text> LanguageTexts() {
  std::map<std::string, Text> texts;
  texts["model"] = {kDrcTexts.model.text};
  texts["family_info"] = {kDrcTexts.family_info.text};
  texts["model_info"] = {kDrcTexts.model_info.text};
  for (std::size_t i = 0; i < std::size(kDrcTexts.sources); ++i) {
    texts["source_" + std::to_string(i)] = {kDrcTexts.sources[i].text};
  }
  for (std::size_t i = 0; i < std::size(kDrcTexts.resolutions); ++i) {
    texts["resolution_" + std::to_string(i)] = {kDrcTexts.resolutions[i].text};
  }
  for (std::size_t source = 0; source < kMediaSourceCount; ++source) {
    for (std::size_t row = 0; row < kNamedMediaRows[source]; ++row) {
      texts["media_" + std::to_string(source) + "_" + std::to_string(row)] = {
          kMediaMatchNames[source].names[row], true};
    }
  }
  return texts;
}

bool IsBareNameUnit(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c == u'-' || c == u'.' || c >= 0x80;
}

// Why `text` cannot stand in the file as written, or nothing. Texts go in
// bare and between quotes alike, and the descriptors split at '|'.
std::string Fault(const Text& text) {
  const std::u16string& value = text.value;
  if (value.empty()) return "is empty";
  if (text.is_name) {
    for (const char16_t c : value) {
      if (!IsBareNameUnit(c)) return "holds a character a media name cannot hold";
    }
    return {};
  }
  if (value.front() == u' ' || value.back() == u' ') return "begins or ends with a blank";
  for (const char16_t c : value) {
    if (c < 0x20 || c == u'|' || c == u'"' || c == u'\\') {
      return "holds a control character, '|', '\"' or '\\'";
    }
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_drc TEMPLATE OUTPUT\n";
    return 2;
  }
  const std::string template_path = argv[1];
  const std::string output_path = argv[2];
  std::ifstream in(template_path);
  if (!in) {
    std::cerr << template_path << ": cannot be read\n";
    return 1;
  }

  std::map<std::string, Text> texts = LanguageTexts();
  bool ok = true;
  for (const auto& [key, text] : texts) {
    if (const std::string fault = Fault(text); !fault.empty()) {
      std::cerr << "write_drc: the text for @" << key << "@ " << fault << ": \""
                << Utf8FromUtf16(text.value) << "\"\n";
      ok = false;
    }
  }

  std::string written;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.starts_with("##")) continue;
    std::string::size_type at = 0;
    while ((at = line.find('@', at)) != std::string::npos) {
      const std::string::size_type end = line.find('@', at + 1);
      const std::string key = line.substr(at + 1, end == std::string::npos ? 0 : end - at - 1);
      const auto text = texts.find(key);
      if (end == std::string::npos || text == texts.end()) {
        std::cerr << template_path << ":" << number << ": the language has no text for @" << key
                  << "@\n";
        ok = false;
        break;
      }
      text->second.used = true;
      const std::string value = Utf8FromUtf16(text->second.value);
      line.replace(at, end - at + 1, value);
      at += value.size();
    }
    written += line + "\n";
  }
  for (const auto& [key, text] : texts) {
    if (!text.used) {
      std::cerr << template_path << ": no place for the language's text @" << key << "@\n";
      ok = false;
    }
  }
  if (!ok) return 1;

  std::ofstream out(output_path, std::ios::binary | std::ios::trunc);
  out << written;
  out.close();
  if (!out) {
    std::cerr << output_path << ": cannot be written\n";
    std::remove(output_path.c_str());
    return 1;
  }
  return 0;
}
