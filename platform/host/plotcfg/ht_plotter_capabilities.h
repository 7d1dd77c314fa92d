// What a plotter can do: its capabilities, part by part.
#pragma once

#include "platform/host/graphics/ht_object.h"
#include "platform/host/plotcfg/ht_custom.h"
#include "platform/host/plotcfg/ht_media.h"
#include "platform/host/plotcfg/ht_plotter_parts.h"
#include "platform/host/plotcfg/ht_rescolormem.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"

#pragma GCC visibility push(default)

// Pure interface with no data of its own: the host reaches a plotter's capability parts only
// through these virtual getters and setters, and each part comes back as a counted pointer.
class HT_Plotter_Capabilities {
 public:
  // Virtual, so an object deleted through this interface runs its implementation's destructor.
  virtual ~HT_Plotter_Capabilities();
  // A getter may answer an empty pointer when the part was never supplied; callers check before
  // use.
  virtual HT_Smart_Pointer<HT_Media_Capabilities> get_media_capabilities() const = 0;
  virtual HT_Smart_Pointer<HT_Plotter_IO_Capabilities> get_io_capabilities() const = 0;
  virtual HT_Smart_Pointer<HT_Pen_Capabilities> get_phys_pen_capabilities() const = 0;
  virtual HT_Smart_Pointer<HT_Raster_Capabilities> get_raster_capabilities() const = 0;
  virtual HT_Smart_Pointer<HT_Linetype_Capabilities> get_linetype_capabilities() const = 0;
  virtual HT_Smart_Pointer<HT_ResColorMem_Capabilities> get_res_color_mem_capabilities() const = 0;
  virtual HT_Smart_Pointer<HT_InitTerm_Capabilities> get_init_term_capabilities() const = 0;
  virtual HT_Smart_Pointer<HT_Custom_Capabilities> get_custom_capabilities() const = 0;
  // The setters keep copies; a copy that cannot be made throws HT_Error.
  virtual void set_media_capabilities(const HT_Media_Capabilities* caps) = 0;
  virtual void set_io_capabilities(const HT_Plotter_IO_Capabilities* caps) = 0;
  virtual void set_phys_pen_capabilities(const HT_Pen_Capabilities* caps) = 0;
  virtual void set_raster_capabilities(const HT_Raster_Capabilities* caps) = 0;
  virtual void set_linetype_capabilities(const HT_Linetype_Capabilities* caps) = 0;
  virtual void set_res_color_mem_capabilities(const HT_ResColorMem_Capabilities* caps) = 0;
  virtual void set_init_term_capabilities(const HT_InitTerm_Capabilities* caps) = 0;
  virtual void set_custom_capabilities(const HT_Custom_Capabilities* caps) = 0;
  // A new copy owned by the caller; null when memory runs out.
  virtual HT_Plotter_Capabilities* clone() const = 0;
};

// Standard implementation that keeps one counted pointer per part; it also derives from HT_Object,
// which the interface does not.
class HT_Std_Plotter_Capabilities : public HT_Plotter_Capabilities, public HT_Object {
 public:
  HT_Std_Plotter_Capabilities();
  // Deep copy: every non-empty part is cloned, so the copy and the original hold separate part
  // objects.
  HT_Std_Plotter_Capabilities(const HT_Std_Plotter_Capabilities& other);
  // Destroys the eight counted pointers along with the object.
  ~HT_Std_Plotter_Capabilities() override;

  HT_Smart_Pointer<HT_Media_Capabilities> get_media_capabilities() const override;
  HT_Smart_Pointer<HT_Plotter_IO_Capabilities> get_io_capabilities() const override;
  HT_Smart_Pointer<HT_Pen_Capabilities> get_phys_pen_capabilities() const override;
  HT_Smart_Pointer<HT_Raster_Capabilities> get_raster_capabilities() const override;
  HT_Smart_Pointer<HT_Linetype_Capabilities> get_linetype_capabilities() const override;
  HT_Smart_Pointer<HT_ResColorMem_Capabilities> get_res_color_mem_capabilities() const override;
  HT_Smart_Pointer<HT_InitTerm_Capabilities> get_init_term_capabilities() const override;
  HT_Smart_Pointer<HT_Custom_Capabilities> get_custom_capabilities() const override;
  // Each setter discards the previous part and stores a clone of the new one; null clears the
  // slot.
  void set_media_capabilities(const HT_Media_Capabilities* caps) override;
  void set_io_capabilities(const HT_Plotter_IO_Capabilities* caps) override;
  void set_phys_pen_capabilities(const HT_Pen_Capabilities* caps) override;
  void set_raster_capabilities(const HT_Raster_Capabilities* caps) override;
  void set_linetype_capabilities(const HT_Linetype_Capabilities* caps) override;
  void set_res_color_mem_capabilities(const HT_ResColorMem_Capabilities* caps) override;
  void set_init_term_capabilities(const HT_InitTerm_Capabilities* caps) override;
  void set_custom_capabilities(const HT_Custom_Capabilities* caps) override;
  // Answers the interface type, so a caller holding only HT_Plotter_Capabilities can copy the
  // object without knowing the standard class.
  HT_Plotter_Capabilities* clone() const override;

 private:
  // Each of these starts empty; the setters replace it with a clone of their argument.
  HT_Smart_Pointer<HT_Media_Capabilities> media_;
  HT_Smart_Pointer<HT_Plotter_IO_Capabilities> io_;
  HT_Smart_Pointer<HT_Pen_Capabilities> pen_;
  HT_Smart_Pointer<HT_Raster_Capabilities> raster_;
  HT_Smart_Pointer<HT_Linetype_Capabilities> linetype_;
  HT_Smart_Pointer<HT_ResColorMem_Capabilities> res_color_mem_;
  HT_Smart_Pointer<HT_InitTerm_Capabilities> init_term_;
  // Custom capabilities are a part like the others: cloned on copy and empty until set.
  HT_Smart_Pointer<HT_Custom_Capabilities> custom_;
};

#pragma GCC visibility pop
