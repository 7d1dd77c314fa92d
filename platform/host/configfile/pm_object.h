// The host's configuration files: the DRC capabilities file and the saved plot
// configuration. Both use one plain hierarchical text format (see
// docs/file-format.md): named nodes holding `key = value` properties and
// child nodes, UTF-8 on disk.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/graphics/ht_object.h"
#include "platform/host/graphics/ht_string.h"
#include "platform/host/plotcfg/ht_error_handler.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"
#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

// File types that load() accepts.
inline constexpr int PM_FILE_CAPABILITIES = 5;  // a DRC file
inline constexpr int PM_FILE_PLOT_CONFIG = 6;   // a saved plot configuration

// Entry types that an iterator reports.
inline constexpr int PM_NODE = 1;      // a node, which may hold properties and nodes
inline constexpr int PM_PROPERTY = 3;  // a `key = value` property

// Iterator flags.
inline constexpr int PM_ITERATE_NODES = 0;    // the child nodes of a node
inline constexpr int PM_ITERATE_ENTRIES = 1;  // its child nodes and properties, in file order

// One node of a loaded file: its entries in file order.
struct PM_Node {
  struct Entry {
    int type;                       // PM_NODE or PM_PROPERTY
    std::u16string name;            // node name or property key
    std::u16string value;           // the property's value
    std::unique_ptr<PM_Node> node;  // the child node
    int line;                       // where it stands in the file
  };

  std::u16string name;
  int line = 0;
  std::vector<Entry> entries;

  // The child node or property of that name; null when there is none.
  const PM_Node* child(std::u16string_view child_name) const;
  const std::u16string* property(std::u16string_view key) const;

  PM_Node& add_node(std::u16string_view node_name);
  void set_property(std::u16string_view key, std::u16string_view value);
};

class PM_Iterator : public HT_Object {
 public:
  // The next entry: its name and type. False when there is none.
  bool nextNode(HT_String& name, int& type);

 private:
  friend class PM_Object;
  PM_Iterator(const PM_Node* node, int flags);

  const PM_Node* node_;
  int flags_;
  std::size_t next_ = 0;
};

class PM_Object : public HT_Object {
 public:
  PM_Object();
  explicit PM_Object(HT_Smart_Pointer<HT_Error_Handler> handler);
  ~PM_Object() override;

  // Reads a file of the given type; `separator` separates the parts of the
  // key paths used afterwards ("\" gives "\DPIA_directory\KQ7D\info"). A file
  // that cannot be read, is no regular file or is malformed is refused: a new
  // HT_Exception is thrown as a pointer, its detail naming the file, the line
  // and the fault. The caller deletes it.
  void load(const WCHAR* path, int file_type, const WCHAR* separator);
  // The same for a file's text held in memory; `name` stands for the file in
  // the errors.
  void load_text(std::string_view text, const WCHAR* name, int file_type, const WCHAR* separator);
  // Writes the tree back in the same format; throws like load().
  void save(const WCHAR* path) const;
  // The text save() would write; `name` stands for the file in the errors.
  std::string save_text(const WCHAR* name) const;

  // An iterator over the entries of the node that `key` names, which the
  // caller deletes; null when there is no such node (or memory runs out).
  // It walks this object's tree: it is valid until the next load or the
  // object's end.
  PM_Iterator* newIterator(const WCHAR* key, int flags) const;

  // The size in bytes of a property's value as UTF-16 with its terminator;
  // 0 when there is no such property or part. Index -1 takes the whole
  // value, index n its part n when the value is split at every '|'.
  int getPropertySize(const WCHAR* key, int index) const;
  // Copies the value into `buffer` of `size` bytes; false when there is no
  // such property or it does not fit.
  bool GetProperty(const WCHAR* key, WCHAR* buffer, int size, int index) const;

  // The node a key path names (the root for the empty path or a lone
  // separator); null when there is none.
  const PM_Node* find_node(const WCHAR* key) const;
  const PM_Node& root() const { return root_; }
  PM_Node& root() { return root_; }

 private:
  const std::u16string* find_property(const WCHAR* key) const;

  HT_Smart_Pointer<HT_Error_Handler> handler_;
  PM_Node root_;
  std::u16string separator_ = u"\\";
  int file_type_ = 0;
};

// Replaces the file at `path` (found like an existing file; a link is
// followed) with `bytes`, keeping its permissions (and its owner and group
// where the process may), by the rules of
// settings_file.h: a failure leaves the previous file whole, and a file its
// owner may not write is left alone. 0 when written, else
// settingsfile::kReadOnly or the errno value of the failed step.
int PM_Replace_File(const WCHAR* path, std::string_view bytes);

// The compound-text rule: a compound text holds two parts separated by one
// '|' ("TALVO KQ7D|KQ7D 24"). Splits it into its two parts; false, leaving
// both untouched, when it has no '|' or more than one.
bool extract_compound_str_ex(const WCHAR* compound, HT_String& first, HT_String& second);

#pragma GCC visibility pop
