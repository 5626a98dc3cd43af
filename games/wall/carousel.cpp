/*
 * Lays out a copy of each character in a row, lets the finger push the row and keeps the texts and
 * buttons in step with currentCharacter. A press takes the first sample, FollowFinger moves the
 * row, and a release after a swipe starts the snap, which picks a new currentCharacter. Snap, spin
 * and reset run as routines beside OnFrame, so a swipe stops a running snap before it moves the
 * row itself.
 */
#include "games/wall/carousel.h"

#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::wall {

void Brk_CharacterScroller::OnStart() {
  const Brk_CharacterManager& holder = *Brk_CharacterManager::Instance();
  for (const Template& original : holder.characters) {
    int index = int(listCharacter.size());
    // Places are counted from the shown character, so that it starts in the centre slot: with
    // index 2 shown and a spacing of 10, index 0 stands at -20 and index 3 at +10.
    Vec3 place = characterPosition + kRight * spaceBetweenCharacters * float(index - holder.ShownIndex());
    Object& character = Copy(original, place, Euler(originalAngles));
    character.Get<Brk_CharacterInfo>().characterSequenceNumber = index;
    character.SetLocalScale(originalScale);
    Paint(character);
    listCharacter.push_back(character);
  }
  currentCharacter = listCharacter.at(size_t(holder.ShownIndex()));
  currentCharacter->SetLocalScale(originalScale * maxCharacterScale);
  currentCharacter->Translate(kForward * movingAmount);
  StartRotateCurrentCharacter();
}

void Brk_CharacterScroller::Paint(Object& character) const {
  for (MeshRenderer* renderer : character.AllBelow<MeshRenderer>())
    renderer->OwnMaterial().color = character.Get<Brk_CharacterInfo>().IsUnlocked() ? unlockColor : lockedColor;
}

void Brk_CharacterScroller::OnFrame() {
  if (Finger().pressed) {
    firstPos = Finger().position;
    firstTime = GameTime();
    isMoving = false;
  } else if (Finger().held) {
    FollowFinger();
  }
  // isMoving is cleared at each press, so a tap that never travels thresholdX starts no snap.
  if (Finger().released && isMoving) SnapToNearest();
  ShowCentred();
}

// A sample that is too near the last one, or no later than it, waits for the next.
void Brk_CharacterScroller::FollowFinger() {
  float travel = Finger().position.x - firstPos.x, time = GameTime() - firstTime;
  if (std::abs(travel) < thresholdX || time <= 0) return;
  isMoving = true;
  Stop(snap_);
  if (isCurrentCharRotating) StopRotateCurrentCharacter(true);
  // The speed of the swipe sets the step: 50 pixels in 0.1 seconds make 500 / 10 * 0.25 = 12.5
  // units a second, or 0.25 units in a frame of 0.02 seconds.
  MoveRow(travel / time / 10 * scrollingSpeed * FrameTime());
  firstPos = Finger().position;
  firstTime = GameTime();
}

void Brk_CharacterScroller::SnapToNearest() {
  lastCurrentCharacter = std::exchange(currentCharacter, GetNearestCharacter());
  snap_ = Start(SnappingAndRotating(-OffCentre(*currentCharacter)));
}

void Brk_CharacterScroller::ShowCentred() {
  const Brk_CharacterInfo& info = Centred();
  int coins = Brk_CoinManager::Instance()->Coins();
  totalCoinsTxt->text = std::to_string(coins);
  characterNameTxt->text = info.characterName;
  characterPriceUI->SetActive(!info.isFree);
  characterPriceTxt->text = std::to_string(info.characterPrice);
  // The two are equal after a swipe that snaps back to the same character, and the buttons then
  // stay as they are. At the start lastCurrentCharacter is empty, so the first frame sets them.
  if (currentCharacter == lastCurrentCharacter) return;
  selectButon->Owner().SetActive(info.IsUnlocked());
  unlockButton->interactable = !info.IsUnlocked() && coins >= info.characterPrice;
  unlockButton->Owner().SetActive(unlockButton->interactable);
}

void Brk_CharacterScroller::MoveRow(float distance) {
  for (const Ref<Object>& character : listCharacter) MoveAndScaleCharacter(*character, kRight * distance);
}

void Brk_CharacterScroller::MoveAndScaleCharacter(Object& charTrans, Vec3 moveVector) const {
  charTrans.Translate(moveVector);
  // Runs from 0 at half a spacing to 1 in the slot. With the defaults an offset of 2.5 gives 0.5,
  // hence a scale of 1.25 and a step of 1 out of the row.
  float nearness = InverseLerp(spaceBetweenCharacters / 2, 0, std::abs(OffCentre(charTrans)));
  charTrans.SetLocalScale(originalScale * Lerp(minCharacterScale, maxCharacterScale, nearness));
  charTrans.SetPosition({Vec2(charTrans.Position()), characterPosition.z + movingAmount * nearness});
}

Ref<Object> Brk_CharacterScroller::GetNearestCharacter() const {
  return *std::min_element(listCharacter.begin(), listCharacter.end(),
                           [this](const Ref<Object>& a, const Ref<Object>& b) {
                             return std::abs(OffCentre(*a)) < std::abs(OffCentre(*b));
                           });
}

Routine Brk_CharacterScroller::SnappingAndRotating(float snapDistance) {
  Brk_SoundManager::Play(&Brk_SoundManager::tick);
  for (float left = snapDistance; left != 0;) {
    // The speed follows from the whole distance, so a long snap takes as long as a short one. The
    // loop ends at exactly 0, which MoveTowards has to reach without passing it.
    float next = MoveTowards(left, 0, std::abs(snapDistance) / snappingTime * FrameTime());
    MoveRow(left - next);
    left = next;
    co_yield NextFrame;
  }
  if (currentCharacter != lastCurrentCharacter || !isCurrentCharRotating) StartRotateCurrentCharacter();
}

void Brk_CharacterScroller::StartRotateCurrentCharacter() {
  StopRotateCurrentCharacter(false);
  rotateCR = Start(RotatingCharacter(currentCharacter));
  isCurrentCharRotating = true;
}

void Brk_CharacterScroller::StopRotateCurrentCharacter(bool isResetRotation) {
  Stop(rotateCR);
  isCurrentCharRotating = false;
  if (isResetRotation) Start(ResetingCharRotation(currentCharacter));
}

Routine Brk_CharacterScroller::RotatingCharacter(Ref<Object> charTrans) {
  while (true) {
    charTrans->Rotate(Euler(0, rotatingSpeed * FrameTime(), 0), Space::World);
    co_yield NextFrame;
  }
}

// Turns back at 180 degrees a second, so 90 degrees take half a second. The lambda holds its own
// Ref, since currentCharacter may change before it ends.
Routine Brk_CharacterScroller::ResetingCharRotation(Ref<Object> charTrans) {
  Vec3 start = charTrans->Angles(), end = originalAngles;
  return kit::Over(std::abs(end.y - start.y) / 180,
                   [=](float part) { charTrans->SetAngles(Lerp(start, end, part)); });
}

void Brk_CharacterScroller::UnlockBtn() {
  if (!Centred().Unlock()) return;
  Paint(*currentCharacter);
  // Set here as well, because ShowCentred skips the buttons while currentCharacter equals
  // lastCurrentCharacter.
  unlockButton->Owner().SetActive(false);
  selectButon->Owner().SetActive(true);
  Brk_SoundManager::Play(&Brk_SoundManager::unlock);
  kit::Burst(kit::Confetti(2.4f), currentCharacter->Position());
}

void Brk_CharacterScroller::SelectBtn() {
  Brk_SoundManager::Play(&Brk_SoundManager::button);
  // The number is the index given in OnStart, which ShownIndex reads back. It is stored before
  // BackBtn leaves the scene.
  Brk_CharacterManager::Instance()->SetSelectedIndex(Centred().characterSequenceNumber);
  BackBtn();
}

void Brk_CharacterScroller::BackBtn() {
  Brk_SoundManager::Play(&Brk_SoundManager::button);
  LoadScene("Brk_Gameplay");
}

}  // namespace tapyard::wall
