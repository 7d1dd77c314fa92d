// Custom data, custom configuration items and custom capabilities: the
// printer-specific settings a plug-in keeps in the host's plotter
// configuration, and the names its capabilities offer.
#pragma once

#include <vector>

#include "platform/host/graphics/ht_object.h"
#include "platform/host/graphics/ht_string.h"
#include "platform/host/plotcfg/ht_named_list.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"

#pragma GCC visibility push(default)

enum HT_Custom_Data_Kind { HT_CUSTOM_LONG, HT_CUSTOM_DOUBLE, HT_CUSTOM_BOOLEAN, HT_CUSTOM_STRING };

class HT_Custom_Data : public HT_Object {
 public:
  virtual HT_Custom_Data_Kind kind() const = 0;
  virtual HT_Custom_Data* clone() const = 0;
  // The value as text, for listings and saved configurations.
  virtual HT_String to_text() const = 0;
};

class HT_Long_Custom_Data : public HT_Custom_Data {
 public:
  explicit HT_Long_Custom_Data(long value = 0) : value_(value) {}
  HT_Custom_Data_Kind kind() const override { return HT_CUSTOM_LONG; }
  HT_Long_Custom_Data* clone() const override;
  HT_String to_text() const override;
  long get_value() const { return value_; }
  void set_value(long value) { value_ = value; }

 private:
  long value_;
};

class HT_Double_Custom_Data : public HT_Custom_Data {
 public:
  explicit HT_Double_Custom_Data(double value = 0) : value_(value) {}
  HT_Custom_Data_Kind kind() const override { return HT_CUSTOM_DOUBLE; }
  HT_Double_Custom_Data* clone() const override;
  HT_String to_text() const override;
  double get_value() const { return value_; }
  void set_value(double value) { value_ = value; }

 private:
  double value_;
};

// A Boolean held as an integer: any non-zero value is on.
class HT_Boolean_Custom_Data : public HT_Custom_Data {
 public:
  explicit HT_Boolean_Custom_Data(int value = 0) : value_(value) {}
  HT_Custom_Data_Kind kind() const override { return HT_CUSTOM_BOOLEAN; }
  HT_Boolean_Custom_Data* clone() const override;
  HT_String to_text() const override;
  int get_value() const { return value_; }
  void set_value(int value) { value_ = value; }

 private:
  int value_;
};

// The host's standard data objects, which a plug-in makes (with
// HT_Object::operator new) to hand a value to an item.
using HT_Std_Long_Custom_Data = HT_Long_Custom_Data;
using HT_Std_Boolean_Custom_Data = HT_Boolean_Custom_Data;

class HT_String_Custom_Data : public HT_Custom_Data {
 public:
  explicit HT_String_Custom_Data(const HT_String& value = {}) : value_(value) {}
  HT_Custom_Data_Kind kind() const override { return HT_CUSTOM_STRING; }
  HT_String_Custom_Data* clone() const override;
  HT_String to_text() const override { return value_; }
  const HT_String& get_value() const { return value_; }
  void set_value(const HT_String& value) { value_ = value; }

 private:
  HT_String value_;
};

// A named value of the plotter configuration.
class HT_Custom_Config_Item : public HT_Object {
 public:
  HT_Custom_Config_Item(const HT_String& name, const HT_Custom_Data* data);
  HT_Custom_Config_Item(const HT_Custom_Config_Item& other);
  HT_Custom_Config_Item* clone() const;

  const HT_String& get_name() const { return name_; }
  HT_Smart_Pointer<HT_Custom_Data> get_data() const { return data_; }
  // Keeps a copy of `data`.
  void set_data(const HT_Custom_Data* data);

 private:
  HT_String name_;
  HT_Smart_Pointer<HT_Custom_Data> data_;
};

class HT_Custom_Configurations : public HT_Object {
 public:
  HT_Custom_Configurations() = default;
  HT_Custom_Configurations(const HT_Custom_Configurations& other);
  HT_Custom_Configurations* clone() const;

  // The item of that name; null when there is none.
  HT_Smart_Pointer<HT_Custom_Config_Item> find(const char16_t* name) const;
  // Keeps a copy of `item`, replacing an item of the same name.
  void add(const HT_Custom_Config_Item* item);
  const std::vector<HT_Smart_Pointer<HT_Custom_Config_Item>>& items() const {
    return items_.elements();
  }

 private:
  HT_Named_List<HT_Custom_Config_Item> items_;
};

class HT_Custom_Capability_Value : public HT_Object {
 public:
  explicit HT_Custom_Capability_Value(const HT_String& text = {}) : text_(text) {}
  HT_Custom_Capability_Value* clone() const;
  const HT_String& get_text() const { return text_; }

 private:
  HT_String text_;
};

// A name the plug-in's capabilities offer, with its value.
class HT_Custom_Capability : public HT_Object {
 public:
  HT_Custom_Capability(const HT_String& name, const HT_Custom_Capability_Value* value);
  HT_Custom_Capability(const HT_Custom_Capability& other);
  HT_Custom_Capability* clone() const;

  const HT_String& get_name() const { return name_; }
  HT_Smart_Pointer<HT_Custom_Capability_Value> get_value() const { return value_; }

 private:
  HT_String name_;
  HT_Smart_Pointer<HT_Custom_Capability_Value> value_;
};

class HT_Custom_Capabilities : public HT_Object {
 public:
  HT_Custom_Capabilities() = default;
  HT_Custom_Capabilities(const HT_Custom_Capabilities& other);
  HT_Custom_Capabilities* clone() const;

  HT_Smart_Pointer<HT_Custom_Capability> find(const char16_t* name) const;
  // Keeps a copy of `capability`, replacing one of the same name.
  void add(const HT_Custom_Capability* capability);
  void clear() { capabilities_.clear(); }
  const std::vector<HT_Smart_Pointer<HT_Custom_Capability>>& capabilities() const {
    return capabilities_.elements();
  }

 private:
  HT_Named_List<HT_Custom_Capability> capabilities_;
};

#pragma GCC visibility pop
