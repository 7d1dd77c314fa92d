// Resolution, colour and memory: the combinations a plotter offers and the one
// a plot is configured for.
#pragma once

#include <vector>

#include "platform/host/graphics/ht_object.h"
#include "platform/host/graphics/ht_string.h"
#include "platform/host/plotcfg/ht_named_list.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"

#pragma GCC visibility push(default)

struct HT_Resolution {
  float horizontal = 0;  // dots per inch
  float vertical = 0;
};

// One combination. The colour system names the pixel kind of the device
// (0 8-bit index, 1 RGB, 2 1-bit); the colour value tells colour (positive)
// from monochrome (negative) output.
class HT_ResColorMem : public HT_Object {
 public:
  HT_ResColorMem(const HT_String& name, const HT_Resolution& resolution, int color_system,
                 int color_value)
      : name_(name),
        resolution_(resolution),
        color_system_(color_system),
        color_value_(color_value) {}
  HT_ResColorMem* clone() const;

  const HT_String& get_name() const { return name_; }
  const HT_Resolution& get_resolution() const { return resolution_; }
  int get_color_system() const { return color_system_; }
  int get_color_value() const { return color_value_; }

 private:
  HT_String name_;
  HT_Resolution resolution_;
  int color_system_;
  int color_value_;
};

class HT_ResColorMem_Capabilities : public HT_Object {
 public:
  HT_ResColorMem_Capabilities() = default;
  HT_ResColorMem_Capabilities(const HT_ResColorMem_Capabilities& other);
  HT_ResColorMem_Capabilities* clone() const;

  // The entry at `index`; null outside the list.
  HT_Smart_Pointer<HT_ResColorMem> get_entry(int index) const;
  // The index of the (first) entry of that name; -1 when there is none.
  int find(const char16_t* name) const;
  void add(const HT_ResColorMem* entry);
  void clear() { entries_.clear(); }
  const std::vector<HT_Smart_Pointer<HT_ResColorMem>>& entries() const {
    return entries_.elements();
  }

 private:
  HT_Named_List<HT_ResColorMem> entries_;
};

// The selected combination: its index in the capabilities' list and a copy
// of the entry itself.
class HT_ResColorMem_Configuration : public HT_Object {
 public:
  HT_ResColorMem_Configuration() = default;
  HT_ResColorMem_Configuration(const HT_ResColorMem_Configuration& other);
  HT_ResColorMem_Configuration* clone() const;

  int get_selected_index() const { return selected_index_; }
  HT_Smart_Pointer<HT_ResColorMem> get_current() const { return current_; }
  // Keeps a copy of `entry` as the current one.
  void select(int index, const HT_ResColorMem* entry);

 private:
  int selected_index_ = -1;
  HT_Smart_Pointer<HT_ResColorMem> current_;
};

#pragma GCC visibility pop
