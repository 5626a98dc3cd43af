// The game manager's pools of effects, which grow when every effect is busy and never shrink.
#include "games/ring_paint/fading_effects.h"
#include "games/ring_paint/game_manager.h"

namespace tapyard::ring_paint {

namespace {

// The first free one in creation order, or a new one, switched off.
template <class T>
T& Take(std::vector<Ref<T>>& pool, const Template& original) {
  // An inactive owner marks an effect as free, so the caller must switch on what it is given, or
  // the next call hands out the same one.
  auto free =
      std::find_if(pool.begin(), pool.end(), [](const Ref<T>& effect) { return !effect->Owner().IsActive(); });
  if (free != pool.end()) return **free;
  return *pool.emplace_back(Copy(original, Vec3(0)).Off().template Get<T>());
}

}  // namespace

Qor_FadingObjectController& Qor_GameManager::GetFadingCircleControl() {
  return Take(listFadingCircleControl, fadingCirclePrefab);
}

Qor_FadingObjectController& Qor_GameManager::GetFadingRingControl() {
  return Take(listFadingRingControl, fadingRingPrefab);
}

Particles& Qor_GameManager::GetPaintedBallExplode() {
  return Take(listPaintedBallExplode, paintedBallExplodePrefab);
}

void Qor_GameManager::CreateFadingCircle(Vec3 position, Object& parent) {
  Qor_FadingObjectController& circle = GetFadingCircleControl();
  circle.Owner().SetPosition(position);
  // The circle rides on this parent until its fading ends and detaches it.
  circle.Owner().SetParent(parent);
  circle.Owner().SetActive(true);
  circle.CircleFading(Vec3(fadingCircleScale), circleFadingtime);
}

void Qor_GameManager::CreateFadingRing(Vec3 position) {
  Qor_FadingObjectController& ring = GetFadingRingControl();
  ring.Owner().SetPosition(position);
  ring.Owner().SetActive(true);
  ring.RingFading(Vec3(fadingRingScale), ringFadingTime);
}

void Qor_GameManager::PlayPaintedBallExplode(Vec3 position, Color paint) {
  Particles& burst = GetPaintedBallExplode();
  burst.Owner().SetPosition(position);
  // A reused burst still has the colour of its last use, so it is set anew every time.
  burst.color = paint;
  burst.Owner().SetActive(true);
  // The routine runs on the manager, so it outlasts the ball that asked for the burst and then
  // destroys itself.
  Start(PlayParticle(burst));
}

Routine Qor_GameManager::PlayParticle(Ref<Particles> burst) {
  burst->Play();
  float lifetime = burst->Lifetime();
  co_yield Seconds(lifetime);
  // Until now the burst counted as busy: with a lifetime of 0.5, a strike 0.3 seconds after the
  // first takes another.
  burst->Owner().SetActive(false);
}

}  // namespace tapyard::ring_paint
