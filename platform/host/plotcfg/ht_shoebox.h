// The shoebox: what the host hands a plotter for one plot beyond its
// configuration: the plot's abort object and output file name, kept in the
// CAD part of the shoebox.
#pragma once

#include "platform/host/graphics/ht_abort.h"
#include "platform/host/graphics/ht_object.h"
#include "platform/host/graphics/ht_string.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"

#pragma GCC visibility push(default)

class HT_CAD_Shoebox : public HT_Object {
 public:
  HT_CAD_Shoebox* clone() const;

  const HT_String& get_folder() const { return folder_; }
  void set_folder(const HT_String& folder) { folder_ = folder; }
  // The plot's abort object; not owned.
  HT_Abort* get_abort() const { return abort_; }
  void set_abort(HT_Abort* abort) { abort_ = abort; }
  const HT_String& get_output_name() const { return output_name_; }
  void set_output_name(const HT_String& name) { output_name_ = name; }

 private:
  HT_String folder_;
  HT_Abort* abort_ = nullptr;
  HT_String output_name_;
};

class HT_Shoebox : public HT_Object {
 public:
  HT_Shoebox() = default;
  HT_Shoebox(const HT_Shoebox& other);
  HT_Shoebox* clone() const;

  HT_Smart_Pointer<HT_CAD_Shoebox> get_cad_shoebox() const { return cad_; }
  // Keeps a copy of `cad`.
  void attach(const HT_CAD_Shoebox* cad);

 private:
  HT_Smart_Pointer<HT_CAD_Shoebox> cad_;
};

#pragma GCC visibility pop
