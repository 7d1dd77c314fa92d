// The raster device the host creates for a plot: it reads the printer
// settings from the custom configuration items, keeps the palette of its
// colour system and sends the page to the plotter output.
#pragma once

#include <cstdint>

#include "driver/drawing/raster_buffer.h"
#include "platform/host/graphics/ht_palette.h"
#include "platform/host/graphics/ht_string.h"
#include "platform/host/plotcfg/ht_plotter_device_data.h"
#include "platform/host/plotcfg/ht_plotter_io.h"
#include "platform/host/plotcfg/ht_shoebox.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"
#include "printer_output_api/printer_output_records.h"

struct RGB_Triple {
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
  friend bool operator==(const RGB_Triple&, const RGB_Triple&) = default;
};

// A printer adjustment at 360 dpi ([0]) and 720 dpi ([1]).
using Resolution_Pair = int[2];

class RASTER_Driver : public HT_Plotter_Device_Data {
 public:
  RASTER_Driver();
  ~RASTER_Driver() override;

  int get_default_zero() override;
  HT_Renderer_Options& current_renderer_options() override;
  const HT_Renderer_Options& current_renderer_options() const override;
  HT_Device_Options* current_options() override;
  int establish_configuration() override;
  void begin_picture(HT_Document_Info* info) override;
  // Sends the page raster through the printer-output module to the plotter
  // output, with the progress window and the copies of a page to a port.
  void end_picture() override;
  void update(void* what) override;
  void empty_notification() override;
  void set_plotter_definition(HT_Plotter_Definition* definition) override;
  void set_error_handler(HT_Smart_Pointer<HT_Error_Handler> handler) override;
  HT_Plotter_Definition* get_plotter_definition() override;

  virtual void spd_initialize_palette();
  // 1 when the abort object reports the plot cancelled, else 0.
  virtual int query_abort();
  virtual void mark_page_drawn(RASTER_Driver* device);
  // 1 for the call that found a short write, else 0.
  virtual int write_to_plotter_io(const void* bytes, int count);
  // 1 when the configured resolution/colour/memory entry prints in colour.
  virtual void read_color_output();
  // The paper source 0..4 named by the media configuration.
  virtual void read_paper_source();
  // The row of the paper source's media table for the configured media name.
  virtual void find_media_index();
  // The number of copies of the page, as the media configuration holds it.
  virtual void read_copies();

  // The printer-output module's records, filled for each page; every record
  // is cleared first. The job record's printer-control, cartridge and
  // borderless pointers are left to the caller. Answers 0.
  virtual int fill_job_record(Job_Record* job);
  // The size, offset and paper-source fields of the job record; the first
  // argument (1 when the resolution is not 360 dpi) is not read.
  virtual void fill_page_geometry(int resolution_flag, float width_mm, float height_mm,
                                  int media_option, Job_Record* job);
  virtual void fill_printer_control_record(Printer_Control_Record* record);
  virtual void fill_cartridge_record(Cartridge_Record* record);
  // Also rewrites the process-wide module paths the record points into.
  virtual void fill_module_list(Module_Record* record);
  // Reads the job-parameter row that fill_job_record chose.
  virtual void fill_page_record(Page_Record* record);

  // Device point to raster pixel: y counts upwards from the bottom of the
  // page, raster rows downwards from the top.
  void to_buffer_coords(int& x, int& y) const;

  // The private plotter definition that set_plotter_definition built.
  HT_Plotter_Definition* private_definition() const { return m_plotter_definition; }

  HT_Smart_Pointer<HT_Plotter_IO> m_plotter_io;
  HT_Abort* m_abort_object = nullptr;
  int m_image_serial = 1;
  HT_String m_ie_file_type;
  HT_String m_ie_compression;
  HT_String m_ie_module_name;
  bool m_media_in_mm = false;
  int m_dpi = 0;
  std::uint32_t m_back_color = 0;  // 0xAABBGGRR
  int m_model_params[3] = {3, 3, 3};
  int m_color_system = 0;
  HT_Palette m_palette;
  float m_area_left = 0;
  float m_area_right = 0;
  float m_area_bottom = 0;
  float m_area_top = 0;
  int m_width = 0;
  int m_height = 0;
  int m_origin_x = 0;
  int m_origin_y = 0;
  int m_printable_width = 0;
  bool m_output_failed = false;
  int m_color_output = 0;
  int m_copies = 0;
  int m_color_correct_mode = 0;
  int m_paper_kind_mk = 0;
  int m_paper_kind_pk = 0;
  int m_cartridge_option = 0;
  int m_color8_mode = 0;
  int m_device_id = 0;
  int m_paper_source = 0;
  int m_media_index = 0;
  int m_job_row = 0;
  int m_gamma_mode = 0;
  int m_both_side_process = 0;
  int m_vacuum_index = 0;
  int m_feed_offset = 0;
  int m_path_delay_time = 0;
  int m_paper_thick = 1;
  int m_cut_adjust_mode = 0;
  int m_ink_density = 0;
  int m_platen_gap_mode = 0;
  int m_eject_roller_mode = 0;
  Resolution_Pair m_gamma_mode_res = {0, 0};
  Resolution_Pair m_both_side_process_res = {0, 0};
  Resolution_Pair m_vacuum_index_res = {0, 0};
  Resolution_Pair m_feed_offset_res = {0, 0};
  Resolution_Pair m_path_delay_time_res = {0, 0};
  Resolution_Pair m_paper_thick_res = {1, 1};
  Resolution_Pair m_cut_adjust_mode_res = {0, 0};
  Resolution_Pair m_ink_density_res = {0, 0};
  Resolution_Pair m_platen_gap_mode_res = {0, 0};
  Resolution_Pair m_eject_roller_mode_res = {0, 0};
  int m_change_color = 0;
  int m_draw_to_black = 0;
  int m_convert_color[3] = {0, 0, 0};
  RGB_Triple m_compare_rgb[3];
  RGB_Triple m_swap_rgb[3];
  int m_compare_index[3] = {-1, -1, -1};
  int m_swap_index[3] = {-1, -1, -1};
  int m_black_index = 0;
  Raster_Buffer m_raster;

 private:
  void read_custom_items();
  bool grey_selected() const;
  void find_color_change_indices();
};

// The image serial number after `serial`: raised by one, wrapping from
// INT_MAX to INT_MIN, and never 0.
int NextImageSerial(int serial);

// The printer-output module's output callback: passes the module's stream to
// the device that drew on the current page (none when nothing was drawn)
// and, for copies to a port, into the copies spool. Answers 1.
int WINAPI module_output_callback(std::uint32_t context, const unsigned char* bytes, int count);

// The text of a printer-output module's result code, "Other Error" for a
// code the module does not document.
void module_error_text(int code, HT_String& text);

// The driver-module folder for a host program at `program_path`: its drive
// and folder followed by "drv\". False when the path cannot be split.
bool DriverModuleFolderOf(const WCHAR* program_path, WCHAR* folder, std::size_t size);

extern "C" __attribute__((visibility("default"))) HT_Plotter_Device_Data*
HD_Create_Plotter_Device();
