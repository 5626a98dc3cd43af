#pragma once

#include <mutex>

#include "platform/platform.h"

namespace tapyard::sling_flight {

// A component that is found, or else made, when it is first asked for. Once it is destroyed there is none.
template <class T>
class Aerl_Singleton : public Component {
 public:
  static Ref<T> Instance() {
    if (*applicationIsQuitting) return {};
    std::scoped_lock held(_lock);
    if (!*_instance) *_instance = FindFirst<T>();
    if (!*_instance) Make();
    return *_instance;
  }

 private:
  void OnDestroy() override { *applicationIsQuitting = true; }

  static void Make() {
    std::string type = TypeName(typeid(T));
    Object& object = NewObject("(singleton) " + type.substr(type.rfind(':') + 1));
    *_instance = object.Add<T>();
    KeepAcrossScenes(object);
    WakeNewComponents();
  }

  static inline PerRun<Ref<T>> _instance;
  static inline PerRun<bool> applicationIsQuitting{false};
  // What wakes along with a new instance may ask for it in turn.
  static inline std::recursive_mutex _lock;
};

}  // namespace tapyard::sling_flight
