#pragma once

#include "platform/platform.h"

namespace tapyard::runner {

// Hands out copies of a template and takes them back. It grows when it runs dry.
class Pooler {
 public:
  Pooler() = default;
  Pooler(Template original, int initialSize);

  Object& Get(Vec3 position = {}, Quat rotation = kNoTurn);
  void Free(Object& obj);
  // Destroys every instance, whether it is free or out.
  void Drop();

 private:
  Object& Make() { return *all_.emplace_back(Copy(m_Original)); }

  Template m_Original;
  std::vector<Ref<Object>> m_FreeInstances, all_;
};

// An ordinary coin, which comes from the pool, or a premium one.
class Coin : public Component {
 public:
  static inline PerRun<Pooler> coinPool;

  bool isPremium = false;
};

}  // namespace tapyard::runner
