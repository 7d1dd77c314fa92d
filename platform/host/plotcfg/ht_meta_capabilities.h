// What a plotter is: its family, its model and the driver that serves it.
#pragma once

#include <array>

#include "platform/host/graphics/ht_object.h"
#include "platform/host/graphics/ht_string.h"
#include "platform/host/plotcfg/ht_plotter_parts.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"

#pragma GCC visibility push(default)

// The plotter family: two texts and a numeric id; clone makes a member-wise copy.
class HT_Family : public HT_Object {
 public:
  HT_Family* clone() const;

  const HT_String& get_descriptor() const { return descriptor_; }
  void set_descriptor(const HT_String& text) { descriptor_ = text; }
  const HT_String& get_info() const { return info_; }
  void set_info(const HT_String& text) { info_ = text; }
  // Starts at 0 until set.
  int get_family_id() const { return family_id_; }
  void set_family_id(int id) { family_id_ = id; }

 private:
  HT_String descriptor_;
  HT_String info_;
  int family_id_ = 0;
};

// The plotter model: descriptive texts, fixed numbered slots of ints and texts, and a feature
// list; clone copies all of it member-wise.
class HT_Model : public HT_Object {
 public:
  // Slot count for get_value and set_value; valid slots run from 0 to kValueCount - 1.
  static constexpr int kValueCount = 4;
  // Slot count for get_text and set_text, so valid slots run from 0 to 5.
  static constexpr int kTextCount = 6;

  HT_Model* clone() const;

  const HT_String& get_descriptor() const { return descriptor_; }
  void set_descriptor(const HT_String& text) { descriptor_ = text; }
  const HT_String& get_info() const { return info_; }
  void set_info(const HT_String& text) { info_ = text; }
  // "platform,major,minor" of the operating system the driver runs on.
  const HT_String& get_os_version() const { return os_version_; }
  void set_os_version(const HT_String& text) { os_version_ = text; }
  // The driver's version translations ("4B00409").
  const HT_String& get_locale() const { return locale_; }
  void set_locale(const HT_String& text) { locale_ = text; }
  // Numbered values and texts whose meaning belongs to the host.
  int get_value(int slot) const;
  // A slot outside the range is ignored, with no error.
  void set_value(int slot, int value);
  // Out of range, it answers a shared default text rather than failing.
  const HT_String& get_text(int slot) const;
  void set_text(int slot, const HT_String& text);
  // Hands the group and feature to HT_Add_Feature together with this model's list.
  void add_feature(int group, int feature) { HT_Add_Feature(features_, group, feature); }
  const HT_Feature_List& features() const { return features_; }

 private:
  HT_String descriptor_;
  HT_String info_;
  HT_String os_version_;
  HT_String locale_;
  // Zero-filled by the braces, so an unset slot reads 0, the same answer as an out-of-range slot.
  std::array<int, kValueCount> values_{};
  std::array<HT_String, kTextCount> texts_;
  HT_Feature_List features_;
};

// Driver details plus the family and model, which it holds as counted pointers to its own clones.
class HT_Meta_Capabilities : public HT_Object {
 public:
  HT_Meta_Capabilities() = default;
  // Copies the driver fields and clones family and model rather than sharing them.
  HT_Meta_Capabilities(const HT_Meta_Capabilities& other);
  HT_Meta_Capabilities* clone() const;

  const HT_String& get_driver_version() const { return driver_version_; }
  void set_driver_version(const HT_String& text) { driver_version_ = text; }
  int get_driver_flags() const { return driver_flags_; }
  void set_driver_flags(int flags) { driver_flags_ = flags; }
  const HT_String& get_driver_path_name() const { return driver_path_name_; }
  void set_driver_path_name(const HT_String& path) { driver_path_name_ = path; }
  // The line naming the maker in the driver's description (" - by ...").
  const HT_String& get_maker_line() const { return maker_line_; }
  void set_maker_line(const HT_String& text) { maker_line_ = text; }

  // These return the held pointers as they are, empty when unset.
  HT_Smart_Pointer<HT_Family> get_family() const { return family_; }
  HT_Smart_Pointer<HT_Model> get_model() const { return model_; }
  // Keep copies.
  void set_family(const HT_Family* family);
  // Null empties the slot instead of storing anything.
  void set_model(const HT_Model* model);

 private:
  HT_String driver_version_;
  int driver_flags_ = 0;
  HT_String driver_path_name_;
  HT_String maker_line_;
  HT_Smart_Pointer<HT_Family> family_;
  HT_Smart_Pointer<HT_Model> model_;
};

#pragma GCC visibility pop
