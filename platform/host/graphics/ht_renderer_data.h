// The host's renderer and device bases: a renderer draws a picture by calling
// the functions installed in its action table; a device is a renderer with
// device options.
#pragma once

#include <array>
#include <cstdint>

#include "platform/host/graphics/ht_abort.h"
#include "platform/host/graphics/ht_counted.h"
#include "platform/host/graphics/ht_fill_queue.h"
#include "platform/host/graphics/ht_geometry.h"
#include "platform/host/graphics/ht_renderer_options.h"
#include "platform/host/graphics/ht_rendition.h"

#pragma GCC visibility push(default)

struct HT_Shared_Image;

// A function the renderer calls for one action. Each action index has its own
// function type; the renderer casts the entry back to it.
using HT_Action_Function = void (*)();

// Action indexes, each with its function type. Every action takes the object
// installed with it first.
inline constexpr int HT_ACTION_FILL_POLYTRIANGLE = 13;
using HT_Fill_Polytriangle_Action = void (*)(void* object, HT_Rendition* rendition, int count,
                                             const HT_DCI_Point* points);
// A null colour draws in the rendition's.
inline constexpr int HT_ACTION_DRAW_DCI_DOT = 87;
using HT_Draw_DCI_Dot_Action = void (*)(void* object, HT_Rendition* rendition,
                                        const HT_DCI_Point* point, const std::uint32_t* color);
inline constexpr int HT_ACTION_DRAW_DCI_IMAGE_FLOAT = 89;
using HT_Draw_DCI_Image_Float_Action = void (*)(void* object, HT_Rendition* rendition,
                                                const HT_DCI_Float_Point* point,
                                                const HT_Shared_Image* image);
inline constexpr int HT_ACTION_DRAW_DCI_IMAGE = 91;
using HT_Draw_DCI_Image_Action = void (*)(void* object, HT_Rendition* rendition,
                                          const HT_DCI_Point* point, const HT_Shared_Image* image);
// Rectangles of rows in the device's pixel format, between two corners, with
// the bytes from row to row; 1-bit rows come with their bitonal format.
inline constexpr int HT_ACTION_DRAW_RGB32_IMAGE = 97;
inline constexpr int HT_ACTION_DRAW_INDEX8_IMAGE = 101;
using HT_Draw_Rectangle_Image_Action = void (*)(void* object, HT_Rendition* rendition,
                                                const HT_DCI_Point* corner1,
                                                const HT_DCI_Point* corner2, int row_bytes,
                                                const void* rows);
inline constexpr int HT_ACTION_DRAW_BITONAL_IMAGE = 105;
using HT_Draw_Bitonal_Image_Action = void (*)(void* object, HT_Rendition* rendition,
                                              const HT_DCI_Point* corner1,
                                              const HT_DCI_Point* corner2, int row_bytes,
                                              const void* rows, const HT_Bitonal_Format* format);
inline constexpr int HT_ACTION_CLEAR_DRAWING_BUFFER = 114;
using HT_Clear_Drawing_Buffer_Action = void (*)(void* object);

struct HT_Action_Entry {
  void* object = nullptr;  // handed to the function as its first argument
  HT_Action_Function function = nullptr;
  int reserved = 0;
  int enabled = 0;
};

// What the host hands a device for each picture (page).
struct HT_Document_Info {
  const char16_t* document_name = nullptr;
  int page_number = 0;
};

// Options a device keeps beyond the renderer's.
struct HT_Device_Options {
  bool optimized = false;
};

class HT_Renderer_Data : public HT_Counted {
 public:
  static constexpr int kActionCount = 128;

  HT_Renderer_Data();
  ~HT_Renderer_Data() override;

  virtual int get_default_zero();
  virtual HT_Renderer_Options& current_renderer_options();
  virtual const HT_Renderer_Options& current_renderer_options() const;
  virtual void optimize_current_options();
  virtual void optimize_current_renderer_options();
  // The device options; a renderer that is no device has none.
  virtual HT_Device_Options* current_options();
  virtual int establish_configuration();
  // The host reaches each stage of a device through these.
  virtual int establish_all();
  virtual void begin_picture(HT_Document_Info* info);
  virtual void begin_picture_all(HT_Document_Info* info);
  virtual void end_picture();
  // Draws the queued fills, then ends the picture.
  virtual void end_picture_all();
  virtual void update(void* what);
  virtual void update_all();
  virtual void empty_notification();

  // Installs the host's standard actions (true) or leaves the table empty.
  // This host has no standard drawing of its own yet: both leave every
  // entry empty.
  void set_standard_actions(bool install);
  HT_Action_Entry& action(int index);
  const HT_Action_Entry& action(int index) const;
  // Installs {object, function, 0, enabled} at `index`.
  void install_action(int index, void* object, HT_Action_Function function);

  // The second renderer options, which the configuration and the palette
  // set-up adjust.
  HT_Renderer_Options& configured_renderer_options() { return configured_options_; }

  // The plot's abort object, which the host's own drawing polls; null when
  // the host gave none. Not owned.
  HT_Abort* plot_abort() const { return plot_abort_; }
  void set_plot_abort(HT_Abort* abort) { plot_abort_ = abort; }

  // The polygon fills held back to be drawn band by band (HD_Fill_2DI_Polygon
  // queues them, HD_Flush_Fills draws them); off until its limits are set.
  // The queue cannot be drawn once a device is being destroyed: whoever
  // turns it on draws it before then.
  HT_Fill_Queue& fill_queue() { return fill_queue_; }

 protected:
  HT_Renderer_Options renderer_options_;
  HT_Renderer_Options configured_options_;

 private:
  std::array<HT_Action_Entry, kActionCount> actions_{};
  HT_Action_Entry discarded_{};
  HT_Abort* plot_abort_ = nullptr;
  HT_Fill_Queue fill_queue_;
};

class HT_Device_Data : public HT_Renderer_Data {
 public:
  HT_Device_Data();
  ~HT_Device_Data() override;

  void optimize_current_options() override;
  HT_Device_Options* current_options() override;

 protected:
  HT_Device_Options device_options_;
};

#pragma GCC visibility pop
