// One job of the printer-output module: the companions it loaded, and the
// PWG Raster stream it writes through the job's output callback, page by
// page, band by band.
#pragma once

#include <cups/raster.h>

#include <string>
#include <vector>

#include "platform/windows/win_types.h"
#include "printer_output_api/printer_output_records.h"

namespace printer_output {

class OutputJob {
 public:
  // From records that passed their checks.
  OutputJob(Module_Job_Handle handle, const Job_Record& job, Module_Output_Callback output);
  ~OutputJob();
  OutputJob(const OutputJob&) = delete;
  OutputJob& operator=(const OutputJob&) = delete;

  // Loads the companions the module record names and checks that each is
  // the module its file name says. Why not, or empty.
  std::string load_companions(const Module_Record& modules);

  // Starts the stream; a result code.
  int open();
  // Writes the page header; a result code.
  int begin_page();
  // Writes `rows` rows of `width` pixels (red, green, blue, 0) from the page
  // row next_row() on; rows below the page are dropped, pixels right of it
  // cut, a short row is made up with white. A result code.
  int write_band(const unsigned char* pixels, int width, int rows);
  // Writes the rows the bands left out as white and closes the page.
  int end_page();

  bool page_open() const { return page_open_; }
  // Once the output refused bytes the stream is broken for good.
  bool output_refused() const { return output_refused_; }
  int next_row() const { return next_row_; }

 private:
  static ssize_t Write(void* context, unsigned char* bytes, std::size_t count);
  int write_line();
  // kModuleResultSpooler when the output refused bytes, else `otherwise`.
  int failure(int otherwise) const;

  Module_Job_Handle handle_;
  Module_Output_Callback output_;
  int resolution_x_;
  int resolution_y_;
  int width_;
  int height_;
  bool grey_;
  std::vector<HMODULE> companions_;
  cups_raster_t* raster_ = nullptr;
  std::vector<unsigned char> line_;
  bool page_open_ = false;
  bool output_refused_ = false;
  int next_row_ = 0;
};

}  // namespace printer_output
