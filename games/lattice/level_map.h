#pragma once

#include "games/lattice/levels.h"
#include "games/lattice/toolkit/buttons.h"

namespace tapyard::lattice {

// Scrolls the map's camera along z after the finger, and lets it glide on.
class CameraInputMove : public Component {
 public:
  float maxZ = 0, minZ = 0;

  bool isMove() const { return zMoveSpeed != 0; }
  void SetMaxMinZ(float max, float min) { maxZ = max, minZ = min; }
  void CenterOn(const Object& target) { MoveToZ(target.Position().z - 4); }

 private:
  void OnFrame() override;
  void FollowFinger();
  bool IsInRange(float z) const { return z >= minZ && z <= maxZ; }
  void MoveToZ(float z) { Owner().SetPosition({0, Owner().Position().y, z}); }

  Vec2 mousePosition{};
  float zMoveSpeed = 0;
};

// One level on the map: its number, its lock and its best stars.
class LevelUI_LevelIcon : public Component {
 public:
  Event<LevelUI_LevelIcon&> onClick;
  Ref<Text> textMesh;
  std::vector<Ref<Sprite>> stars;
  Ref<Object> openUI, lockUI;
  Sound clickAudio;
  SharedLevel gameLevel;

  void SetLevel(SharedLevel level);

 private:
  void OnPointerEnter() override { isUnderFinger_ = true; }
  void OnPointerExit() override { isUnderFinger_ = false; }
  void OnPointerPress() override { pressedAt_ = Finger().position; }
  void OnPointerRelease() override;

  Vec2 pressedAt_{};
  bool isUnderFinger_ = false;
};

// Lays the levels out along the path, up to the sixteenth locked one.
class LevelUI_Main : public Component {
 public:
  Ref<Camera> mainCamera;
  std::shared_ptr<const GameLevelManger> levelManger;
  Template levelIconAsset;
  // Its points are one lap of the path until the map is built, and then the whole way.
  Ref<Line> lineRender;
  Ref<Object> playerIcon, cloudMask;
  std::vector<Ref<LevelUI_LevelIcon>> levelIcons;

 private:
  void OnStart() override;
  void OnFrame() override;
  void AddIcons();
  void AddIcon(SharedLevel level, size_t place);
  void SetRange();
  void ShowNearIcons();
  static void levelIcon_OnClick(LevelUI_LevelIcon& icon);

  Ref<CameraInputMove> mainCameraMove;
  std::vector<Vec3> settingPosition;
  size_t furthestUnlocked_ = 0;
  int lockedCount_ = 0;
};

// The map's settings: the two switches and the way to the hub.
class LevelUI_SettingGUI : public Component, public AudioSwitches {
 public:
  Ref<GUI_Button> settingButton, closeButton, GoHomeButton;
  Ref<Object> settingUI;

 private:
  void OnStart() override;
};

// For a first scene of the game's own: sets the device up and opens the map.
class InitController : public Component {
  void OnStart() override;
};

}  // namespace tapyard::lattice
