// Which framework object stands for a handle: the one attached to it, else a
// temporary one made on request. Internal to the framework.
#pragma once

#include <map>
#include <memory>

namespace afx_internal {

template <class Object, class Handle>
class HandleMap {
 public:
  using Bind = void (*)(Object& object, Handle handle);

  void Attach(Handle handle, Object* object) { permanent_[handle] = object; }
  void Detach(Handle handle) { permanent_.erase(handle); }

  Object* Permanent(Handle handle) const {
    auto found = permanent_.find(handle);
    return found == permanent_.end() ? nullptr : found->second;
  }

  // The attached object, else a temporary `Made` bound to the handle.
  template <class Made>
  Object* Get(Handle handle, Bind bind) {
    if (handle == nullptr) return nullptr;
    if (Object* object = Permanent(handle)) return object;
    auto& temporary = temporary_[handle];
    if (!temporary) {
      temporary = std::make_unique<Made>();
      bind(*temporary, handle);
    }
    return temporary.get();
  }

  // Unbinds the temporary objects (their handles live on) and deletes them.
  void DeleteTemporaries(Bind bind) {
    for (auto& [handle, object] : temporary_) bind(*object, nullptr);
    temporary_.clear();
  }

 private:
  std::map<Handle, Object*> permanent_;
  std::map<Handle, std::unique_ptr<Object>> temporary_;
};

}  // namespace afx_internal
