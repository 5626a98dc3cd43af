/*
 * Reuses a fixed pool of gems, placing one ahead of the spawner at random intervals while a flight
 * runs. A collected gem is switched off rather than destroyed, so that its turn can come again.
 */
#include "games/sling_flight/gems.h"

#include "games/sling_flight/menus.h"

namespace tapyard::sling_flight {

void Aerl_RandomGemSpawning::OnStart() {
  while (gemTrans.size() < numOfGemsToPool) gemTrans.push_back(Copy(gemTemplate, {0, -60, 0}).Off());
  timeTillSpawn = minTimeTillSpawn * 1.5f;
}

void Aerl_RandomGemSpawning::OnFrame() {
  if (!Variables().gameHasStarted) return;
  timeTillSpawn -= FrameTime();
  if (timeTillSpawn > 0) return;
  MoveGemIntoPosition();
  timeTillSpawn = RandomReal(minTimeTillSpawn, maxTimeTillSpawn);
}

void Aerl_RandomGemSpawning::MoveGemIntoPosition() {
  // Starts over at the oldest gem, which is moved even if nobody has collected it. The pool needs
  // at least one gem, or `at` throws.
  if (currentGem >= numOfGemsToPool) currentGem = 0;
  Object& gem = *gemTrans.at(currentGem);
  gem.SetPosition({0, Owner().Position().y + 40, 0});
  // Needs `currentGem` unchanged, so the count goes up last. Each anchor collider found lifts the
  // gem by 3: two make 6.
  CheckProximityToAnchorPoint(gem.Position(), 2);
  gem.SetActive(true);
  ++currentGem;
}

void Aerl_RandomGemSpawning::CheckProximityToAnchorPoint(Vec3 center, float radius) {
  for (Collider3D* near : OverlapSphere(center, radius))
    if (near->Owner().tag == kAnchorTag) gemTrans.at(currentGem)->Translate(kUp * 3.f);
}

void Aerl_GemPickUp::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != kShipTag) return;
  ++Variables().playerGemScore;
  Copy(burstTemplate, Owner().Position() - kForward * 4.f, Owner().Rotation());
  Aerl_UIManager::Instance()->PlayCoinSound();
  Owner().Root().SetActive(false);
}

}  // namespace tapyard::sling_flight
