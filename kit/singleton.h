#pragma once

#include "platform/platform.h"

namespace tapyard::kit {

// Gives a component class an `Instance()`, which is empty until one claims it and again once that is destroyed.
template <class Self>
class Singleton {
 public:
  static Ref<Self> Instance() { return *instance_; }

 protected:
  void BecomeInstance() { *instance_ = static_cast<Self*>(this); }

  // The newest wins: an older one's object is destroyed at once.
  void ReplaceInstance() {
    if (Instance()) DestroyNow(Instance()->Owner());
    BecomeInstance();
  }

  // The first wins and survives scene loads; a later one destroys its own object. Answers whether this one stays.
  bool KeepFirstInstance() {
    Object& object = static_cast<Self*>(this)->Owner();
    if (Instance()) {
      DestroyNow(object);
      return false;
    }
    BecomeInstance();
    KeepAcrossScenes(object);
    return true;
  }

 private:
  static inline PerRun<Ref<Self>> instance_;
};

// A component of which each load of a scene brings a new instance.
template <class Self, class Base = Component>
class PerScene : public Base, public Singleton<Self> {
 protected:
  void OnCreate() override { this->ReplaceInstance(); }
};

// A component whose first instance serves for the rest of the run.
//   class CoinManager : public kit::Service<CoinManager, kit::Wallet> {};
template <class Self, class Base = Component>
class Service : public Base, public Singleton<Self> {
 public:
  using Base::Base;

 protected:
  void OnCreate() override { this->KeepFirstInstance(); }
};

}  // namespace tapyard::kit
