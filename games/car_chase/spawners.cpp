/*
 * Runs timed groups of templates and drops each new copy on the ground somewhere around a base
 * point. Each frame the shared timer counts its groups down and hands a due group's current
 * template to the subclass's Spawn. Both forms of Spawn copy the template, set it on the base
 * point, push it away along a random yaw and only then look for the ground beneath it. The
 * controller found at the start supplies the ground layers.
 */
#include "games/car_chase/spawners.h"

#include "games/car_chase/game_controller.h"

namespace tapyard::car_chase {
namespace {

// Turns the copy to a random yaw and moves it along its heading from where it stands; answers the yaw.
float MoveAway(Object& copy, Vec2 spawnGap) {
  auto yaw = float(RandomInt(0, 360));
  copy.SetRotation(Euler(0, yaw, 0));
  // The turn has to come first, because Forward follows the copy's new rotation.
  copy.Translate(copy.Forward() * RandomReal(spawnGap.x, spawnGap.y));
  return yaw;
}

void PutOnGround(Object& copy, LayerMask ground) {
  // The ray starts 5 above the copy and runs 100 down, so it finds ground from 5 above to 95
  // below. Without a hit the copy keeps its height.
  if (RayHit hit = Raycast(copy.Position() + kUp * 5.f, -kUp, 100, ground)) copy.SetPosition(hit.point);
}

}  // namespace

template <class Group>
void TimedSpawner<Group>::OnStart() {
  if (!*gameController) *gameController = FindFirst<RvkGameController>();
}

template <class Group>
void TimedSpawner<Group>::OnFrame() {
  // Looked for again each frame until found, so an object that appears late is still picked up.
  if (!Centre() && !CentreTag().empty())
    if (Object* found = FindTagged(CentreTag())) Centre() = found;
  if (!isSpawning) return;
  for (SpawnGroup& group : spawnGroups) {
    if (group.spawnObjects.empty()) continue;
    // The spawn comes on the frame after the count has run out, and the overshoot is dropped.
    if (group.spawnRateCount > 0) {
      group.spawnRateCount -= FrameTime();
      continue;
    }
    // The index can be set from outside, and Spawn's at() throws on one beyond the list.
    group.spawnIndex = std::clamp(group.spawnIndex, 0, int(group.spawnObjects.size()) - 1);
    Spawn(group.spawnObjects, group.spawnIndex, group.spawnObjectDistance);
    if (++group.spawnIndex >= int(group.spawnObjects.size())) group.spawnIndex = 0;
    group.spawnRateCount = group.spawnRate;
  }
}

template <class Group>
LayerMask TimedSpawner<Group>::GroundLayers() {
  Ref<RvkGameController> game = *gameController;
  return game ? game->groundLayer : kAllLayers;
}

// The template's bodies are in this source file, so each range that a spawner uses needs its own
// line here.
template class TimedSpawner<SpawnGroupOf<10, 20>>;
template class TimedSpawner<SpawnGroupOf<0, 1>>;

void RvkSpawnAroundObject::Spawn(const std::vector<Template>& spawnArray, int spawnIndex, Vec2 spawnGap) {
  const Template& original = spawnArray.at(size_t(spawnIndex));
  if (!original) return;
  Object& copy = Copy(*original);
  if (spawnAroundObject) copy.SetPosition(spawnAroundObject->Position());
  float yaw = MoveAway(copy, spawnGap);
  // The copy moved off along its yaw, so a half turn makes it look back: yaw 90 becomes 270.
  copy.SetRotation(Euler(0, yaw + 180, 0));
  PutOnGround(copy, GroundLayers());
}

Object* RvkSpawnOnPoints::NearestPoint(Vec3 to) const {
  Object* nearest = nullptr;
  float best = 0;
  for (const Ref<Object>& point : spawnPoints) {
    float distance = point ? glm::distance(point->Position(), to) : 0;
    // An empty reference got distance 0 above, but the test of the point keeps it from winning.
    if (point && (!nearest || distance < best)) nearest = point.Get(), best = distance;
  }
  return nearest;
}

void RvkSpawnOnPoints::Spawn(const std::vector<Template>& spawnArray, int spawnIndex, Vec2 spawnGap) {
  const Template& original = spawnArray.at(size_t(spawnIndex));
  if (!original || spawnPoints.empty()) return;
  Object& copy = Copy(*original);
  Object* base = spawnNearObject ? NearestPoint(spawnNearObject->Position()) : RandomOf(spawnPoints).Get();
  if (base) copy.SetPosition(base->Position());
  float yaw = MoveAway(copy, spawnGap);
  if (spawnNearObject) copy.SetRotation(Euler(0, yaw + 180, 0));
  PutOnGround(copy, GroundLayers());
}

}  // namespace tapyard::car_chase
