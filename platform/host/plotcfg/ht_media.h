// Media: the paper sources, media and sizes a plotter offers, and the media
// the plot is configured for.
#pragma once

#include <vector>

#include "platform/host/graphics/ht_object.h"
#include "platform/host/graphics/ht_string.h"
#include "platform/host/plotcfg/ht_named_list.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"

#pragma GCC visibility push(default)

// x minimum, x maximum, y minimum, y maximum, in the media size's units.
struct HT_Printable_Area {
  float x_min = 0;
  float x_max = 0;
  float y_min = 0;
  float y_max = 0;
};

inline constexpr int HT_MEDIA_UNITS_DOTS = 0;
inline constexpr int HT_MEDIA_UNITS_MM = 1;

class HT_Media_Size : public HT_Object {
 public:
  HT_Media_Size(const HT_String& name, float width, float height, int units,
                const HT_Printable_Area& printable_area);
  HT_Media_Size* clone() const;

  const HT_String& get_name() const { return name_; }
  float get_width() const { return width_; }
  float get_height() const { return height_; }
  // HT_MEDIA_UNITS_MM or HT_MEDIA_UNITS_DOTS.
  int get_units() const { return units_; }
  const HT_Printable_Area& get_printable_area() const { return printable_area_; }

 private:
  HT_String name_;
  float width_;
  float height_;
  int units_;
  HT_Printable_Area printable_area_;
};

// The media sizes by name, with one element that stands in for names the
// list does not hold.
class HT_Media_Size_List : public HT_Object {
 public:
  HT_Media_Size_List() = default;
  HT_Media_Size_List(const HT_Media_Size_List& other);
  HT_Media_Size_List* clone() const;

  // The first element whose name equals `name` exactly; null when none does.
  HT_Smart_Pointer<HT_Media_Size> find(const char16_t* name) const;
  // The element named by set_default(); null when there is none.
  HT_Smart_Pointer<HT_Media_Size> get_default() const;
  void add(const HT_Media_Size* size);
  void set_default(const HT_String& name) { default_name_ = name; }
  const HT_String& get_default_name() const { return default_name_; }
  const std::vector<HT_Smart_Pointer<HT_Media_Size>>& sizes() const { return sizes_.elements(); }

 private:
  HT_Named_List<HT_Media_Size> sizes_;
  HT_String default_name_;
};

// A paper source ("P0") with the text a person sees.
class HT_Media_Source : public HT_Object {
 public:
  HT_Media_Source(const HT_String& name, const HT_String& display_name)
      : name_(name), display_name_(display_name) {}
  HT_Media_Source* clone() const;
  const HT_String& get_name() const { return name_; }
  const HT_String& get_display_name() const { return display_name_; }

 private:
  HT_String name_;
  HT_String display_name_;
};

// A media the plotter offers: its name, the paper source it comes from and
// the name of its size in the size list.
class HT_Media_Description : public HT_Object {
 public:
  HT_Media_Description(const HT_String& name, const HT_String& source_name,
                       const HT_String& size_name)
      : name_(name), source_name_(source_name), size_name_(size_name) {}
  HT_Media_Description* clone() const;
  const HT_String& get_name() const { return name_; }
  const HT_String& get_source_name() const { return source_name_; }
  const HT_String& get_size_name() const { return size_name_; }

 private:
  HT_String name_;
  HT_String source_name_;
  HT_String size_name_;
};

class HT_Media_Capabilities : public HT_Object {
 public:
  HT_Media_Capabilities();
  HT_Media_Capabilities(const HT_Media_Capabilities& other);
  HT_Media_Capabilities* clone() const;

  // The (first) media of that name; null when the plotter offers none.
  HT_Smart_Pointer<HT_Media_Description> find_media(const char16_t* name) const;
  // The (first) paper source of that name; null when there is none.
  HT_Smart_Pointer<HT_Media_Source> find_source(const char16_t* name) const;
  HT_Smart_Pointer<HT_Media_Size_List> get_media_sizes() const { return sizes_; }

  void add_source(const HT_Media_Source* source);
  void add_media(const HT_Media_Description* media);
  void clear();
  const std::vector<HT_Smart_Pointer<HT_Media_Source>>& sources() const {
    return sources_.elements();
  }
  const std::vector<HT_Smart_Pointer<HT_Media_Description>>& media() const {
    return media_.elements();
  }

 private:
  HT_Named_List<HT_Media_Source> sources_;
  HT_Named_List<HT_Media_Description> media_;
  HT_Smart_Pointer<HT_Media_Size_List> sizes_;
};

// Handling settings of the configured media; the option flag is a yes/no
// setting that roll media honour (non-zero: set).
struct HT_Media_Options {
  int option_flag = 0;
};

// The media a plot is configured for.
class HT_Media_Configuration : public HT_Object {
 public:
  HT_Media_Configuration* clone() const;

  const HT_String& get_media_name() const { return media_name_; }
  void set_media_name(const HT_String& name) { media_name_ = name; }
  const HT_String& get_source_name() const { return source_name_; }
  void set_source_name(const HT_String& name) { source_name_ = name; }
  const HT_Printable_Area& get_printable_area() const { return printable_area_; }
  void set_printable_area(const HT_Printable_Area& area) { printable_area_ = area; }
  int get_copies() const { return copies_; }
  void set_copies(int copies) { copies_ = copies; }
  const HT_Media_Options& get_media_options() const { return options_; }
  void set_media_options(const HT_Media_Options& options) { options_ = options; }

 private:
  HT_String media_name_;
  HT_String source_name_;
  HT_Printable_Area printable_area_;
  int copies_ = 1;
  HT_Media_Options options_;
};

#pragma GCC visibility pop
