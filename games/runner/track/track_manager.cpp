/*
 * Runs one game from countdown to clean-up. Begin sets up a fresh run unless it is a rerun, then
 * starts the countdown routine, whose last step sets m_IsMoving. Until then OnFrame just keeps the
 * track and the clouds filled; afterwards it also moves the runner, scores the distance, and
 * updates speed, rank and missions. Segments are spawned into m_Segments, pass to m_PastSegments
 * once the runner has left them, and are cleaned up when far enough behind.
 */
#include "games/runner/track/track_manager.h"

#include "games/runner/character/controller.h"
#include "games/runner/music.h"
#include "games/runner/profile/databases.h"
#include "games/runner/track/coins.h"
#include "kit/wallet.h"

namespace tapyard::runner {

void TrackManager::Begin() {
  // A rerun keeps score, distance, track and character, but not speed: the countdown ends in
  // StartMove(), whose default argument puts it back to minSpeed.
  if (!isRerun) BeginFreshRun();
  characterController->Begin();
  Start(WaitToStart());
}

void TrackManager::BeginFreshRun() {
  ReseedRandom(trackSeed != -1 ? trackSeed : TickCount());
  m_CurrentSegmentDistance = k_StartingSegmentDistance;
  m_TotalWorldDistance = m_ScoreAccum = 0;
  m_Speed = minSpeed;
  CreateCharacter();
  ApplyTheme();
  Owner().SetActive(true);
  characterController->coins = characterController->premium = m_Score = 0;
  m_SafeSegementLeft = k_StartingSafeSegments;
  // The new pool copies the theme's collectible, so ApplyTheme must have run before this.
  Coin::coinPool->Drop();
  *Coin::coinPool = Pooler(m_CurrentThemeData->collectibleTemplate, k_StartingCoinPoolSize);
  Profile().StartRunMissions(*this);
}

void TrackManager::CreateCharacter() {
  CharacterInputController& controller = *characterController;
  controller.Owner().SetActive(true);
  Ref<const HplCharacter> chosen = CharacterDatabase::InUse();
  controller.character = Copy(chosen->Owner(), controller.characterCollider->Owner()).Get<HplCharacter>();
  // The camera rides on the controller's object, so End detaches it before that object is switched
  // off.
  Camera::Main()->Owner().SetParent(controller.Owner());
  controller.character->SetupAccesory(Profile().usedAccessory);
  controller.trackManager = this;
  controller.Init();
  controller.CheatInvincible(invincible);
}

void TrackManager::ApplyTheme() {
  m_CurrentThemeData = ThemeDatabase::InUse();
  m_CurrentZone = 0;
  m_CurrentZoneDistance = 0;
  skyMeshFilter->mesh = m_CurrentThemeData->skyMesh;
  Atmosphere::Get().fogColor = m_CurrentThemeData->fogColor;
  Atmosphere::Get().fog = true;
}

Routine TrackManager::WaitToStart() {
  characterController->character->animator->Play("Start");
  // Counting 5 down at 1.5 per second takes about 3.3 seconds.
  for (m_TimeToStart = k_CountdownToStartLength; m_TimeToStart >= 0;
       m_TimeToStart -= FrameTime() * k_CountdownSpeed)
    co_yield NextFrame;
  m_TimeToStart = -1;
  if (isRerun) characterController->characterCollider->SetInvincible();
  characterController->StartRunning();
  StartMove();
}

void TrackManager::StartMove(bool isRestart) {
  m_IsMoving = true;
  if (isRestart) m_Speed = minSpeed;
}

// The product is formed in 64 bits, so a large amount times the multiplier cannot overflow before
// the sum is capped.
void TrackManager::AddScore(int amount) { m_Score = kit::SaturatedSum(m_Score, int64_t(amount) * m_Multiplier); }

// Filling comes before the check for movement, so the track already stands during the countdown
// and currentSegment(), which throws on an empty chain, has a segment to return.
void TrackManager::OnFrame() {
  while (m_Segments.size() < k_DesiredSegmentCount) SpawnNewSegment();
  while (HasClouds() && parallaxRoot->ChildCount() < m_CurrentThemeData->cloudNumber) SpawnCloud();
  if (!m_IsMoving) return;
  Advance(m_Speed * FrameTime());
  PlaceRunner();
  // The position is read after PlaceRunner, because that call may have shifted the runner and the
  // track together.
  RemoveWhatIsBehind(characterController->Owner().Position());
  m_TimeSincePowerup += FrameTime();
  m_TimeSinceLastPremium += FrameTime();
  Accelerate();
  RaiseRank();
  Profile().UpdateMissions(*this);
  MusicPlayer::Instance()->UpdateVolumes(speedRatio());
}

void TrackManager::Advance(float distance) {
  for (float* sum : {&m_ScoreAccum, &m_CurrentZoneDistance, &m_TotalWorldDistance, &m_CurrentSegmentDistance})
    *sum += distance;
  // Only whole units score, and the fraction waits for the next frame: 0.9 plus 0.25 gives 1 point
  // times the multiplier and leaves 0.15.
  AddScore(int(m_ScoreAccum));
  m_ScoreAccum -= std::floor(m_ScoreAccum);
  if (m_CurrentSegmentDistance <= currentSegment().worldLength()) return;
  // The length must be taken off before the erase, which makes currentSegment() the next one. With
  // a length of 20, a distance of 20.3 becomes 0.3 into the next segment.
  m_CurrentSegmentDistance -= currentSegment().worldLength();
  m_PastSegments.push_back(m_Segments.front());
  m_Segments.erase(m_Segments.begin());
}

// Far from the origin positions lose their precision, so there the whole world is shifted back under the runner.
void TrackManager::PlaceRunner() {
  Object& runner = characterController->Owner();
  PathPoint point = currentSegment().GetPointAtInWorldUnit(m_CurrentSegmentDistance);
  bool recentre = glm::dot(point.position, point.position) > k_FloatingOriginThreshold;
  Vec3 shift = recentre ? -point.position : Vec3(0);
  // This needs the runner's old position, so it comes before SetPosition. At a ratio of 0.5, a
  // step of 2 moves the clouds by 1, and they fall back at half the runner's speed.
  if (parallaxRoot)
    for (Object* cloud : parallaxRoot->Children())
      cloud->Translate((point.position - runner.Position()) * parallaxRatio + shift);
  if (recentre) {
    for (const auto* chain : {&m_Segments, &m_PastSegments})
      for (const Ref<TrackSegment>& segment : *chain) segment->Owner().Translate(shift);
    // The segments have just moved, so the point is measured again; the old one would put the
    // runner off the track.
    point = currentSegment().GetPointAtInWorldUnit(m_CurrentSegmentDistance);
  }
  runner.SetRotation(point.rotation);
  runner.SetPosition(point.position);
}

void TrackManager::RemoveWhatIsBehind(Vec3 runner) {
  constexpr float kCloudRemovalDistance = -50;
  if (HasClouds())
    for (Object* cloud : parallaxRoot->Children())
      if (cloud->LocalPosition().z - runner.z < kCloudRemovalDistance) Destroy(cloud);
  std::erase_if(m_PastSegments, [runner](const Ref<TrackSegment>& segment) {
    // Behind means a smaller z: a segment at 65 with the runner at 100 gives -35, which is below
    // -30, so it goes.
    bool isGone = segment->Owner().Position().z - runner.z < k_SegmentRemovalDistance;
    if (isGone) segment->Cleanup();
    return isGone;
  });
}

void TrackManager::Accelerate() {
  m_Speed = m_Speed < maxSpeed ? m_Speed + k_Acceleration * FrameTime() : maxSpeed;
  // With speeds from 5 to 10 and 4 steps, a speed of 7.5 gives 1 + 2 = 3, and full speed gives 5.
  // The modifiers then act in list order on this fresh value, so their effect does not pile up
  // from frame to frame.
  m_Multiplier = 1 + int(std::floor(speedRatio() * float(speedStep)));
  for (const MultiplierModifier& modifier : modifyMultiply) m_Multiplier = modifier.modify(m_Multiplier);
}

void TrackManager::RaiseRank() {
  constexpr double kRankDistance = 300;
  // Rank 0 rises beyond 300 units and rank 1 beyond 600, by at most one rank a frame.
  if (m_TotalWorldDistance <= kRankDistance * (Profile().rank + 1.0)) return;
  ++Profile().rank;
  Profile().Save();
}

void TrackManager::End() {
  // The exchange empties both lists, so the next fresh run starts with a new chain.
  for (auto* chain : {&m_Segments, &m_PastSegments})
    for (const Ref<TrackSegment>& segment : std::exchange(*chain, {})) Destroy(segment->Owner());
  characterController->End();
  Owner().SetActive(false);
  Destroy(std::exchange(characterController->character, {})->Owner());
  Camera::Main()->Owner().Detach();
  characterController->Owner().SetActive(false);
  if (parallaxRoot) DestroyChildren(*parallaxRoot);
  ReturnInventory();
}

void TrackManager::ReturnInventory() {
  // Emptying the slot first means that a second call finds nothing and cannot credit the same item
  // twice.
  Ref<Consumable> unused = std::exchange(characterController->inventory, {});
  if (!unused) return;
  Profile().Add(unused->GetConsumableType());
  Destroy(unused->Owner());
}

}  // namespace tapyard::runner
