#pragma once

#include "games/wall/characters.h"

namespace tapyard::wall {

// The row of characters. It follows a swipe, and then snaps the nearest one into the centre slot, where it turns.
class Brk_CharacterScroller : public Component {
 public:
  float minCharacterScale = 1, maxCharacterScale = 1.5f;
  float spaceBetweenCharacters = 10;
  // How far along z the centred character steps out of the row.
  float movingAmount = 2;
  // The pixels of travel that count as a step of a swipe.
  float thresholdX = 5;
  float rotatingSpeed = 50, snappingTime = 0.3f, scrollingSpeed = 0.25f;
  Color lockedColor = kBlack, unlockColor = kWhite;
  Ref<Text> totalCoinsTxt, characterNameTxt, characterPriceTxt;
  Ref<Object> characterPriceUI;
  Ref<Button> selectButon, unlockButton;
  Vec3 characterPosition{0}, originalScale{1}, originalAngles{0};

  void UnlockBtn();
  void SelectBtn();
  void BackBtn();

 private:
  void OnStart() override;
  void OnFrame() override;
  Brk_CharacterInfo& Centred() const { return currentCharacter->Get<Brk_CharacterInfo>(); }
  void Paint(Object& character) const;
  void FollowFinger();
  void SnapToNearest();
  void ShowCentred();
  void MoveRow(float distance);
  void MoveAndScaleCharacter(Object& charTrans, Vec3 moveVector) const;
  float OffCentre(const Object& character) const { return character.Position().x - characterPosition.x; }
  Ref<Object> GetNearestCharacter() const;
  void StartRotateCurrentCharacter();
  void StopRotateCurrentCharacter(bool isResetRotation);
  Routine SnappingAndRotating(float snapDistance);
  Routine RotatingCharacter(Ref<Object> charTrans);
  Routine ResetingCharRotation(Ref<Object> charTrans);

  std::vector<Ref<Object>> listCharacter;
  Ref<Object> currentCharacter, lastCurrentCharacter;
  RoutineHandle rotateCR, snap_;
  // The last sample of the swipe.
  Vec2 firstPos{};
  float firstTime = 0;
  bool isCurrentCharRotating = false, isMoving = false;
};

}  // namespace tapyard::wall
