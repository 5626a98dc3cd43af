/*
 * Gives entities their handles from a shared table of slots. A retired slot is reused under a
 * higher generation, so handles to its former entity no longer match.
 */
#include "platform/scene/ref.h"

#include <cxxabi.h>

#include <memory>

#include "platform/scene/fault.h"

namespace tapyard {

Entity::Entity() : handle_(Reserve()) { slots_[handle_.slot].entity = this; }

Entity::Entity(const Entity& original) : handle_(CopyInProgress::Redirect(original.handle_)) {
  // An unchanged handle means that no copy was prepared for this original, so it needs a slot of
  // its own; otherwise the handle set aside is used.
  if (handle_ == original.handle_) handle_ = Reserve();
  slots_[handle_.slot].entity = this;
}

Handle Entity::Reserve() {
  if (freeSlots_.empty()) {
    freeSlots_.push_back(uint32_t(slots_.size()));
    slots_.push_back({nullptr, 1});
  }
  uint32_t slot = freeSlots_.back();
  freeSlots_.pop_back();
  return {slot, slots_[slot].generation};
}

void Entity::Retire() {
  if (IsDestroyed()) return;
  slots_[handle_.slot] = {nullptr, handle_.generation + 1};
  freeSlots_.push_back(handle_.slot);
}

Handle CopyInProgress::CopyOf(Handle original) const {
  auto found = copies_.find(original.slot);
  // The generation must match too, or a stale handle would be redirected to the copy of a later
  // entity.
  return found != copies_.end() && found->second.first == original ? found->second.second : original;
}

std::string TypeName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), free);
  return name ? name.get() : type.name();
}

void FailOnEmpty(const std::type_info& type) { throw Fault("empty reference to " + TypeName(type)); }

}  // namespace tapyard
