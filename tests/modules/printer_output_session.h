// The printer-output module loaded as the device loads it, a set of records
// that it accepts, and its stream decoded again with libcups' raster reader.
#pragma once

#include <cups/raster.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "driver/printer_output_records.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_modules.h"

namespace module_testing {

inline std::string DriverFolder() {
  return TALVO_BUILD_DIR "/bin/drv";
}

// The stream the module wrote, and from which write on the output refuses.
struct CapturedOutput {
  std::string bytes;
  int writes = 0;
  int refuse_from_write = 0;  // 0: never
  std::vector<std::uint32_t> contexts;
  std::map<std::uint32_t, std::string> by_context;  // each job's own stream
};
inline CapturedOutput captured;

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
    const std::string folder = Utf8FromUtf16(winpath::FromUnix(DriverFolder())) + "\\";
    paths[0] = folder + kFirstCompanionName;
    paths[1] = folder + kSecondCompanionName;
    paths[2] = folder + kColorModuleFourColorName;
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
  Records(const Records&) = delete;
  Records& operator=(const Records&) = delete;

  void make_borderless() {
    job.geometry_flags = kGeometryRollBorderless;
    job.media_kind = 256;
    job.borderless = &borderless;
  }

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

// Band pixels (red, green, blue, 0) of `rows` rows of `width` pixels.
struct Band {
  Band(int width, int rows, int top)
      : size{0, 0, width, rows},
        pixels(static_cast<std::size_t>(width) * rows * 4),
        data{width * 4, nullptr},
        rect{0, top, width, top + rows} {}
  const Band_Data_Record* data_record() {
    data.pixels = pixels.data();
    return &data;
  }
  Band_Size_Record size;
  std::vector<unsigned char> pixels;
  Band_Data_Record data;
  Band_Rect_Record rect;
  Band_Reserved_Record reserved{};
};

// The module's entries, looked up in a module loaded for the test.
class ModuleSession {
 public:
  ModuleSession() {
    module_ = LoadLibraryW(winpath::FromUnix(DriverFolder() + "/Q_VLTA18.DLL").c_str());
    if (module_ == nullptr) {
      ADD_FAILURE() << winmodule::LastLoadError();
      return;
    }
    init_job = Find<InitJob_Entry>("InitJob");
    init_page = Find<InitPage_Entry>("InitPage");
    band_out = Find<BandOut_Entry>("BandOut");
    terminate_page = Find<TerminatePage_Entry>("TerminatePage");
    destroy_job = Find<DestroyJob_Entry>("DestroyJob");
    reset_job = Find<ResetJob_Entry>("ResetJob");
    terminate_page_ex = Find<TerminatePageEx_Entry>("TerminatePageEx");
  }
  ~ModuleSession() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  ModuleSession(const ModuleSession&) = delete;
  ModuleSession& operator=(const ModuleSession&) = delete;

  bool loaded() const { return module_ != nullptr && init_job != nullptr; }

  int send(Module_Job_Handle handle, Band& band) {
    return band_out(handle, &band.size, band.data_record(), 0, &band.rect, &band.reserved);
  }

  InitJob_Entry init_job = nullptr;
  InitPage_Entry init_page = nullptr;
  BandOut_Entry band_out = nullptr;
  TerminatePage_Entry terminate_page = nullptr;
  DestroyJob_Entry destroy_job = nullptr;
  ResetJob_Entry reset_job = nullptr;
  TerminatePageEx_Entry terminate_page_ex = nullptr;

 private:
  template <typename Function>
  Function Find(const char* name) {
    auto function = reinterpret_cast<Function>(GetProcAddress(module_, name));
    EXPECT_NE(function, nullptr) << name;
    return function;
  }
  HMODULE module_ = nullptr;
};

// A decoded page: its header and its pixel bytes, row after row.
struct DecodedPage {
  cups_page_header2_t header;
  std::vector<unsigned char> pixels;
};

// Every page of a PWG Raster stream, read with libcups' raster reader.
inline std::vector<DecodedPage> DecodePwg(const std::string& stream) {
  struct Reader {
    const std::string* stream;
    std::size_t offset = 0;
    static ssize_t Read(void* context, unsigned char* buffer, std::size_t length) {
      auto* reader = static_cast<Reader*>(context);
      const std::size_t count = std::min(length, reader->stream->size() - reader->offset);
      std::copy_n(reader->stream->data() + reader->offset, count, buffer);
      reader->offset += count;
      return static_cast<ssize_t>(count);
    }
  } reader{&stream};
  std::vector<DecodedPage> pages;
  cups_raster_t* raster = cupsRasterOpenIO(Reader::Read, &reader, CUPS_RASTER_READ);
  if (raster == nullptr) return pages;
  DecodedPage page;
  while (cupsRasterReadHeader2(raster, &page.header)) {
    page.pixels.assign(
        static_cast<std::size_t>(page.header.cupsBytesPerLine) * page.header.cupsHeight, 0);
    for (unsigned row = 0; row < page.header.cupsHeight; ++row) {
      if (cupsRasterReadPixels(raster, page.pixels.data() + row * page.header.cupsBytesPerLine,
                               page.header.cupsBytesPerLine) == 0) {
        ADD_FAILURE() << "the stream ends in row " << row;
        break;
      }
    }
    pages.push_back(page);
  }
  cupsRasterClose(raster);
  return pages;
}

}  // namespace module_testing
