/*
 * Runs a tree from its first ring to the grown tree that ends it, as a chain of routines and
 * trigger hits. `NextCircle` brings a ring into play and then opens shooting; each cube that hits
 * the ring colours one segment, and the last one closes shooting and asks for the next ring. When
 * no ring is left, the tree shows its finish, moves the camera on and switches itself off unless
 * the level is won. The ring index `currentObject` ties the steps together and moves on after a
 * ring has been brought in.
 */
#include "games/tree_shooter/trees.h"

#include "games/tree_shooter/menu.h"
#include "games/tree_shooter/shooter.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::tree_shooter {
namespace {

// Brings an object down or up to its seat, keeping where it stands across.
Tween& SinkToSeat(Object& object, float seconds) {
  Vec3 seat = object.LocalPosition();
  seat.y = 0;
  return MoveLocalTo(object, seat, seconds);
}

bool NameHas(const Collider& collider, std::string_view word) {
  return collider.Owner().name.find(word) != std::string::npos;
}

void AllowShooting(bool allowed) {
  if (Ref<Klv_Shooter> shooter = ActiveShooter()) shooter->allowShoot = allowed;
}

bool LevelHasFailed() {
  Ref<Klv_InGameUi> hud = Klv_InGameUi::Instance();
  return hud && hud->HasFailed();
}

}  // namespace

Ref<Klv_Shooter> ActiveShooter() {
  for (Klv_Shooter* shooter : FindAll<Klv_Shooter>())
    if (shooter->IsLive()) return *shooter;
  return {};
}

void Klv_TreeScript::OnCreate() {
  treesize = RandomInt(3, 4);
  // The ring list must have its final length before `NextCircle` runs, since that length decides
  // which ring is the last and when the tree is complete.
  if (treesize == 3) {
    if (Bark) Bark->SetLocalScale(Vec3(1));
    if (!TreeLevel.empty()) TreeLevel.pop_back();
    if (LastRound) LastRound->SetActive(false);
    currentGem = thirdlineGem;
  } else {
    if (Bark) Bark->SetLocalScale({1.3f, 1, 1.3f});
    currentGem = forthlineGem;
    grownScale_ = Vec3(1.3f);
  }
  if (!treegroup.empty()) TreeToGrow = RandomOf(treegroup);
}

void Klv_TreeScript::OnStart() {
  levelscript = Owner().FirstAbove<Klv_LevelScript>();
  Start(NextCircle());
}

void Klv_TreeScript::OnFrame() {
  if (SphereObj) SphereObj->Rotate(Euler(Vec3(10 * FrameTime())));
}

Routine Klv_TreeScript::NextCircle() {
  int count = int(TreeLevel.size());
  // With 3 rings, the calls at index 0, 1 and 2 each bring in a ring and leave the index at 3. The
  // call made by the filled last ring raises it to 4, which is more than 3 and completes the tree.
  if (currentObject < count) {
    if (CenterObject) SinkToSeat(*CenterObject, 1).Eased(ease::OutQuad);
    co_yield Seconds(1);
    BringRingIntoPlay();
    co_yield Seconds(1);
    // A fail is final: the tree goes on, but shooting does not come back.
    if (!LevelHasFailed()) AllowShooting(true);
    ++currentObject;
    co_yield Seconds(1);
  } else {
    ++currentObject;
    co_yield Seconds(1);
  }
  // A last ring filled within a second of its start runs this twice; the tree still completes once.
  if (currentObject > count && !std::exchange(completing_, true)) Start(afterComplete());
}

void Klv_TreeScript::BringRingIntoPlay() {
  int count = int(TreeLevel.size());
  if (ObstacleObject) {
    if (currentObject > 0 && currentObject - 1 < ObstacleObject->ChildCount())
      ObstacleObject->Child(currentObject - 1).SetActive(false);
    if (currentObject < ObstacleObject->ChildCount()) {
      Object& group = ObstacleObject->Child(currentObject);
      group.SetActive(true);
      int variant = RandomInt(0, 19);
      // The draw does not depend on how many variants there are, so a draw past the last child
      // switches none on.
      if (variant < group.ChildCount()) group.Child(variant).SetActive(true);
    }
  }
  if (currentObject >= count) return;
  Object& ring = *TreeLevel[size_t(currentObject)];
  ring.SetActive(true);
  kit::Punch(ring, 1.15f);
  // The colour moves on with the first ring too: from the default index 0, and with more than one
  // colour, that ring is filled with entry 1.
  if (Ref<Klv_Shooter> shooter = ActiveShooter()) shooter->changeColor();
  if (count == currentObject + 1) {
    // Hides the parent, and with it the group that was switched on just above, so the last ring
    // stands without an obstacle.
    if (ObstacleObject) ObstacleObject->SetActive(false);
    if (currentGem) {
      currentGem->SetActive(true);
      SinkToSeat(*currentGem, 1);
    }
  }
}

Routine Klv_TreeScript::afterComplete() {
  if (currentGem) currentGem->SetActive(false);
  if (levelscript && levelscript->CameraParent) {
    Object& holder = *levelscript->CameraParent;
    TurnTo(holder, {-20, 0, 0}, 1);
    MoveTo(holder, Owner().Position() + Vec3(0, 15, -30), 1);
  }
  if (TreeToGrow) {
    TreeToGrow->SetActive(true);
    ScaleTo(*TreeToGrow, grownScale_, 1).Eased(ease::InBounce);
    kit::Burst(kit::Confetti(1.6f), TreeToGrow->Position() + Vec3(0, 3, 0));
  }
  for (const Ref<Object>& object : objecttodeactivateAfterComplete)
    if (object) object->SetActive(false);
  AllowShooting(false);
  co_yield Seconds(3);
  if (levelscript) levelscript->MoveCamera();
  co_yield Seconds(1);
  Ref<Klv_InGameUi> hud = Klv_InGameUi::Instance();
  if (hud) hud->UpdateSteps();
  // `levelwin` is read after `UpdateSteps`, so a win recorded by that call keeps this tree in
  // place.
  if (!hud || !hud->levelwin) Owner().SetActive(false);
}

void Klv_Circle::OnStart() {
  treeScript = Owner().FirstAbove<Klv_TreeScript>();
  // `i` counts the segments still to fill, while `chil` keeps the total.
  i = chil = Owner().ChildCount();
}

void Klv_Circle::OnTriggerEnter(Collider& other) {
  if (!NameHas(other, "Cuber") || !IsLive() || LevelHasFailed()) return;
  // A ring without children ends here on its first hit, before `chil` could divide by zero.
  if (i <= 0) return Finish();
  --i;
  angle += float(360 / chil);
  Owner().SetLocalAngles({0, angle, 0});
  // `i` has already been lowered, so it is a valid index: of 24 segments the first hit colours
  // child 23 and the last colours child 0, with the ring turning 15 degrees each time.
  Colour(Owner().Child(i), other.Owner());
  if (i <= 0) Finish();
}

void Klv_Circle::Colour(Object& segment, Object& cube) {
  Color color = cube.Get<MeshRenderer>().material->color;
  MeshRenderer& renderer = segment.Get<MeshRenderer>();
  renderer.OwnMaterial().color = color;
  renderer.SetEnabled(true);
  kit::Punch(segment, 1.3f);
  kit::Burst(kit::Chips({color, Lerp(color, kWhite, 0.4f)}, 0.6f), cube.Position());
  PlaySound(&Klv_SoundController::HitSound, 0.9f + 0.05f * float(chil - i));
  Destroy(cube);
}

void Klv_Circle::Finish() {
  // Cubes already in flight would otherwise hit the full ring and call `Finish` again, starting
  // another `NextCircle`.
  if (auto* sphere = Owner().TryGet<SphereCollider>()) sphere->SetEnabled(false);
  AllowShooting(false);
  if (treeScript) treeScript->NextCirclef();
}

void Klv_CenterObject::OnTriggerEnter(Collider& other) {
  // "Cube" also matches names that hold "Cuber", the word the rings look for.
  if (NameHas(other, "Cube")) Destroy(other.Owner());
}

}  // namespace tapyard::tree_shooter
