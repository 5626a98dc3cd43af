// The part of the game manager that chooses a stage and builds it.
#include "games/knife/game_manager.h"
#include "games/knife/knives.h"
#include "games/knife/screens.h"
#include "games/knife/stage_keeper.h"
#include "games/knife/target.h"

namespace tapyard::knife {
namespace {

constexpr const char *kCheckpointKey = "STATE_SAVED_POINT", *kNextBossKey = "BOSS_SAVED_STATE";
// Sixteen points, 22.5 degrees apart. Each takes at most one object, and since they are picked at
// random their order here does not matter.
constexpr float kRimAngles[] = {90,     270,    180,   0,     135,    45,     225,    315,
                                157.5f, 112.5f, 22.5f, 67.5f, 202.5f, 247.5f, 337.5f, 292.5f};

// With 0.9, 1 and 3, about nine draws in ten give one or two, and the rest give 0.
int DrawCount(float frequency, int least, int below) {
  return RandomReal() <= frequency ? RandomInt(least, below) : 0;
}

}  // namespace

void SpndGameManager::BuildStage() {
  Vec2 centre(targetControl->Owner().Position());
  for (float angle : kRimAngles) listTargetPos.push_back(centre + targetControl->Radius() * Direction(angle));
  // Writes the number back as resolved, so with the rows of BossStages a stored 0 becomes 5.
  prefs::SetInt(kNextBossKey, NextBoss().FinishedState);
  HandleState();
}

// A stored number that is no boss's, such as the 0 of a fresh store, means the next one that is.
const BossStateConfig& SpndGameManager::NextBoss() const {
  // The search relies on rows in rising order: a stored 7 finds the boss of 10, and so does a
  // stored 10.
  auto next = std::lower_bound(listBossStateConfig.begin(), listBossStateConfig.end(), prefs::GetInt(kNextBossKey),
                               [](const BossStateConfig& boss, int stage) { return boss.FinishedState < stage; });
  return next != listBossStateConfig.end() ? *next : listBossStateConfig.back();
}

const NormalStateConfig& SpndGameManager::RowOfStage(int stage) const {
  for (const NormalStateConfig& row : listNormalStateConfig)
    if (row.MinState <= stage && stage < row.MaxState) return row;
  return listNormalStateConfig.back();
}

void SpndGameManager::HandleState() {
  StateManager& keeper = *StateManager::Instance();
  // Resetting to 0 first makes the sum exactly `testingState` at each build. This branch takes a
  // normal row even for a boss's number.
  if (testingState >= 1) {
    keeper.ResetState();
    keeper.AddState(testingState);
  } else if (keeper.CurrentState == NextBoss().FinishedState) {
    // The boss shares the number of the stage just won, so the count stays. After stage 5 comes
    // boss 5; once StoreProgress has moved the mark to 10, the next build goes on to 6.
    return CreateBossState(NextBoss());
  } else {
    // A missing checkpoint counts as 1, and one out of range is brought to the nearest end of it.
    int checkpoint = std::clamp(prefs::GetInt(kCheckpointKey, 1), 1, listBossStateConfig.back().FinishedState);
    keeper.AddState(keeper.CurrentState == 0 ? checkpoint : 1);
  }
  CreateState(RowOfStage(keeper.CurrentState));
}

void SpndGameManager::StoreProgress() {
  int stage = StateManager::Instance()->CurrentState;
  if (Contains(listSavedState, stage)) prefs::SetInt(kCheckpointKey, stage);
  // The stored mark still names the boss just played, so its successor is one row on. The last
  // boss has none, and there the mark stays. A second call for the same boss would move the mark
  // once more.
  if (const BossStateConfig* beaten = &NextBoss(); IsBossState && beaten != &listBossStateConfig.back())
    prefs::SetInt(kNextBossKey, std::next(beaten)->FinishedState);
}

void SpndGameManager::CreateState(const NormalStateConfig& row) {
  // Must be set before the images and the knives are made, as both loops count up to it.
  knifeCount = RandomInt(row.MinKnifeNumber, row.MaxKnifeNumber);
  CreateKnifeCountImages();
  ListLerpType = row.LerpTypes;
  TargetRotatingSpeed = float(RandomInt(row.MinTargetRotatingSpeed, row.MaxTargetRotatingSpeed));
  CreateKnives();
  ReseedRandom(TickCount());
  int coins = DrawCount(row.CoinFrequency, row.minCoinNumber, row.maxCoinNumber);
  int knives = DrawCount(row.StaticKnifeFrequency, row.minStaticKnifeNumber, row.maxStaticKnifeNumber);
  int obstacles = DrawCount(row.ObstacleFrequency, row.minObstacleNumber, row.maxObstacleNumber);
  Start(CreateObjects(coins, knives, obstacles));
}

void SpndGameManager::CreateBossState(const BossStateConfig& row) {
  IsBossState = true;
  targetControl->SetTargetSprite(row.BossSprite);
  knifeCount = row.KnifeNumber;
  CreateKnifeCountImages();
  SpndUIManager::Instance()->SetBossName(row.BossName);
  TargetRotatingSpeed = float(RandomInt(row.MinRotatingSpeed, row.MaxRotatingSpeed));
  ListLerpType = row.LerpTypes;
  CreateKnives();
  Start(CreateObjects(row.CoinNumber, row.StaticKnifeNumber, row.ObstacleNumber));
}

void SpndGameManager::CreateKnives() {
  Vec3 parking(Vec2(Camera::Main()->ViewToWorld({0.5f, -0.1f, 0})), 0);
  for (int made = 0; made < knifeCount; ++made)
    listDynamicKnifeControl.push_back(Copy(dynamicKnifePrefab, parking).Off().Get<DynamicKnifeController>());
}

void SpndGameManager::CreateKnifeCountImages() {
  for (int made = 0; made < knifeCount; ++made) Copy(knifeImgPrefab, {}, Euler(0, 0, 20)).SetParent(knifeCountUI);
  ShowKnifeCount();
}

// The running number picks the kind: with 2, 1 and 1, numbers 0 and 1 are coins, 2 is a knife and
// 3 an obstacle. If the free points run out, the rest are dropped, obstacles first.
Routine SpndGameManager::CreateObjects(int coinNumber, int staticKnifeNumber, int obstacleNumber) {
  for (int placed = 0; placed < coinNumber + staticKnifeNumber + obstacleNumber && !listTargetPos.empty();
       ++placed) {
    PlaceOnRim(placed < coinNumber                       ? coinPrefab
               : placed < coinNumber + staticKnifeNumber ? staticKnifePrefab
                                                         : obstaclePrefab);
    co_yield NextFrame;
  }
  if (gameState != GameState::Prepare) co_return;  // Play was pressed during the build.
  // Comes after the last object is attached, so that they are all hidden along with the target
  // until play begins.
  targetControl->SetRenderers(false);
  if (*IsRestart) PlayingGame();
}

// The target may have begun to turn, so a free point is taken on its rim as that lies now.
void SpndGameManager::PlaceOnRim(const Template& prefab) {
  Object& target = targetControl->Owner();
  auto point = listTargetPos.begin() + RandomInt(0, int(listTargetPos.size()));
  // Turns the listed offset with the target: after a quarter turn, the point listed at 0 degrees
  // is used at the top.
  Vec2 outward(target.Rotation() * (Vec3(*point, 0) - target.Position()));
  // At the top the outward angle is 90, which leaves the copy unturned; elsewhere its upper side
  // faces away from the centre.
  Copy(prefab, target.Position() + Vec3(outward, 0), Euler(0, 0, AngleOf(outward) - 90)).SetParent(target);
  listTargetPos.erase(point);
}

}  // namespace tapyard::knife
