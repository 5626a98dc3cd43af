#pragma once

#include "platform/platform.h"

namespace tapyard::car_chase::inline Pursuvan {

class RvkGameController;

// Templates used in order, one every `spawnRate` seconds; the first comes at once. A new object is put at a
// distance from its base point drawn from `spawnObjectDistance`, whose default each spawner gives.
template <int kLeast, int kMost>
struct SpawnGroupOf {
  std::vector<Template> spawnObjects;
  float spawnRate = 5, spawnRateCount = 0;
  int spawnIndex = 0;
  // The least and the most distance of a new object from its base point.
  Vec2 spawnObjectDistance{float(kLeast), float(kMost)};
};

// What both spawners share: groups of templates, each with its own interval, that go round their templates in
// order while spawning is on. The subclass says where a new object goes.
template <class Group>
class TimedSpawner : public Component {
 public:
  using SpawnGroup = Group;

  static inline PerRun<Ref<RvkGameController>> gameController;

  bool isSpawning = false;
  std::vector<SpawnGroup> spawnGroups;

  // Makes one object of the template at that index, at a distance drawn from the range.
  virtual void Spawn(const std::vector<Template>& spawnArray, int spawnIndex, Vec2 spawnGap) = 0;

 protected:
  // The object that new ones are placed by, and the tag by which it is found.
  virtual Ref<Object>& Centre() = 0;
  virtual const std::string& CentreTag() const = 0;
  // The ground layers of the scene's controller.
  static LayerMask GroundLayers();

 private:
  void OnStart() override;
  void OnFrame() override;
};

// Puts new objects on a ring around the player's car, facing it.
class RvkSpawnAroundObject : public TimedSpawner<SpawnGroupOf<10, 20>> {
 public:
  std::string spawnAroundTag = "Player";
  Ref<Object> spawnAroundObject;

  void Spawn(const std::vector<Template>& spawnArray, int spawnIndex, Vec2 spawnGap) override;

 private:
  Ref<Object>& Centre() override { return spawnAroundObject; }
  const std::string& CentreTag() const override { return spawnAroundTag; }
};

// Puts new objects by the spawn point nearest to the player's car, or by a random one without the car.
class RvkSpawnOnPoints : public TimedSpawner<SpawnGroupOf<0, 1>> {
 public:
  std::string spawnNearTag = "Player";
  Ref<Object> spawnNearObject;
  // At least one.
  std::vector<Ref<Object>> spawnPoints;

  void Spawn(const std::vector<Template>& spawnArray, int spawnIndex, Vec2 spawnGap) override;

 private:
  Ref<Object>& Centre() override { return spawnNearObject; }
  const std::string& CentreTag() const override { return spawnNearTag; }
  Object* NearestPoint(Vec3 to) const;
};

}  // namespace tapyard::car_chase::inline Pursuvan
