/*
 * Builds the level map and runs the scrolling on it. At the start the points of the line are taken
 * as one lap, icons are laid along as many laps as needed, and the marker and the camera go to the
 * last unlocked level laid out. From then on the finger drives the camera, and icons far from it
 * are switched off while it moves. A tap on an unlocked icon stores its level before fading to the
 * game scene.
 */
#include "games/lattice/level_map.h"

#include "games/lattice/game_controller.h"
#include "games/lattice/toolkit/audio.h"
#include "games/lattice/toolkit/fader.h"
#include "kit/motion.h"
#include "platform/host/application.h"

namespace tapyard::lattice {

void CameraInputMove::OnFrame() {
  float z = Owner().Position().z;
  if (!IsInRange(z)) {
    zMoveSpeed = 0;
    // CenterOn stops 4 short of its icon, which for the first icon is below minZ. The next frame
    // then brings the camera back to the limit here.
    return MoveToZ(z > maxZ ? maxZ : minZ);
  }
  FollowFinger();
  // The glide dies away by a share of its speed: a frame of 1/60 second takes off about a
  // fifteenth.
  zMoveSpeed -= zMoveSpeed * FrameTime() * 4;
  z += zMoveSpeed * 0.5f * FrameTime();
  if (IsInRange(z)) MoveToZ(z);
}

void CameraInputMove::FollowFinger() {
  if (Finger().pressed) mousePosition = Finger().position;
  if (!Finger().held) return;
  zMoveSpeed = IsFingerOnInterface() ? 0 : mousePosition.y - Finger().position.y;
  // Kept up to date over the interface too, so the map does not jump when the finger comes off it.
  mousePosition = Finger().position;
}

void LevelUI_LevelIcon::SetLevel(SharedLevel level) {
  gameLevel = std::move(level);
  gameLevel->LoadData();
  openUI->SetActive(gameLevel->isUnlock());
  lockUI->SetActive(!gameLevel->isUnlock());
  for (const Ref<Sprite>& star : stars) {
    star->color = kUnlitStar;
    star->Owner().SetActive(gameLevel->starCount() > 0);
  }
  for (size_t lit : LitStars(gameLevel->starCount())) stars[lit]->color = kWhite;
  textMesh->text = std::to_string(gameLevel->levelID + 1);
}

// The map follows the finger, so a drag may well end on the icon where it began. That is no click.
void LevelUI_LevelIcon::OnPointerRelease() {
  constexpr float kLongestTap = 50;
  if (!isUnderFinger_ || glm::distance(pressedAt_, Finger().position) > kLongestTap) return;
  onClick.Raise(*this);
  AudionManger::inter().Play(clickAudio);
  kit::Punch(Owner(), 1.15f);
}

void LevelUI_Main::OnStart() {
  mainCameraMove = mainCamera->Owner().Get<CameraInputMove>();
  // Must come before AddIcons, which reads the lap from here and appends the icons' positions to
  // the emptied line.
  settingPosition = std::exchange(lineRender->points, {});
  AddIcons();
  ShowNearIcons();
  if (!levelIcons.empty()) SetRange();
}

void LevelUI_Main::OnFrame() {
  if (mainCameraMove->isMove()) ShowNearIcons();
}

void LevelUI_Main::AddIcons() {
  constexpr int kMostLocked = 16;
  // Empty places are counted as well, so a broken level leaves a gap on the path.
  size_t place = 0;
  for (const GameLevelGroup& group : levelManger->groups)
    for (int position = 0; position < group.levelCount() && lockedCount_ < kMostLocked; ++position, ++place)
      if (SharedLevel level = group.GetLevel(position)) AddIcon(level, place);
}

void LevelUI_Main::AddIcon(SharedLevel level, size_t place) {
  // The division is between whole numbers. With 5 points ending at z 40, place 7 is point 2 of the
  // second lap, moved on by 40.
  float lapStart = float(place / settingPosition.size()) * settingPosition.back().z;
  Vec3 position = settingPosition[place % settingPosition.size()] + kForward * lapStart;
  auto& icon = Copy(levelIconAsset, Owner()).Get<LevelUI_LevelIcon>();
  icon.SetLevel(level);
  icon.Owner().SetPosition(position);
  icon.onClick.Add(levelIcon_OnClick);
  lineRender->points.push_back(position);
  if (level->isUnlock()) {
    playerIcon->SetPosition(position);
    mainCameraMove->CenterOn(icon.Owner());
    // Read before the icon is pushed, so it is this icon's index.
    furthestUnlocked_ = levelIcons.size();
  } else {
    ++lockedCount_;
  }
  levelIcons.push_back(icon);
}

void LevelUI_Main::SetRange() {
  constexpr size_t kLeastReach = 10;
  // The player can look ahead to at least icon 10 if there is one: with 3 as the furthest, 40
  // icons give 10 and 6 icons give 5. An empty list would wrap the subtraction, so the caller
  // checks for it.
  size_t reach = std::min(std::max(furthestUnlocked_, kLeastReach), levelIcons.size() - 1);
  float z = levelIcons[reach]->Owner().Position().z;
  mainCameraMove->SetMaxMinZ(z + 10, levelIcons.front()->Owner().Position().z);
  cloudMask->SetPosition({0, 4, z + 16});
}

void LevelUI_Main::ShowNearIcons() {
  float z = mainCamera->Owner().Position().z;
  for (const Ref<LevelUI_LevelIcon>& icon : levelIcons)
    icon->Owner().SetActive(std::abs(icon->Owner().Position().z - z) < 17);
}

void LevelUI_Main::levelIcon_OnClick(LevelUI_LevelIcon& icon) {
  if (!icon.gameLevel->isUnlock()) return;
  *GameController::assetGameLevel = icon.gameLevel;
  FadeTo("Game");
}

void LevelUI_SettingGUI::OnStart() {
  settingButton->SetNewListener([panel = settingUI](Object&) { panel->SetActive(true); });
  closeButton->SetNewListener([panel = settingUI](Object&) { panel->SetActive(false); });
  GoHomeButton->SetNewListener([](Object&) { FadeTo("TopMenu"); });
  StartSwitches();
  settingUI->SetActive(false);
}

void InitController::OnStart() {
  AllowScreenSleep(false);
  SetTargetFrameRate(60);
  // Caps the width and keeps the shape: 1600 by 800 becomes 800 by 400.
  float cap = kScreenSize.x > kScreenSize.y ? 800 : 1280;
  if (kScreenSize.x > cap) RequestResolution(int(cap), int(kScreenSize.y / kScreenSize.x * cap));
  LoadScene("Levels");
}

}  // namespace tapyard::lattice
