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

#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_modules.h"
#include "printer_output_api/printer_output_entries.h"
#include "tests/modules/module_records_fixture.h"

namespace module_testing {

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
class ModuleSession : public Printer_Output_Entries {
 public:
  ModuleSession() {
    module_ = LoadLibraryW(winpath::FromUnix(DriverFolder() + "/Q_VLTA18.DLL").c_str());
    if (module_ == nullptr) {
      ADD_FAILURE() << winmodule::LastLoadError();
      return;
    }
    Printer_Output_Entries::operator=(LookUpPrinterOutputEntries([this](const char* name) {
      const auto entry = GetProcAddress(module_, name);
      EXPECT_NE(entry, nullptr) << name;
      return entry;
    }));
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

 private:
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
