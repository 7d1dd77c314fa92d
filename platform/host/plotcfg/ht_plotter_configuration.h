// How a plotter is set up for a plot: its configuration, part by part.
#pragma once

#include "platform/host/graphics/ht_object.h"
#include "platform/host/plotcfg/ht_custom.h"
#include "platform/host/plotcfg/ht_media.h"
#include "platform/host/plotcfg/ht_plotter_parts.h"
#include "platform/host/plotcfg/ht_rescolormem.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"

#pragma GCC visibility push(default)

// Abstract interface: each of the six parts of a plot's configuration is read through a getter
// that answers a smart pointer, and replaced through a setter taking a const pointer.
class HT_Plotter_Configuration {
 public:
  // Virtual, so deleting any implementation through this base runs that implementation's
  // destructor and releases the parts it holds.
  virtual ~HT_Plotter_Configuration();
  virtual HT_Smart_Pointer<HT_Media_Configuration> get_media_configuration() const = 0;
  virtual HT_Smart_Pointer<HT_Plotter_IO_Configuration> get_io_configuration() const = 0;
  virtual HT_Smart_Pointer<HT_ResColorMem_Configuration> get_res_color_mem_configuration()
      const = 0;
  virtual HT_Smart_Pointer<HT_InitTerm_Configuration> get_init_term_configuration() const = 0;
  virtual HT_Smart_Pointer<HT_Pen_Configuration> get_phys_pen_configuration() const = 0;
  virtual HT_Smart_Pointer<HT_Custom_Configurations> get_custom_configuration() const = 0;
  // Whether the host has checked the configuration against the capabilities,
  // and whether it is the plotter's default configuration.
  virtual bool get_validated() const = 0;
  virtual bool get_default() const = 0;
  // The setters keep copies; a copy that cannot be made throws HT_Error.
  virtual void set_media_configuration(const HT_Media_Configuration* config) = 0;
  virtual void set_io_configuration(const HT_Plotter_IO_Configuration* config) = 0;
  virtual void set_res_color_mem_configuration(const HT_ResColorMem_Configuration* config) = 0;
  virtual void set_init_term_configuration(const HT_InitTerm_Configuration* config) = 0;
  virtual void set_phys_pen_configuration(const HT_Pen_Configuration* config) = 0;
  virtual void set_custom_configuration(const HT_Custom_Configurations* config) = 0;
  // A new copy owned by the caller; null when memory runs out.
  virtual HT_Plotter_Configuration* clone() const = 0;
};

// The standard implementation; it also derives from HT_Object, so it is both a configuration and a
// host object.
class HT_Std_Plotter_Configuration : public HT_Plotter_Configuration, public HT_Object {
 public:
  HT_Std_Plotter_Configuration();
  HT_Std_Plotter_Configuration(const HT_Std_Plotter_Configuration& other);
  ~HT_Std_Plotter_Configuration() override;

  HT_Smart_Pointer<HT_Media_Configuration> get_media_configuration() const override;
  HT_Smart_Pointer<HT_Plotter_IO_Configuration> get_io_configuration() const override;
  HT_Smart_Pointer<HT_ResColorMem_Configuration> get_res_color_mem_configuration() const override;
  HT_Smart_Pointer<HT_InitTerm_Configuration> get_init_term_configuration() const override;
  HT_Smart_Pointer<HT_Pen_Configuration> get_phys_pen_configuration() const override;
  HT_Smart_Pointer<HT_Custom_Configurations> get_custom_configuration() const override;
  // The two flags are readable through the interface, but only the non-virtual setters below
  // change them.
  bool get_validated() const override { return validated_; }
  bool get_default() const override { return default_; }
  void set_media_configuration(const HT_Media_Configuration* config) override;
  void set_io_configuration(const HT_Plotter_IO_Configuration* config) override;
  void set_res_color_mem_configuration(const HT_ResColorMem_Configuration* config) override;
  void set_init_term_configuration(const HT_InitTerm_Configuration* config) override;
  void set_phys_pen_configuration(const HT_Pen_Configuration* config) override;
  void set_custom_configuration(const HT_Custom_Configurations* config) override;
  HT_Plotter_Configuration* clone() const override;

  // These setters are outside the abstract interface, so only code holding the concrete type can
  // mark a configuration validated or default.
  void set_validated(bool validated) { validated_ = validated; }
  void set_default(bool is_default) { default_ = is_default; }

 private:
  // One smart pointer for each part the interface exposes, each default-constructed until its
  // setter runs.
  HT_Smart_Pointer<HT_Media_Configuration> media_;
  HT_Smart_Pointer<HT_Plotter_IO_Configuration> io_;
  HT_Smart_Pointer<HT_ResColorMem_Configuration> res_color_mem_;
  HT_Smart_Pointer<HT_InitTerm_Configuration> init_term_;
  HT_Smart_Pointer<HT_Pen_Configuration> pen_;
  HT_Smart_Pointer<HT_Custom_Configurations> custom_;
  // Both flags start false: a newly built configuration counts as neither validated nor default
  // until the host marks it.
  bool validated_ = false;
  bool default_ = false;
};

#pragma GCC visibility pop
