// The smaller parts of a plotter's capabilities and configuration: plotter
// output (IO), pens, raster, line types and the initialisation and
// termination strings.
#pragma once

#include <utility>
#include <vector>

#include "platform/host/graphics/ht_object.h"
#include "platform/host/graphics/ht_string.h"

#pragma GCC visibility push(default)

// Pairs of (group, feature) that a part reports as supported.
using HT_Feature_List = std::vector<std::pair<int, int>>;

// Records a supported pair once.
void HT_Add_Feature(HT_Feature_List& features, int group, int feature);

class HT_Plotter_IO_Capabilities : public HT_Object {
 public:
  HT_Plotter_IO_Capabilities* clone() const;
  void add_feature(int group, int feature) { HT_Add_Feature(features_, group, feature); }
  const HT_Feature_List& features() const { return features_; }

 private:
  HT_Feature_List features_;
};

// Where the plot goes: a file name, or a port (a name without a file part).
class HT_Plotter_IO_Configuration : public HT_Object {
 public:
  HT_Plotter_IO_Configuration* clone() const;
  const HT_String& get_port() const { return port_; }
  void set_port(const HT_String& port) { port_ = port; }

 private:
  HT_String port_;
};

class HT_Pen_Capabilities : public HT_Object {
 public:
  HT_Pen_Capabilities* clone() const;
  int get_pen_count() const { return pen_count_; }
  void set_pen_count(int count) { pen_count_ = count; }

 private:
  int pen_count_ = 0;
};

class HT_Pen_Configuration : public HT_Object {
 public:
  HT_Pen_Configuration* clone() const;
  int get_pen_count() const { return pen_count_; }
  void set_pen_count(int count) { pen_count_ = count; }

 private:
  int pen_count_ = 0;
};

class HT_Raster_Capabilities : public HT_Object {
 public:
  HT_Raster_Capabilities* clone() const;
  bool get_dithering() const { return dithering_; }
  void set_dithering(bool dithering) { dithering_ = dithering; }

 private:
  bool dithering_ = false;
};

class HT_Linetype_Capabilities : public HT_Object {
 public:
  HT_Linetype_Capabilities* clone() const;
  int get_linetype_count() const { return linetype_count_; }
  void set_linetype_count(int count) { linetype_count_ = count; }

 private:
  int linetype_count_ = 0;
};

// Text sent to the plotter before and after a plot.
class HT_InitTerm_Capabilities : public HT_Object {
 public:
  HT_InitTerm_Capabilities* clone() const;
  bool get_editable() const { return editable_; }
  void set_editable(bool editable) { editable_ = editable; }

 private:
  bool editable_ = false;
};

class HT_InitTerm_Configuration : public HT_Object {
 public:
  HT_InitTerm_Configuration* clone() const;
  const HT_String& get_init() const { return init_; }
  const HT_String& get_term() const { return term_; }
  void set_init(const HT_String& text) { init_ = text; }
  void set_term(const HT_String& text) { term_ = text; }

 private:
  HT_String init_;
  HT_String term_;
};

#pragma GCC visibility pop
