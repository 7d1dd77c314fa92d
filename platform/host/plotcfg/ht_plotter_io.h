// The plotter output: where a device's printer stream goes. It writes to the
// output the plot names in the definition's shoebox: a file, or for a name
// without a file part (a port), the file "port.prn" in that folder, never
// through a link or another name of a file (the folder may be one that
// others write). The
// first start of a plot empties the output; each later page of the plot is
// appended to it. An output that cannot be opened, written or closed is
// reported to the error handler (HT_MESSAGE_PLOT_OUTPUT, where the output
// file, what the system's reason), once for each start.
#pragma once

#include <cstdio>
#include <string>

#include "platform/host/graphics/ht_counted.h"
#include "platform/host/graphics/ht_renderer_data.h"
#include "platform/host/graphics/ht_string.h"
#include "platform/host/plotcfg/ht_error_handler.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"

class HT_Plotter_Definition;

#pragma GCC visibility push(default)

class HT_Plotter_IO : public HT_Counted {
 public:
  explicit HT_Plotter_IO(HT_Smart_Pointer<HT_Error_Handler> handler);
  ~HT_Plotter_IO() override;

  // Takes the output name from the definition's shoebox and begins a new
  // plot; keeps no reference.
  virtual void set_plotter_definition(const HT_Plotter_Definition* definition);
  // The document of the next picture; true when it was taken.
  virtual bool set_document_info(const HT_Document_Info* info);
  // Opens the output; false when it cannot be opened or is open already.
  virtual bool start();
  // Writes the bytes and answers how many were written (0 when not started).
  virtual int write(const void* bytes, int count);
  // Closes the output; false when it was not open, or when it did not take
  // every byte written since the start (the last ones are only flushed here).
  virtual bool end();

  const HT_String& output_name() const { return output_name_; }
  const HT_String& document_name() const { return document_name_; }
  // The file written to, Windows-style; empty before the first start.
  const HT_String& output_path() const { return output_path_; }

 private:
  HT_Smart_Pointer<HT_Error_Handler> handler_;
  HT_String output_name_;
  HT_String document_name_;
  HT_String output_path_;
  // Reports the system's reason, errno, or a reason in words, for the output
  // once per start.
  void report_failure(int error);
  void report_failure(const std::u16string& reason);

  std::FILE* file_ = nullptr;
  bool started_ = false;  // this plot's output was opened before
  bool failed_ = false;   // opening, a write or the close failed since the start
};

#pragma GCC visibility pop
