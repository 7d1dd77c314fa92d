/*
 * Validates the records handed to the module, and each check returns the first reason it finds for
 * refusing a record, or an empty string when every test passes. CheckJobRecord walks the job
 * record and the borderless, printer-control and cartridge records it points to. CheckModuleRecord
 * must come after it, because it reads the cartridge's first ink code without a null check.
 * CheckBand takes the page row the band must start at, so a caller that feeds bands in order
 * passes each band's bottom as the next start. FileNameOf and SameFileName serve the companion and
 * colour-module name checks.
 */
#include "modules/printer_output/record_checks.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace printer_output {
namespace {

// Linear search of the short allowed list; an empty list accepts nothing.
bool OneOf(std::int64_t value, std::initializer_list<std::int64_t> allowed) {
  return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// Builds the refusal text: field "job.color", value 5 and expected "0, 1 or 9" give "job.color is
// 5, expected 0, 1 or 9".
std::string Refused(const std::string& field, std::int64_t value, const std::string& expected) {
  return field + " is " + std::to_string(value) + ", expected " + expected;
}

bool IsResolution(std::int32_t dpi) {
  return dpi == 360 || dpi == 720;
}

}  // namespace

// Splits at the last backslash or slash, whichever comes later, so "a\\b/c.dll" gives "c.dll". A
// path with no separator is returned whole, and one ending in a separator gives an empty name.
// `path` must not be null, since a std::string is built from it.
std::string FileNameOf(const char* path) {
  const std::string text(path);
  const std::size_t separator = text.find_last_of("\\/");
  return separator == std::string::npos ? text : text.substr(separator + 1);
}

bool SameFileName(const std::string& a, const std::string& b) {
  // The four-iterator std::equal also requires equal lengths, so a name that only starts with the
  // other one differs from it. The cast to unsigned char keeps std::tolower defined for bytes
  // above 127.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string CheckJobRecord(const Job_Record& job) {
  // Checks run in a fixed order and only the first failure is reported.
  if (job.version != kJobRecordVersion) {
    return Refused("job record version", job.version, std::to_string(kJobRecordVersion));
  }
  if (!OneOf(job.color, {0, 1, 9})) return Refused("job.color", job.color, "0, 1 or 9");
  for (const auto& [name, dpi] : {std::pair{"job.resolution_x", job.resolution_x},
                                  std::pair{"job.resolution_y", job.resolution_y},
                                  std::pair{"job.print_resolution_x", job.print_resolution_x},
                                  std::pair{"job.print_resolution_y", job.print_resolution_y}}) {
    if (!IsResolution(dpi)) return Refused(name, dpi, "360 or 720");
  }
  if (job.printable_width < 1 || job.printable_width > kMaxPageWidth) {
    return Refused("job.printable_width", job.printable_width,
                   "1 to " + std::to_string(kMaxPageWidth));
  }
  if (job.printable_height < 1 || job.printable_height > kMaxPageHeight) {
    return Refused("job.printable_height", job.printable_height,
                   "1 to " + std::to_string(kMaxPageHeight));
  }
  if (job.paper_width < 1) return Refused("job.paper_width", job.paper_width, "more than 0");
  if (job.paper_height < 1) return Refused("job.paper_height", job.paper_height, "more than 0");
  // The image must be exactly the printable size in both directions, and a mismatch in either one
  // is refused with the same text.
  if (job.image_width != job.printable_width || job.image_height != job.printable_height) {
    return "job.image_width and job.image_height differ from the printable size";
  }
  if (!OneOf(job.media_kind, {kMediaKindRoll, kMediaKindSaveRollOrBorderless, kMediaKindManualFeed,
                              kMediaKindTray})) {
    return Refused("job.media_kind", job.media_kind, "530, 256, 4 or 7");
  }
  if ((job.geometry_flags & 0x80000000u) == 0) return "job.geometry_flags lacks its top bit";
  const bool borderless = (job.geometry_flags & kGeometryBorderlessBit) != 0;
  // The borderless bit of geometry_flags and the presence of the borderless record must agree both
  // ways: a set bit needs the record and a clear bit forbids it.
  if (borderless != (job.borderless != nullptr)) {
    return borderless ? "job.borderless is null on a borderless page"
                      : "job.borderless is set on a page with borders";
  }
  if (job.borderless != nullptr && job.borderless->mode != kBorderlessMode) {
    return Refused("borderless.mode", job.borderless->mode, "0x00020001");
  }

  const Printer_Control_Record* control = job.printer_control;
  if (control == nullptr) return "job.printer_control is null";
  if (control->version != kPrinterControlRecordVersion) {
    return Refused("printer-control record version", control->version,
                   std::to_string(kPrinterControlRecordVersion));
  }
  if (control->ink_density < 0) {
    return Refused("printer_control.ink_density", control->ink_density, "0 or more");
  }

  const Cartridge_Record* cartridge = job.cartridge;
  if (cartridge == nullptr) return "job.cartridge is null";
  if (cartridge->version != kCartridgeRecordVersion) {
    return Refused("cartridge record version", cartridge->version,
                   std::to_string(kCartridgeRecordVersion));
  }
  if (cartridge->ink_codes == nullptr) return "cartridge.ink_codes is null";
  // Reads two entries of ink_codes. The first must be one of the two known codes and the second
  // must be 0, so the list holds exactly one code.
  if (!OneOf(cartridge->ink_codes[0], {kInkCodePhotoBlackEightColor, kInkCodeStandard}) ||
      cartridge->ink_codes[1] != 0) {
    return "cartridge.ink_codes is not one known code followed by 0";
  }
  return {};
}

std::string CheckModuleRecord(const Module_Record& modules, const Job_Record& job) {
  if (modules.first_companion == nullptr) return "modules.first_companion is null";
  if (modules.second_companion == nullptr) return "modules.second_companion is null";
  // The colour-module list must hold exactly one name followed by a null entry, and the count must
  // say 1 to match.
  if (modules.color_modules == nullptr || modules.color_modules[0] == nullptr) {
    return "modules.color_modules names no colour module";
  }
  if (modules.color_modules[1] != nullptr) return "modules.color_modules is not ended by null";
  if (modules.color_module_count != 1) {
    return Refused("modules.color_module_count", modules.color_module_count, "1");
  }
  if (modules.output == nullptr) return "modules.output is null";

  if (!SameFileName(FileNameOf(modules.first_companion), kFirstCompanionName)) {
    return std::string("modules.first_companion does not name ") + kFirstCompanionName;
  }
  if (!SameFileName(FileNameOf(modules.second_companion), kSecondCompanionName)) {
    return std::string("modules.second_companion does not name ") + kSecondCompanionName;
  }
  const std::string color = FileNameOf(modules.color_modules[0]);
  // A photo-black cartridge needs the photo-black colour module, and any other accepted code needs
  // the matte-black or four-colour one. For example, the standard code with the photo-black module
  // makes photo_black false but the name match true; the first test then differs and the pair is
  // refused.
  const bool photo_black = job.cartridge->ink_codes[0] == kInkCodePhotoBlackEightColor;
  if (photo_black != SameFileName(color, kColorModulePhotoBlackName) ||
      (!photo_black && !SameFileName(color, kColorModuleMatteBlackName) &&
       !SameFileName(color, kColorModuleFourColorName))) {
    return "the colour module " + color + " does not fit the cartridge's ink code";
  }
  return {};
}

std::string CheckPageRecord(const Page_Record& page) {
  if (page.version != kPageRecordVersion) {
    return Refused("page record version", page.version, std::to_string(kPageRecordVersion));
  }
  if (!OneOf(page.color_mode, {0, 2})) return Refused("page.color_mode", page.color_mode, "0 or 2");
  if (!OneOf(page.quality, {kPageQualityNormal, kPageQualityDraft})) {
    return Refused("page.quality", page.quality, "1 or 3");
  }
  if (!OneOf(page.gamma, {150, 180, 220})) {
    return Refused("page.gamma", page.gamma, "150, 180 or 220");
  }
  return {};
}

std::string CheckBand(const Band_Size_Record* size, const Band_Data_Record* data, std::int32_t zero,
                      const Band_Rect_Record* rect, const Band_Reserved_Record* reserved,
                      int next_row) {
  if (size == nullptr || data == nullptr || rect == nullptr || reserved == nullptr) {
    return "a band record is null";
  }
  if (zero != 0) return Refused("the fourth argument", zero, "0");
  if (size->x != 0 || size->y != 0) return "band size x and y are not 0";
  // The 65535 limit keeps width * 4 well inside int range for the bytes-per-row test.
  if (size->width < 1 || size->width > kMaxPageWidth) {
    return Refused("band width", size->width, "1 to " + std::to_string(kMaxPageWidth));
  }
  if (size->rows != 1 && size->rows != 2) return Refused("band rows", size->rows, "1 or 2");
  // Each pixel is four bytes, so a band 1000 pixels wide needs 4000 bytes per row.
  if (data->bytes_per_row != size->width * 4) {
    return Refused("band bytes per row", data->bytes_per_row, std::to_string(size->width * 4));
  }
  if (data->pixels == nullptr) return "band pixels are null";
  if (rect->left != 0 || rect->right != size->width) {
    return "band rectangle is not 0 to the band width";
  }
  // The band must start exactly at next_row and cover rows top up to top + rows, so bands arrive
  // in page order with no gap or overlap. A 2-row band at row 10 must have bottom 12.
  if (rect->top != next_row) return Refused("band top", rect->top, std::to_string(next_row));
  if (rect->bottom != rect->top + size->rows) {
    return Refused("band bottom", rect->bottom, std::to_string(rect->top + size->rows));
  }
  for (const std::int32_t value : reserved->reserved) {
    if (value != 0) return "the reserved band record is not 0";
  }
  return {};
}

}  // namespace printer_output
