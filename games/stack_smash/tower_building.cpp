/*
 * Builds the tower of the current level from the config row that covers it. BuildLevel colours the
 * scene, turns the row's groups into StackData, sizes the pillar for them, hands it its turning
 * ranges and hangs the rings on it. The steps share listStackData and totalStack: CreateStackDatas
 * fills both, and must run before SizePillar and PlaceRings, which read them.
 */
#include "games/stack_smash/ball.h"
#include "games/stack_smash/game_manager.h"

namespace tapyard::stack_smash {

void Tuml_IngameManager::BuildLevel() {
  PlaceSun();
  // The upper bound is left out, so rows may share an edge: with 1 to 5 and 5 to 10, level 5 takes
  // the second. A level that no row covers gets its sun but no tower.
  auto row = std::find_if(listLevelConfig.begin(), listLevelConfig.end(), [this](const LevelConfig& config) {
    return config.MinLevel() <= CurrentLevel && CurrentLevel < config.MaxLevel();
  });
  if (row == listLevelConfig.end()) return;
  Paint(*row);
  CreateStackDatas(*row);
  SizePillar();
  CenterPillarData turning;
  turning.SetMinRotatingSpeed(row->MinCenterPillarRotatingSpeed());
  turning.SetMaxRotatingSpeed(row->MaxCenterPillarRotatingSpeed());
  turning.SetMinRotatingTime(row->MinCenterPillarRotatingTime());
  turning.SetMaxRotatingTime(row->MaxCenterPillarRotatingTime());
  centerPillarControl->OnSetup(turning);
  PlaceRings();
}

void Tuml_IngameManager::PlaceSun() {
  sunTrans->SetLocalPosition(sunTrans->LocalPosition() * Vec3(RandomReal() > 0.5f ? 1 : -1, 1, 1));
  Atmosphere::Get().toLight = Normalized(sunTrans->Position());
}

void Tuml_IngameManager::Paint(const LevelConfig& row) {
  deadlyStackPartMaterial->color = row.DeadlyPartColor();
  background->skyTop = row.BackgroundTopColor();
  background->skyBottom = row.BackgroundBottomColor();
  Tuml_PlayerController::Instance()->SetPlayerColor(row.PlayerColor());
}

void Tuml_IngameManager::CreateStackDatas(const LevelConfig& row) {
  // Draws again until each group has come up once, which shuffles them. Pointers are compared, so
  // two groups with equal values both get a place.
  std::vector<const StackConfig*> order;
  while (order.size() < row.ListStackConfig().size())
    if (const StackConfig* drawn = &RandomOf(row.ListStackConfig()); !Contains(order, drawn))
      order.push_back(drawn);
  for (const StackConfig* group : order) {
    StackData& data = listStackData.emplace_back();
    data.SetStackNumber(RandomInt(group->MinStackNumber(), group->MaxStackNumber()));
    data.SetStackType(group->StackType());
    data.SetStackColor(group->StackColor());
    data.SetListIndexOfDeadlyPart(group->ListIndexOfDeadlyPart());
    data.SetStackAngle(group->FirstStackAngle());
    data.SetRotationChangeAmount(float(group->RotationChangeAmount()));
    totalStack += data.StackNumber();
  }
}

void Tuml_IngameManager::SizePillar() {
  constexpr float kHeadroom = 5.5f;
  Object& pillar = centerPillarControl->Owner();
  float ringHeight = Tuml_PoolManager::Instance()->GetStackController(StackType::STACK_6_PARTS).GetYSize();
  // Ten rings 0.5 apart and 0.4 high, with the pillar at height 0, give 9 * 0.5 + 0.4 = 4.9. The
  // pillar is then scaled to 10.4 and the bottom piece goes to -4.9.
  float depth = float(totalStack - 1) * stackSpace + ringHeight + pillar.Position().y;
  pillar.SetLocalScale({1, depth + kHeadroom, 1});
  Vec3 landing = bottomPillarTrans->Position();
  bottomPillarTrans->At(landing.x, -depth, landing.z);
}

void Tuml_IngameManager::PlaceRings() {
  Vec3 nextPosition(stackXPosition, firstStackYPosition, stackZPosition);
  for (const StackData& group : listStackData) {
    SharedMaterial material = GlowingMaterial(group.StackColor());
    for (int index = 0; index < group.StackNumber(); ++index) {
      StackController& ring = Tuml_PoolManager::Instance()->GetStackController(group.StackType());
      ring.Owner().SetPosition(nextPosition);
      ring.Owner().SetActive(true);
      ring.Owner().SetParent(centerPillarControl->Owner());
      // The turn starts afresh with each group, while the height runs on: a first angle of 30 with
      // a change of 5 gives 30, 35, 40.
      ring.InitValues(group.StackAngle() + group.RotationChangeAmount() * float(index),
                      group.ListIndexOfDeadlyPart(), material, deadlyStackPartMaterial);
      nextPosition.y -= stackSpace;
    }
  }
}

}  // namespace tapyard::stack_smash
