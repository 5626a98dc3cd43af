#include "games/ring_paint/game_manager.h"

#include "games/ring_paint/paint_ball.h"
#include "games/ring_paint/rings.h"
#include "games/ring_paint/services.h"
#include "games/ring_paint/views.h"

namespace tapyard::ring_paint {

using enum Qor_GameState;

namespace {

Qor_UIManager& Views() { return *Qor_UIManager::Instance(); }

// The highest level that has a successor, so that the next-level button can never overflow.
constexpr int kLastLevel = std::numeric_limits<int>::max() - 1;

}  // namespace

SharedMaterial SelfLitMaterial(Color color) {
  return NewMaterial({.color = color, .emission = Shade(color, -0.86f), .shine = 0.3f});
}

void Qor_GameManager::OnStart() {
  SetTargetFrameRate(60);
  SetGameState(Prepare);
  if (!*IsRestart) {
    if (!prefs::Has(MaxPassedLevel_PPK)) prefs::SetInt(MaxPassedLevel_PPK, 1);
    *CurrentLevel = prefs::GetInt(MaxPassedLevel_PPK, 1);
  }
  if (testingLevel != 0) *CurrentLevel = testingLevel;
  *CurrentLevel = std::clamp(*CurrentLevel, 1, kLastLevel);
  ChooseLevelData();
  CurrentRingMaterial = GetRandomMaterial();
  RingPieceHeight = ringPrefab->Child(0).Get<Renderer>().WorldBounds().Size().y;
  ReviveWaitTime = reviveWaitTime;
  IsOutOfPaintedBall = IsRevived = false;
  paintedBallMaterial->color = CurrentRingMaterial->color;
  Views().UpdateLevel(*CurrentLevel);
  Views().UpdateRingCount(ringCount, ringNumber);
  if (*IsRestart) PlayingGame();
}

// A level beyond every band plays as the last band.
void Qor_GameManager::ChooseLevelData() {
  auto covers = [](const Qor_LevelData& band) {
    return band.MinLevel <= *CurrentLevel && *CurrentLevel < band.MaxLevel;
  };
  auto band = std::find_if(levelsData.begin(), levelsData.end(), covers);
  CurrentLevelData = band != levelsData.end() ? *band : levelsData.back();
  ringNumber = std::max(1, RandomInt(CurrentLevelData.MinRingNumber, CurrentLevelData.MaxRingNumber));
}

void Qor_GameManager::SetGameState(Qor_GameState state) {
  if (std::exchange(gameState, state) != state) GameStateChanged->Raise(state);
}

void Qor_GameManager::PlayingGame() {
  SetGameState(Playing);
  Schedule(0.5f, [] {
    if (Sounds().background.clip) Sounds().PlayMusic(Sounds().background, true);
  });
  CreateNextRing();
  CreatePaintedBalls();
  StartRingTimer();
}

// A change that comes after the state has moved on again is dropped, so a quick pause and resume never leaves
// the music paused during play.
void Qor_GameManager::ChangeMusic(std::function<void()> change, Qor_GameState when) {
  Schedule(0.5f, [this, change = std::move(change), when] {
    if (gameState == when) change();
  });
}

void Qor_GameManager::PauseGame() {
  if (gameState != Playing) return;
  SetGameState(Pause);
  ChangeMusic([] { Sounds().PauseMusic(); }, Pause);
}

// Only a paused game resumes: a ball that struck during the pause may have brought the revive offer.
void Qor_GameManager::UnPauseGame() {
  if (gameState == Pause) Resume();
}

void Qor_GameManager::Resume() {
  SetGameState(Playing);
  ChangeMusic([] { Sounds().ResumeMusic(); }, Playing);
}

void Qor_GameManager::Revive() {
  SetGameState(Qor_GameState::Revive);
  ChangeMusic([] { Sounds().PauseMusic(); }, Qor_GameState::Revive);
}

void Qor_GameManager::OnFrame() {
  if (CanShoot() && Finger().pressed && !SelectedObject() && !IsFingerOnInterface()) Shoot();
}

void Qor_GameManager::Shoot() {
  if (listPaintedBallControl.empty()) return;
  Sounds().Play(&Qor_SoundManager::throwBall);
  disableTouch = true;
  ++shots_;
  Ref<Qor_PaintedBallController> ball = listPaintedBallControl.front();
  listPaintedBallControl.erase(listPaintedBallControl.begin());
  ball->Shoot(paintedBallShootingSpeed);
  ShowPaintedBalls();
  IsOutOfPaintedBall = listPaintedBallControl.empty();
}

void Qor_GameManager::ShowPaintedBalls() const {
  Views().UpdatePaintedBallUI(int(listPaintedBallControl.size()), paintedBallDisableColor);
}

void Qor_GameManager::CreateNextRing() {
  Vec3 at = rotatorTrans->Position() + kUp * ringYPosition;
  auto& ring = Copy(ringPrefab, at).Get<Qor_RingController>();
  ring.MoveToRotatorPosition(ringMoveDownTime,
                             RandomInt(CurrentLevelData.MinPaintedPiece, CurrentLevelData.MaxPaintedPiece));
  disableTouch = true;
  Start(ReleaseTouchOnLanding(ring));
}

void Qor_GameManager::CreatePaintedBalls() {
  int count = std::max(1, RandomInt(CurrentLevelData.MinPaintedBall, CurrentLevelData.MaxPaintedBall));
  Vec3 at{0, 0, paintedBallZPosition};
  for (int index = 0; index < count; ++index, at -= kForward * paintedBallSpace)
    listPaintedBallControl.push_back(Copy(paintedBallPrefab, at).Get<Qor_PaintedBallController>());
  for (Object* icon : paintedBallUI->Children()) DestroyNow(*icon);
  for (int index = 0; index < count; ++index)
    Copy(paintedBallIconPrefab, *paintedBallUI).Scaled(1).Get<Image>().color = paintedBallMaterial->color;
}

// A release that a later shot has overtaken does nothing, so a ball in flight never lets another go.
Routine Qor_GameManager::ReleaseTouch(float delay) {
  int shotsBefore = shots_;
  co_yield Seconds(delay);
  co_yield NextFrame;
  if (shots_ == shotsBefore) disableTouch = false;
}

// While the pole bounces under a new ring, the line of fire meets no ring at all, and a shot would be lost: the
// lock holds until the ring has landed and the pole has settled.
Routine Qor_GameManager::ReleaseTouchOnLanding(Ref<Qor_RingController> ring) {
  int shotsBefore = shots_;
  co_yield Seconds(ringMoveDownTime);
  co_yield NextFrame;
  Ref<Qor_RotatorController> pole = rotatorTrans->Get<Qor_RotatorController>();
  while (ring && pole && (ring->Owner().Parent() != &pole->Owner() || pole->IsBouncing())) co_yield NextFrame;
  if (shots_ == shotsBefore) disableTouch = false;
}

Routine Qor_GameManager::ForwardShuffle() {
  co_yield NextFrame;
  for (const Ref<Qor_PaintedBallController>& ball : listPaintedBallControl)
    ball->MoveForward(paintedBallSpace, touchDelayTime);
  Start(ReleaseTouch(touchDelayTime));
}

void Qor_GameManager::HandleHitNormalRingPiece() {
  if (!listPaintedBallControl.empty()) return StartForwardShuffle();
  if (ringCount >= ringNumber) return PassLevel();
  FinishRing();
}

// The finished ring's countdown stops here, so it cannot end the game while the next ring drops.
void Qor_GameManager::FinishRing() {
  Stop(countDownTimeToPaint);
  Sounds().Play(&Qor_SoundManager::finishedRing);
  ++ringCount;
  CurrentRingMaterial = GetRandomMaterial();
  paintedBallMaterial->color = CurrentRingMaterial->color;
  CreateNextRing();
  CreatePaintedBalls();
  Views().UpdateRingCount(ringCount, ringNumber);
  Views().StopCountTimebar();
  StartRingTimer();
}

void Qor_GameManager::HandleHitPaintedRingPiece() {
  if (gameState == Qor_GameState::PassLevel || gameState == Qor_GameState::GameOver) return;
  if (!IsRevived && Adverts().IsRewardedVideoAdReady()) Revive();
  else GameOver();
}

Routine Qor_GameManager::RingTimer() {
  co_yield Seconds(ringMoveDownTime);
  if (gameState == Qor_GameState::PassLevel || gameState == Qor_GameState::GameOver) co_return;
  float time = RandomReal(float(CurrentLevelData.MinTimeToPaintOneRing), CurrentLevelData.MaxTimeToPaintOneRing);
  Views().StartRunTimebar(time);
  Stop(countDownTimeToPaint);
  countDownTimeToPaint = Start(CountDownTimeToPaint(time));
}

// It counts only frames of play, but for its first.
Routine Qor_GameManager::CountDownTimeToPaint(float time) {
  float elapsed = 0;
  for (bool first = true;; first = false) {
    if (first || gameState == Playing) {
      if (time <= elapsed) {
        GameOver();
        co_return;
      }
      elapsed += FrameTime();
    }
    co_yield NextFrame;
  }
}

void Qor_GameManager::SetContinueGame() {
  IsRevived = true;
  Vec3 at = listPaintedBallControl.empty() ? Vec3(0, 0, paintedBallZPosition)
                                           : listPaintedBallControl.back()->Owner().Position();
  at -= kForward * paintedBallSpace;
  listPaintedBallControl.push_back(Copy(paintedBallPrefab, at).Get<Qor_PaintedBallController>());
  ShowPaintedBalls();
  StartForwardShuffle();
  Resume();
}

void Qor_GameManager::PassLevel() {
  Stop(countDownTimeToPaint);
  SetGameState(Qor_GameState::PassLevel);
  *IsRestart = true;
  Sounds().Play(&Qor_SoundManager::passLevel);
  Shares().CreateScreenshot();
  if (testingLevel != 0 || !Contains(savedLevels, *CurrentLevel)) return;
  if (prefs::GetInt(MaxPassedLevel_PPK, 1) < *CurrentLevel) prefs::SetInt(MaxPassedLevel_PPK, *CurrentLevel);
}

// A level ends once: a late countdown, a skip or an advert's answer after the end changes nothing.
void Qor_GameManager::GameOver() {
  if (gameState == Qor_GameState::GameOver || gameState == Qor_GameState::PassLevel) return;
  Stop(countDownTimeToPaint);
  SetGameState(Qor_GameState::GameOver);
  *IsRestart = true;
  Sounds().Play(&Qor_SoundManager::gameOver);
  Shares().CreateScreenshot();
}

void Qor_GameManager::IncreaseCurrentLevel() { *CurrentLevel = std::min(*CurrentLevel + 1, kLastLevel); }

void Qor_GameManager::DecreaseCurrentLevel() {
  if (*CurrentLevel > 1) --*CurrentLevel;
}

Routine Qor_GameManager::LoadingScene(std::string sceneName, float delay) {
  co_yield Seconds(delay);
  tapyard::LoadScene(sceneName);
}

Picture Qor_GameManager::LoadedScrenshot() const { return Shares().LoadScreenshot(); }

// Two rings in a row never share a colour.
SharedMaterial Qor_GameManager::GetRandomMaterial() {
  const std::vector<Color>& colors = CurrentLevelData.RingColors;
  int index = 0;
  if (colors.size() > 1) {
    do index = RandomInt(0, int(colors.size()));
    while (index == previousColorIndex);
  }
  previousColorIndex = index;
  return SelfLitMaterial(colors.empty() ? kCalm : colors[size_t(index)]);
}

}  // namespace tapyard::ring_paint
