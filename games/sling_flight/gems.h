#pragma once

#include "platform/platform.h"

namespace tapyard::sling_flight {

// Now and then puts the next gem of its pool in the middle of the course, above the view.
class Aerl_RandomGemSpawning : public Component {
 public:
  float minTimeTillSpawn = 1, maxTimeTillSpawn = 2;
  Template gemTemplate;
  size_t numOfGemsToPool = 1;

  void MoveGemIntoPosition();

 private:
  void OnStart() override;
  void OnFrame() override;
  void CheckProximityToAnchorPoint(Vec3 center, float radius);

  std::vector<Ref<Object>> gemTrans;
  size_t currentGem = 0;
  float timeTillSpawn = 0;
};

// A turning gem that the ship collects.
class Aerl_GemPickUp : public Component {
 public:
  Vec3 eulerAngleVelocity{};
  Template burstTemplate;

 private:
  void OnStart() override { rb = Owner().FirstBelow<Body>(); }
  void OnFixedStep() override { rb->Owner().Rotate(Euler(eulerAngleVelocity * FrameTime())); }
  void OnTriggerEnter(Collider& other) override;

  Ref<Body> rb;
};

}  // namespace tapyard::sling_flight
