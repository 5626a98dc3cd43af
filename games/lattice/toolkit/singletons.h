#pragma once

#include "kit/singleton.h"

namespace tapyard::lattice {

// A component class with one registered instance; the newest registration wins.
template <class T>
class Orvik_SingletonObject : public Component, public kit::Singleton<T> {
 public:
  static Ref<T> instance() { return kit::Singleton<T>::Instance(); }
  static void SetInstance(T& component) { component.BecomeInstance(); }
};

// One that registers itself when it wakes, and can be shown and hidden.
template <class T>
class Orvik_ComponentSingletonObject : public Orvik_SingletonObject<T> {
 public:
  virtual void Show() { T::instance()->Owner().SetActive(true); }
  virtual void Hide() { T::instance()->Owner().SetActive(false); }

 protected:
  void OnCreate() override { this->BecomeInstance(); }
};

}  // namespace tapyard::lattice
