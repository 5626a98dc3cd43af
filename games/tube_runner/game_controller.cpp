/*
 * Drives a run through a tube: each frame it steers and moves the rig, takes the tube along, and
 * lays another section when the next one due is near enough. Points arrive by message and go both
 * to `score` and to the count towards the next level; a level raises the target speed, which in
 * turn widens the gap between sections. The start step weights the section list and works out the
 * first speed and gap, which the frame step relies on. A game over stops the driving at once and
 * shows the result three seconds later, while `Continue` sets the run going again.
 */
#include "games/tube_runner/game_controller.h"

#include "kit/scene_utilities.h"
#include "kit/sound_utilities.h"

namespace tapyard::tube_runner {
namespace {

constexpr float kSectionsAhead = 500;

std::string RoundedUp(float value) { return fmt::format("{:.0f}", std::ceil(value)); }

}  // namespace

void ZphGameController::OnCreate() {
  StageController::OnCreate();
  if (playerController) playerObject = Copy(playerTemplate, playerController->Child("StartPosition")).At({});
}

void ZphGameController::OnStart() {
  if (!config::IsPhone()) tiltControls = false;
  UpdateScore();
  BeginStage(kit::StoredBest<float>(ActiveScene().name));
  *ZphLogScore = highScore;
  // Lists a section as often as its chance, so that an even draw from the list is a weighted one:
  // chances of 3 and 1 make four entries, three of them the first section. A chance of 0 leaves a
  // section out.
  for (const Spawn& spawn : sections)
    for (int chance = 0; chance < spawn.spawnChance; ++chance) sectionsList.push_back(spawn);
  // The first level also gets its raise: the default target of 5 becomes 8, and the gap 8 * 10 *
  // 0.5 = 40. `currentLevel` stays 0 and shows as 1.
  UpdateLevel();
  LevelUpEffect();
  if (!tubeObject) return;
  Vec3 scale = tubeObject->LocalScale();
  offsetRatio = -tubeObject->Get<MeshRenderer>().material->tiling / Vec2(scale.x, scale.z);
}

bool ZphGameController::OnMessage(const Message& message) {
  float value = NumberOf(message);
  if (message.name == "ChangeScore") ChangeScore(int(std::lround(value)));
  else if (message.name == "SetScoreMultiplier") SetScoreMultiplier(int(std::lround(value)));
  else if (message.name == "ActivateShield") ActivateShield(value);
  else if (message.name == "ActivateSlowmotion") ActivateSlowmotion(value);
  else if (message.name == "LevelUp") LevelUp();
  else if (message.name == "GameOver") Start(GameOver());
  else return false;
  return true;
}

void ZphGameController::TellShip(const Message& message) {
  if (playerObject) playerObject->Send(message);
}

void ZphGameController::OnFrame() {
  if (score > scoreCount) {
    scoreCount = Lerp(scoreCount, score, FrameTime() * 10);
    UpdateScore();
  }
  if (isGameOver) {
    ShowHighSpeed(false);
    AnswerGameOverButtons();
  } else {
    Run();
  }
  // Lays at most one section a frame, also during a pause or after a game over. For a rig standing
  // at 0 with a gap of 40, sections go down at 20, 60 and so on up to 460, and the one due at 500
  // waits.
  if (!sectionsList.empty() && sectionPosition - playerController->Position().z < kSectionsAhead)
    CreateSection(sectionsList);
}

void ZphGameController::Run() {
  distance = playerController->Position().z;
  if (distanceText) distanceText->text = RoundedUp(distance);
  // Must come before the test below, or the button would not be read during a pause.
  AnswerPauseButton();
  if (isPaused) return;
  ShowHighSpeed(moveSpeed > highSpeedAt);
  Steer();
  MoveRig();
  if (tubeObject) MoveTube();
  if (!rotateCamera) Camera::Main()->Owner().SetAngles({0, 0, 1});
  if (playerObject) playerObject->SetLocalAngles({0, 0, -rotateDirection * tiltRange});
}

void ZphGameController::ShowHighSpeed(bool shown) {
  if (!highSpeedEffect) return;
  if (!shown) return highSpeedEffect->Stop();
  Object& effect = highSpeedEffect->Owner();
  // Clears the roll in world angles each frame, so that the effect stays level under a parent that
  // rolls.
  effect.SetAngles(effect.Angles() * Vec3(1, 1, 0));
  if (!highSpeedEffect->IsPlaying()) highSpeedEffect->Play();
}

// Once the keys have been used they alone steer.
void ZphGameController::Steer() {
  float axis = Axis("Horizontal");
  // A change of direction starts from 0 instead of unwinding the old value, so going from 1 to -1
  // takes about 1/8 second and not 1/4.
  smoothedAxis_ = MoveTowards(axis * smoothedAxis_ < 0 ? 0 : smoothedAxis_, axis, FrameTime() * 8);
  if (axis != 0) usingGamepad = true;
  if (usingGamepad) rotateDirection = stiffKeyboardInput ? axis : smoothedAxis_;
  else if (tiltControls) rotateDirection = Acceleration().x * 80 * touchSensitivity * FrameTime();
  else rotateDirection = TouchSteering();
  rotateDirection = std::clamp(rotateDirection, -1.f, 1.f);
}

// A turn is reversed faster than it builds up.
float ZphGameController::TouchSteering() const {
  // Without a touch the steering fades by a fixed factor a frame: 0.5, 0.35, 0.245.
  if (TouchCount() == 0 || IsPressOnInterface()) return rotateDirection * 0.7f;
  float side = glm::sign(Finger().position.x - kScreenSize.x / 2);
  return rotateDirection + side * FrameTime() * (side * rotateDirection < 0 ? 10 * touchSensitivity : 3);
}

void ZphGameController::MoveRig() {
  playerController->SetAngles(playerController->Angles() + kForward * FrameTime() * rotateSpeed * rotateDirection);
  // Closes a share of the gap equal to the frame time, so about 63% of it is gone after a second:
  // from 0 towards 8, the speed is then near 5.
  moveSpeed = Lerp(moveSpeed, targetSpeed, FrameTime());
  playerController->Translate(kForward * moveSpeed * FrameTime(), Space::Own);
}

// The tube travels with the rig, and its texture slides back to make up for that.
void ZphGameController::MoveTube() {
  float z = playerController->Position().z;
  tubeObject->SetPosition({Vec2(tubeObject->Position()), z});
  // The tube's mesh lowers its texture coordinate along z at the same rate, so the sum depends on
  // the world position alone and the pattern seems fixed in space.
  tubeObject->Get<MeshRenderer>().OwnMaterial().offset.y = offsetRatio.y * z * kTubeScroll;
}

Object& ZphGameController::CreateSection(const std::vector<Spawn>& currentSpawnList) {
  Object& section = Copy(RandomOf(currentSpawnList).spawnObject, kForward * sectionPosition);
  sectionPosition += currentGap;
  return section;
}

void ZphGameController::ChangeScore(int changeValue) {
  score += float(changeValue);
  levelUpCount += changeValue;
  UpdateScore();
  // The step that ends a run can still touch a pickup.
  if (isGameOver) RecordScore(score);
}

void ZphGameController::UpdateScore() {
  if (scoreText) scoreText->text = RoundedUp(scoreCount);
  // One call takes off one level at most. A count of 1200 at 500 a level drops to 700, and a later
  // call, such as those made while the shown score catches up, brings it to 200.
  if (levelUpCount >= scoreToLevelUp) {
    levelUpCount -= scoreToLevelUp;
    LevelUp();
  }
  if (progressCanvas) progressCanvas->Get<Image>().fillAmount = float(levelUpCount) / float(scoreToLevelUp);
}

void ZphGameController::LevelUp() {
  ++currentLevel;
  UpdateLevel();
  LevelUpEffect();
}

void ZphGameController::UpdateLevel() {
  if (progressCanvas) progressCanvas->Child("Text").Get<Text>().text = std::to_string(currentLevel + 1);
  targetSpeed += speedIncrease;
  currentGap = std::max(targetSpeed * sectionGap * gapToSpeedRatio, minimumGap);
}

void ZphGameController::LevelUpEffect() {
  kit::PlayAnimationOf(levelUpCanvas);
  if (levelUpCanvas && playerObject) playerObject->Get<Animator>().SetTrigger("SpeedUp");
  kit::PlayOn(soundSource, soundLevelUp, 1);
}

Routine ZphGameController::GameOver() {
  kit::SetActiveIfSet(FullReklam, true);
  // Set before the first wait, so that the next frame no longer drives the rig and later points
  // are recorded by `ChangeScore`.
  isGameOver = true;
  RecordScore(score);
  co_yield Seconds(3);
  // A pause that came in the frame of the crash must not outlast its panel.
  isPaused = false;
  kit::SetActiveIfSet(pauseCanvas, false);
  kit::SetActiveIfSet(gameCanvas, false);
  ShowResult("", score);
}

void ZphGameController::Continue() {
  if (!playerController) return;
  // Backs away from the crash by most of a gap: 32 units when the gap is 40. `moveSpeed` is not
  // reset, so the run resumes at the speed it had.
  playerController->Translate(kForward * -0.8f * currentGap);
  playerObject->SetActive(true);
  isGameOver = false;
  kit::SetActiveIfSet(gameCanvas, true);
  kit::SetActiveIfSet(gameOverCanvas, false);
  TellShip({"Live"});
}

}  // namespace tapyard::tube_runner
