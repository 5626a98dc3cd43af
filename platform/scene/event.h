#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace tapyard {

// A list of handlers, called in the order in which they were added.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // For good. A handler that is to follow its target into a copy comes from Bind.
  void Add(Handler handler) { listeners_.push_back({std::move(handler)}); }

  // Until the component is destroyed or removed from the list.
  template <class T, class Method>
  void Add(T& listener, Method method) {
    Subscribe({Bind(listener, method), listener, Term::Life});
  }

  // Until the component is next disabled; the place for this is OnEnable.
  template <class T, class Method>
  void WhileEnabled(T& listener, Method method) {
    Subscribe({Bind(listener, method), listener, Term::Enabled, listener.LivePeriod()});
  }

  void Remove(const Component& listener) {
    std::erase_if(listeners_, [&](const Listener& entry) { return entry.owner.Id() == listener.Id(); });
  }
  void Clear() { listeners_.clear(); }

  void Raise(Args... args) const {
    for (const Listener& listener : std::vector(listeners_))
      if (listener.IsCurrent()) Guard([&] { listener.handler(args...); });
  }

 private:
  enum class Term { Always, Life, Enabled };
  struct Listener {
    Handler handler;
    Ref<Component> owner{};
    Term term = Term::Always;
    uint32_t period = 0;

    bool IsCurrent() const {
      if (term == Term::Always) return true;
      return owner && (term == Term::Life || (owner->IsLive() && owner->LivePeriod() == period));
    }
  };

  void Subscribe(Listener listener) {
    std::erase_if(listeners_, [](const Listener& entry) { return !entry.IsCurrent(); });
    listeners_.push_back(std::move(listener));
  }

  std::vector<Listener> listeners_;
};

}  // namespace tapyard
