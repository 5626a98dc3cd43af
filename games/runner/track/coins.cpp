/*
 * Reuses copies of a template through a list of free ones, while a second list keeps every copy
 * made, so that Drop also reaches those in use.
 */
#include "games/runner/track/coins.h"

namespace tapyard::runner {

Pooler::Pooler(Template original, int initialSize) : m_Original(std::move(original)) {
  m_FreeInstances.reserve(size_t(initialSize));
  for (int made = 0; made < initialSize; ++made) m_FreeInstances.push_back(Make().Off());
}

Object& Pooler::Get(Vec3 position, Quat rotation) {
  if (m_FreeInstances.empty()) m_FreeInstances.push_back(Make());
  Object& object = *m_FreeInstances.back();
  m_FreeInstances.pop_back();
  object.SetActive(true);
  object.SetPosition(position);
  object.SetRotation(rotation);
  return object;
}

void Pooler::Free(Object& obj) {
  // The object must leave its parent, because TrackSegment::Cleanup destroys the segment right
  // after freeing its coins.
  obj.Detach();
  m_FreeInstances.push_back(obj.Off());
}

void Pooler::Drop() {
  for (const Ref<Object>& object : std::exchange(all_, {})) Destroy(object);
  m_FreeInstances.clear();
}

}  // namespace tapyard::runner
