// The lists of named host objects that the capabilities and configurations
// hold: counted references in the order added, found by name in constant time
// so that loading a list of n entries costs n steps, not n squared.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/host/plotcfg/ht_plotcfg_support.h"
#include "platform/host/plotcfg/ht_smart_pointer.h"

// T has get_name() answering an HT_String that never changes.
template <class T>
class HT_Named_List {
 public:
  using Element = HT_Smart_Pointer<T>;
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  HT_Named_List() = default;
  // Copies of every element, found as in `other`; a copy that cannot be made
  // is the host's out-of-memory error, thrown as from `where`.
  HT_Named_List(const HT_Named_List& other, const char16_t* where)
      : elements_(HT_Copy_List(other.elements_, where)), positions_(other.positions_) {}

  const std::vector<Element>& elements() const { return elements_; }

  // The position of the first element of that name; npos when none bears it.
  std::size_t position(std::u16string_view name) const {
    const auto found = positions_.find(name);
    return found == positions_.end() ? npos : found->second;
  }

  // The first element of that name; null when none bears it (or for null).
  Element find(const char16_t* name) const {
    if (name == nullptr) return {};
    const std::size_t at = position(name);
    return at == npos ? Element() : elements_[at];
  }

  // Adds a counted copy of `element` at the end. One of a name already held
  // is listed too, but the lookup keeps finding the first.
  void append(const T* element, const char16_t* where) {
    if (element == nullptr) return;
    elements_.push_back(HT_Counted_Copy(element, where));
    positions_.emplace(element->get_name().str(), elements_.size() - 1);
  }

  // Puts a counted copy of `element` in place of the first of its name, or
  // at the end when there is none.
  void add_or_replace(const T* element, const char16_t* where) {
    if (element == nullptr) return;
    const std::size_t at = position(element->get_name().str());
    if (at == npos) {
      append(element, where);
    } else {
      elements_[at] = HT_Counted_Copy(element, where);
    }
  }

  void clear() {
    elements_.clear();
    positions_.clear();
  }

 private:
  // Lookups by string_view without making a string.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const {
      return std::hash<std::u16string_view>()(text);
    }
  };

  std::vector<Element> elements_;
  std::unordered_map<std::u16string, std::size_t, Hash, std::equal_to<>> positions_;
};
