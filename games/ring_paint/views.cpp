/*
 * Drives the interface from the game's state: GameManager_GameStateChanged opens and closes
 * panels, and the buttons call back into the manager. Delayed panels and countdowns run as
 * routines, which check the state or a panel's visibility to learn that they are no longer wanted.
 * A choice on the end card changes the stored level and reloads the scene, so the next level
 * starts with a new set of views.
 */
#include "games/ring_paint/views.h"

#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::ring_paint {

using enum Qor_GameState;

namespace {

Qor_GameManager& Manager() { return *Qor_GameManager::Instance(); }

// The main button of the end card is green: next after a passed level, else the retry.
void Recolour(Object& button, Color color) {
  button.Child("Face").Get<Image>().color = color;
  button.Child("Lip").Get<Image>().color = Shade(color, -0.24f);
}

}  // namespace

void Qor_UIManager::OnStart() {
  // After a restart the player has already chosen to play, so the title is skipped.
  if (!*Qor_GameManager::IsRestart) ShowTitle();
}

void Qor_UIManager::ShowTitle() {
  gameplayUI->SetActive(false);
  reviveUI->SetActive(false);
  gameOverUI->SetActive(true);
  titleBlock->SetActive(true);
  gameOverCard->SetActive(false);
  for (const Ref<Object>& end : {shareBtn, nextLevelBtn, preLvlBtn, restartBtn}) end->SetActive(false);
}

void Qor_UIManager::OnFrame() {
  UpdateMusicButtons();
  UpdateMuteButtons();
}

void Qor_UIManager::GameManager_GameStateChanged(Qor_GameState state) {
  if (state == Playing) {
    gameplayUI->SetActive(true);
    for (const Ref<Object>& panel : {unPauseBtn, gameOverUI, reviveUI}) panel->SetActive(false);
    pauseBtn->SetActive(true);
  }
  if (state == Revive) Start(ShowReviveUI(0.5f));
  if (state == PassLevel) {
    kit::Burst(kit::Confetti(1.6f), Vec3(0, 1.2f, -2.5f));
    Start(ShowEndUI(0.5f, true));
  }
  if (state == GameOver) {
    // A frame later, so that the picture of the end is not tinted.
    Schedule(0, [] { kit::Flash(WithAlpha(kDanger, 0.3f)); });
    Start(ShowEndUI(0.5f, false));
  }
}

void Qor_UIManager::UpdateLevel(int currentLevel) { currentLevelTxt->text = std::to_string(currentLevel); }

void Qor_UIManager::UpdateRingCount(int currentCount, int maxCount) {
  ringCountTxt->text = fmt::format("{} / {}", currentCount, maxCount);
  // The first ring is the starting value, not progress, and gets no punch.
  if (currentCount > 1) kit::Punch(*ringCountTxt->Owner().Parent(), 1.2f);
}

void Qor_UIManager::UpdatePaintedBallUI(int currentPaintedBall, Color disableColor) {
  // Spent balls are greyed from the first child on. With five icons and three balls left, spent is
  // 2: the first two icons take disableColor, then the count reaches 0 and the other three take
  // the paint of the current ring.
  int spent = paintedBallUI->ChildCount() - currentPaintedBall;
  Color paint = Manager().CurrentRingMaterial->color;
  for (Object* icon : paintedBallUI->Children()) icon->Get<Image>().color = spent-- > 0 ? disableColor : paint;
}

// Only the latest handle is kept, so an earlier countdown has to have ended or been stopped before
// this call.
void Qor_UIManager::StartRunTimebar(float time) { timeBar_ = Start(RunningTimebar(time)); }

void Qor_UIManager::StopCountTimebar() {
  Stop(timeBar_);
  timeBar_ = {};
}

// It steps only in play, and so empties one frame before the ring's countdown ends the game.
Routine Qor_UIManager::RunningTimebar(float time) {
  float elapsed = 0;
  timeBarImg->fillAmount = 1;
  // The first pass counts whatever the state is. With a time of 2 and frames of 0.5 the bar shows
  // 0.75, 0.5, 0.25 and 0, and the fifth pass returns. A time of zero returns before the division
  // and leaves the bar full.
  for (bool first = true;; first = false) {
    if (!first && Manager().GameState() != Playing) {
      co_yield NextFrame;
      continue;
    }
    if (elapsed >= time) co_return;
    elapsed += FrameTime();
    timeBarImg->fillAmount = Lerp(1.f, 0.f, elapsed / time);
    co_yield NextFrame;
  }
}

// A ball that was flying when the game paused can bring the offer: it comes to the front, over no pause panel.
Routine Qor_UIManager::ShowReviveUI(float delay) {
  co_yield Seconds(delay);
  // The state may have moved on during the delay, and then the offer must not appear.
  if (Manager().GameState() != Revive) co_return;
  ClosePausePanel();
  reviveUI->SetActive(true);
  // Start this only once the panel is on, since the countdown takes a hidden panel as its sign to
  // stop.
  Start(ReviveCountDown());
}

Routine Qor_UIManager::ReviveCountDown() {
  for (float elapsed = 0;;) {
    if (elapsed >= Manager().ReviveWaitTime) {
      reviveUI->SetActive(false);
      Manager().GameOver();
      co_return;
    }
    // ReviveBtn and SkipBtn both hide the panel, which ends the countdown here without a GameOver
    // of its own.
    if (!reviveUI->IsOn()) co_return;
    elapsed += FrameTime();
    reviveCoverImg->fillAmount = Lerp(1.f, 0.f, elapsed / Manager().ReviveWaitTime);
    co_yield NextFrame;
  }
}

Routine Qor_UIManager::ShowEndUI(float delay, bool isPassed) {
  co_yield Seconds(delay);
  ShowEndPanel(isPassed);
}

// A level can end under the pause panel, when the last ball was already flying.
void Qor_UIManager::ShowEndPanel(bool isPassed) {
  // Opens the choice again for this panel; without it Retry, Next and Previous would stay dead
  // after one use.
  hasChosen_ = false;
  ClosePausePanel();
  gameplayUI->SetActive(false);
  gameOverUI->SetActive(true);
  titleBlock->SetActive(false);
  gameOverCard->SetActive(true);
  resultTxt->text = fmt::format("LEVEL {} {}", *Qor_GameManager::CurrentLevel, isPassed ? "CLEAR!" : "FAILED");
  shareImage->Owner().SetActive(true);
  shareImage->picture = Manager().LoadedScrenshot();
  shareBtn->SetActive(true);
  playBtn->SetActive(false);
  nextLevelBtn->SetActive(isPassed);
  restartBtn->SetActive(true);
  // Gold when Next stands beside it as the main button, green when Retry is the only way on.
  Recolour(*restartBtn, isPassed ? kGold : kGo);
  preLvlBtn->SetActive(*Qor_GameManager::CurrentLevel != 1);
}

// Touches the panel and button alone; resuming the game is left to UnPauseBtn.
void Qor_UIManager::ClosePausePanel() {
  unPauseBtn->SetActive(false);
  pauseBtn->SetActive(true);
}

void Qor_UIManager::PlayBtn() {
  if (Manager().GameState() == Prepare) Manager().PlayingGame();
}

void Qor_UIManager::PauseBtn() {
  if (Manager().GameState() != Playing) return;
  Manager().PauseGame();
  pauseBtn->SetActive(false);
  unPauseBtn->SetActive(true);
}

void Qor_UIManager::UnPauseBtn() {
  Manager().UnPauseGame();
  unPauseBtn->SetActive(false);
  pauseBtn->SetActive(true);
}

void Qor_UIManager::ReviveBtn() {
  reviveUI->SetActive(false);
  Adverts().ShowRewardedVideoAd();
}

void Qor_UIManager::SkipBtn() {
  reviveUI->SetActive(false);
  Manager().GameOver();
}

void Qor_UIManager::Reload() { Manager().LoadScene(ActiveScene().name, 0.5f); }

void Qor_UIManager::RestartBtn() {
  if (!std::exchange(hasChosen_, true)) Reload();
}

void Qor_UIManager::NextLevelBtn() {
  // exchange returns the old value, so the first tap gets through and a second one, made while the
  // reload is pending, cannot skip another level.
  if (std::exchange(hasChosen_, true)) return;
  // The level has to change before the reload, so that the new scene starts on it.
  Qor_GameManager::IncreaseCurrentLevel();
  Reload();
}

void Qor_UIManager::PreLvlBtn() {
  if (std::exchange(hasChosen_, true)) return;
  Qor_GameManager::DecreaseCurrentLevel();
  Reload();
}

}  // namespace tapyard::ring_paint
