// Records the printer-output module accepts for a page, and an output
// callback that keeps the module's stream: for the module's tests and the
// page-output benchmark.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "printer_output_api/printer_output_records.h"

namespace module_testing {

// TALVO_BUILD_DIR is a string literal that is joined to "/bin/drv" at compile time. The result is
// a Unix path, which callers convert with winpath::FromUnix wherever the records need a Windows
// path.
inline std::string DriverFolder() {
  return TALVO_BUILD_DIR "/bin/drv";
}

// The stream the module wrote, and from which write on the output refuses.
struct CapturedOutput {
  std::string bytes;
  int writes = 0;
  // Writes are counted from 1: with 3, the first two writes are kept, and the third and every
  // later write return 0 without appending.
  int refuse_from_write = 0;  // 0: never
  std::vector<std::uint32_t> contexts;
  // Keyed by the context that the module passes with each write, so the streams of two jobs that
  // are open at once can be told apart.
  std::map<std::uint32_t, std::string> by_context;  // each job's own stream
};
// An inline variable, so one object is shared by every translation unit and by CaptureOutput;
// tests reset it by assigning a fresh CapturedOutput.
inline CapturedOutput captured;

// The write and its context are recorded before the refusal check, so refused writes still show in
// writes and contexts. The function returns 0 to refuse, or 1 after the bytes are appended to both
// streams.
inline int WINAPI CaptureOutput(std::uint32_t context, const unsigned char* bytes, int count) {
  ++captured.writes;
  captured.contexts.push_back(context);
  if (captured.refuse_from_write != 0 && captured.writes >= captured.refuse_from_write) return 0;
  captured.bytes.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
  captured.by_context[context].append(reinterpret_cast<const char*>(bytes),
                                      static_cast<std::size_t>(count));
  return 1;
}

// Valid records of a page `width` × `height` dots at `dpi`, in colour or grey.
struct Records {
  Records(int width, int height, int dpi = 360, bool grey = false) {
    control.version = kPrinterControlRecordVersion;
    control.fixed_04 = 959;
    control.ink_density = 1024;
    cartridge.version = kCartridgeRecordVersion;
    cartridge.ink_codes = ink_codes;
    cartridge.fixed_08 = 1;
    job.version = kJobRecordVersion;
    job.fixed_04 = 7;
    job.color = grey ? 0 : 1;
    job.resolution_x = job.resolution_y = dpi;
    job.print_resolution_x = job.print_resolution_y = dpi;
    // The paper is 84 dots wider and taller than the printable area; for example, a 4 x 2 page
    // gets paper of 88 x 86.
    job.paper_width = width + 84;
    job.paper_height = height + 84;
    job.printable_width = job.image_width = width;
    job.printable_height = job.image_height = height;
    job.media_kind = 530;
    job.geometry_flags = kGeometryRoll;
    job.fixed_5c = 0xFFFF;
    job.ink_set = grey ? 0 : 1;
    job.printer_control = &control;
    job.cartridge = &cartridge;
    // Each path is a Windows path into the driver folder: the folder, a backslash, then the
    // module's name.
    const std::string folder = Utf8FromUtf16(winpath::FromUnix(DriverFolder())) + "\\";
    paths[0] = folder + kFirstCompanionName;
    paths[1] = folder + kSecondCompanionName;
    paths[2] = folder + kColorModuleFourColorName;
    // list[1] keeps its null initialiser and ends the one-entry list that color_module_count = 1
    // describes.
    list[0] = paths[2].c_str();
    modules.first_companion = paths[0].c_str();
    modules.second_companion = paths[1].c_str();
    modules.color_modules = list;
    modules.color_module_count = 1;
    modules.output = CaptureOutput;
    page.version = kPageRecordVersion;
    page.quality = 1;
    page.gamma = 180;
  }
  // Copying is deleted because job, cartridge and modules hold pointers into this object's own
  // members and strings, and a member-wise copy would still point into the original.
  Records(const Records&) = delete;
  Records& operator=(const Records&) = delete;

  // The geometry flag, the media kind and the borderless record change together. The tests refuse
  // a borderless record without the flag and the flag without the record.
  void make_borderless() {
    job.geometry_flags = kGeometryRollBorderless;
    job.media_kind = 256;
    job.borderless = &borderless;
  }

  // The trailing 0 ends the code list; the tests refuse a nonzero second code.
  unsigned char ink_codes[2] = {kInkCodeStandard, 0};
  Printer_Control_Record control{};
  Cartridge_Record cartridge{};
  Borderless_Record borderless{kBorderlessMode, 0, 0};
  Job_Record job{};
  std::string paths[3];
  const char* list[2] = {};
  Module_Record modules{};
  Page_Record page{};
};

}  // namespace module_testing
