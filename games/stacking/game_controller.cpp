/*
 * Runs a stage frame by frame: after a start delay the slab slides, and a drop sends it through
 * CheckSlice to a perfect fit, a cut or a miss. The first two go through NextSlab, which makes the
 * dropped slab the previous one and a copy of it the new sliding one, so its size and place pass
 * on. A miss empties towerObject, which stops the sliding, and starts GameOver.
 */
#include "games/stacking/game_controller.h"

#include "kit/motion.h"
#include "kit/scene_utilities.h"
#include "kit/sound_utilities.h"

namespace tapyard::stacking {
namespace {

float HeightOf(const Object& slab) { return Ref(slab.FirstBelow<MeshRenderer>())->WorldBounds().Size().y; }

Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

Body& LetFall(Object& slab) {
  auto& collider = slab.Get<Collider3D>();
  collider.isTrigger = false;
  collider.Changed();
  // SlabLook waits for this flag before it lets a falling slab crumble.
  slab.Get<Body>().SetKinematic(false);
  return slab.Get<Body>();
}

}  // namespace

void PlbGameController::OnStart() {
  currentMoveSpeed = moveSpeed;
  defaulttower = towerObject;
  if (towerObject) StackOn(*towerObject);
  UpdateScore();
  BeginStage(kit::StoredBest<int>(ActiveScene().name));
  *PlbLogScore = highScore;
  if (highScoreObject && towerObject) PlaceBestMarker();
  if (readyGoEffect) Copy(readyGoEffect);
}

void PlbGameController::PlaceBestMarker() {
  // towerObject is already one slab above the base here. With the base at 0, slabs 0.2 high and a
  // best of 10, the marker stands at 0.2 + 2 = 2.2, where the sliding slab will be once the score
  // is 10.
  highScoreObject->SetPosition(kUp * (towerObject->Position().y + HeightOf(*towerObject) * float(highScore)));
  highScoreObject->Child("HighScorePlane/Text").Get<Text>().text = kit::BestText(highScore);
  if (highScore == 0) highScoreObject->SetActive(false);
}

void PlbGameController::OnFrame() {
  if (startDelay > 0) {
    startDelay -= FrameTime();
    return;
  }
  if (isGameOver) return AnswerGameOverButtons();
  AnswerPauseButton();
  if (!towerObject) return;
  if (cameraObject)
    cameraObject->SetPosition(Slerp(cameraObject->Position(), kUp * towerObject->Position().y, FrameTime()));
  Slide();
  if (IsDropAsked()) CheckSlice();
}

void PlbGameController::Slide() {
  movePhase += FrameTime();
  // The cosine starts at its peak, so a phase of 0 puts a new slab at the far end, moveRange from
  // 0.
  float place = std::cos(movePhase * currentMoveSpeed) * moveRange;
  towerObject->SetPosition(With(towerObject->Position(), SlideAxis(), place));
}

// A press on the pause button, on Home or on the exit panel is meant for those.
bool PlbGameController::IsDropAsked() const {
  return !isPaused && ButtonPressed(dropButton) && !(Finger().pressed && IsPressOnInterface());
}

void PlbGameController::CheckSlice() {
  Object& slab = *towerObject;
  int axis = SlideAxis();
  // With a minimum of 0.1 and the previous slab 1 wide at 0, a drop at 0.05 is perfect, one at 0.3
  // leaves an overlap of 0.7 and is cut, and one at 0.95 leaves 0.05 and misses. Beyond the edge
  // the overlap is negative, which is a miss too.
  float distance = std::abs(slab.Position()[axis] - previoustowerObject->Position()[axis]);
  float overlap = previoustowerObject->LocalScale()[axis] - distance;
  if (distance < minimumSliceSize) DropPerfectly(slab);
  else if (overlap < minimumSliceSize) Miss(slab);
  else Cut(slab, overlap);
  // Changed last, since Cut asks SlideAxis again and must get the axis of this drop.
  moveDirection = moveDirection == 1 ? -1 : 1;
}

void PlbGameController::DropPerfectly(Object& slab) {
  slab.SetPosition(previoustowerObject->Position() + kUp * HeightOf(*previoustowerObject));
  currentMoveSpeed = PaceAfter(++streak);
  kit::PlayOn(soundSource, soundPerfect, currentMoveSpeed);
  if (streak >= streakToExpand) {
    // No side of the target passes 1: with a step of 0.1, 0.75 gives 0.85 and 0.95 gives 1.
    Vec3 grown = glm::clamp(slab.LocalScale() + expandSize, 0.f, 1.f);
    Start(Expandtower(slab, {grown.x, defaulttower->LocalScale().y, grown.z}));
  }
  if (perfectEffect) ShowPerfectEffect(slab);
  NextSlab(slab);
}

void PlbGameController::ShowPerfectEffect(const Object& slab) const {
  Object& effect = Copy(perfectEffect, slab.Position(), slab.Rotation()).Scaled(slab.LocalScale());
  if (streak >= streakToExpand) effect.Child("Perfect").Get<Particles>().Play();
}

Routine PlbGameController::Expandtower(Ref<Object> targetObject, Vec3 targetSize) {
  kit::PlayOn(soundSource, soundExpand, PaceAfter(streak - streakToExpand));
  Vec3 place = targetObject->Position(), overBase = With(defaulttower->Position(), 1, place.y);
  targetObject->SetLocalScale(MoveTowards(targetObject->LocalScale(), targetSize, expandSize));
  // Half the step, as a slab that grows by 0.1 gains only 0.05 on each side.
  targetObject->SetPosition(MoveTowards(place, overBase, expandSize / 2));
  co_yield NextFixedStep;
}

// The slab keeps the part that is over the one below, and the rest falls from just beyond that one's edge.
void PlbGameController::Cut(Object& slab, float overlap) {
  int axis = SlideAxis();
  float middle = previoustowerObject->Position()[axis], width = previoustowerObject->LocalScale()[axis];
  float side = slab.Position()[axis] > middle ? 1 : -1, overhang = slab.LocalScale()[axis] - overlap;
  auto shape = [axis](Object& part, float size, float place) {
    part.SetLocalScale(With(part.LocalScale(), axis, size));
    part.SetPosition(With(part.Position(), axis, place));
  };
  Object& falling = Copy(slab);
  // With the last slab 1 wide at 0 and this one dropped at 0.3, the overhang is 0.3. The falling
  // piece is centred at 0.65 and spans 0.5 to 0.8; the kept one is centred at 0.15 and spans -0.2
  // to 0.5.
  shape(falling, overhang, middle + side * (width + overhang) / 2);
  shape(slab, overlap, middle + side * (width - overlap) / 2);
  LetFall(falling).AddExplosionForce(10, slab.Position() + kUp * slab.LocalScale().y / 2.f, 10);
  NextSlab(slab);
  streak = 0;
  currentMoveSpeed = moveSpeed;
  kit::PlayOn(soundSource, soundSlice, RandomReal(0.7f, 1));
}

void PlbGameController::Miss(Object& slab) {
  LetFall(slab);
  towerObject = {};
  Start(GameOver());
  kit::PlayOn(soundSource, soundMiss, 1);
  if (Camera::Main()) kit::Shake(Camera::Main()->Owner(), 0.05f);
}

void PlbGameController::StackOn(Object& placed) {
  previoustowerObject = placed;
  towerObject = Copy(placed, placed.Position() + kUp * HeightOf(placed), placed.Rotation());
  kit::PlayAnimationOf(towerObject);
}

void PlbGameController::NextSlab(Object& placed) {
  StackOn(placed);
  movePhase = 0;
  ChangeScore(1);
}

void PlbGameController::ChangeScore(int changeValue) {
  score += changeValue;
  if (highScore == score) kit::PlayAnimationOf(highScoreObject);
  UpdateScore();
  if (scoreText) kit::Punch(scoreText->Owner());
}

void PlbGameController::UpdateScore() {
  if (scoreText) scoreText->text = std::to_string(score);
}

Routine PlbGameController::GameOver() {
  isGameOver = true;
  // Recorded before the wait, so the score counts even if the stage is left within the two
  // seconds.
  RecordScore(score);
  kit::SetActiveIfSet(Fullreklam, true);
  co_yield Seconds(2);
  Destroy(pauseCanvas);
  Destroy(gameCanvas);
  ShowResult("Base/Texts/", score);
}

}  // namespace tapyard::stacking
