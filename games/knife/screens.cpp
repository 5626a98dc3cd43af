/*
 * Shows the right panels for each game state and passes button presses on to the game manager. A
 * state change either switches panels at once or starts a routine that waits, fades or counts down
 * first. Title and game over are two faces of one panel, chosen by ShowEndPanel. Finishing a stage
 * fades the cover in and reloads the scene, and entering play fades it out.
 */
#include "games/knife/screens.h"

#include "games/knife/adverts.h"
#include "games/knife/services.h"
#include "games/knife/stage_keeper.h"
#include "kit/motion.h"

namespace tapyard::knife {
namespace {

SpndGameManager& Manager() { return *SpndGameManager::Instance(); }

}  // namespace

void SpndUIManager::OnStart() {
  // A restart skips the title, so the end panel stays off, as it was built.
  if (*SpndGameManager::IsRestart) return;
  reviveUI->SetActive(false);
  ShowEndPanel(false);
}

void SpndUIManager::OnFrame() {
  UpdateButtons(*DailyRewardManager::Instance(), *dailyRewardText);
  coinsTxt->text = std::to_string(CoinManager::Instance()->Coins());
}

void SpndUIManager::GameManager_GameStateChanged(GameState state) {
  if (state == GameState::Playing) ShowPlay();
  if (state == GameState::Revive) Start(ShowReviveUI(0.5f));
  if (state == GameState::GameOver) Start(ShowGameOverUI(0.5f));
  if (state == GameState::FinishState) Start(FadingInGameplayPanel(1.5f));
}

void SpndUIManager::ShowPlay() {
  bool isBoss = Manager().IsBossState;
  gameOverUI->SetActive(false);
  reviveUI->SetActive(false);
  gameplayUI->SetActive(true);
  bossFightUI->SetActive(isBoss);
  coinUI->SetActive(!isBoss);
  stateUI->SetActive(!isBoss);
  stateTxt->text = fmt::format("State: {}", StateManager::Instance()->CurrentState);
  Start(FadingOutGameplayPanel());
}

void SpndUIManager::UpdateKnifesImg(int knifeCount, Color disableColor, Color enableColor) {
  // The icons beyond the remaining knives count as thrown, and the first ones are greyed. With 7
  // icons and 3 knives left, thrown is 4: icons one to four get the disabled colour and the last
  // three the enabled one.
  int thrown = knifeCountUI->ChildCount() - knifeCount;
  for (Object* icon : knifeCountUI->Children())
    icon->Get<Image>().color = thrown-- > 0 ? disableColor : enableColor;
}

void SpndUIManager::SetBossName(const std::string& name) { bossNameTxt->text = kit::UpperCased(name); }

RoutineHandle SpndUIManager::FadeCover(float alpha) {
  // An earlier fade-out or LiftCover may have switched the cover off. It is switched on only here,
  // at the start, so lifting it during a fade isn't undone by that fade.
  gameplayPanel->Owner().SetActive(true);
  // The starting alpha is captured once, so the fade runs evenly from whatever the cover shows
  // now.
  return Start(kit::Over(1, [this, alpha, from = gameplayPanel->color.a](float part) {
    gameplayPanel->color.a = Lerp(from, alpha, part);
  }));
}

Routine SpndUIManager::FadingOutGameplayPanel() {
  RoutineHandle fade = FadeCover(0);
  co_yield fade;
  gameplayPanel->Owner().SetActive(false);
}

Routine SpndUIManager::FadingInGameplayPanel(float delay) {
  co_yield Seconds(delay);
  RoutineHandle fade = FadeCover(1);
  co_yield fade;
  // The reload waits for the full cover: 1.5 seconds of delay, then the fade.
  Manager().LoadScene(ActiveScene().name, 0);
}

Routine SpndUIManager::ShowReviveUI(float delay) {
  co_yield Seconds(delay);
  // The state may have changed during the delay, and then the offer must not appear.
  if (Manager().GetGameState() != GameState::Revive) co_return;
  reviveUI->SetActive(true);
  Start(ReviveCountDown());
}

Routine SpndUIManager::ReviveCountDown() {
  // The panel itself is the stop signal: any button that hides it ends the countdown.
  for (float time = 0; reviveUI->IsActive();) {
    // The check comes before the time is added, so the emptied cover is shown for a frame before
    // the skip. SkipBtn hides the panel, which ends the loop after this pass.
    if (time >= Manager().reviveWaitTime) SkipBtn();
    time += FrameTime();
    reviveCoverImg->fillAmount = Clamp01(1 - time / Manager().reviveWaitTime);
    co_yield NextFrame;
  }
}

Routine SpndUIManager::ShowGameOverUI(float delay) {
  co_yield Seconds(delay);
  highestStateTxt->text = fmt::format("HIGHEST STATE: {}", StateManager::Instance()->HighestState);
  // The picture must be set before ShowEndPanel, which hides the image when there is none.
  shareImage->picture = Manager().LoadedScrenshot();
  ShowEndPanel(true);
}

void SpndUIManager::ShowEndPanel(bool isGameOver) {
  gameplayUI->SetActive(false);
  gameOverUI->SetActive(true);
  for (Object* title : {&gameNameTxt->Owner(), playBtn.Get()}) title->SetActive(!isGameOver);
  for (Object* end :
       {gameOverCard.Get(), &highestStateTxt->Owner(), restartBtn.Get(), &dailyRewardBtn->Owner(), shareBtn.Get()})
    end->SetActive(isGameOver);
  // Free coins are offered only at game over, and only if an advert is ready at that moment.
  freeCoinsBtn->SetActive(isGameOver && AdManager::Instance()->IsRewardedVideoAdReady());
  shareImage->Owner().SetActive(bool(shareImage->picture));
}

Routine SpndUIManager::DisableAndEnableGameOverUI() {
  // The routine belongs to this component and not to the panel, so it can bring the panel back
  // after 3 seconds.
  gameOverUI->SetActive(false);
  co_yield Seconds(3);
  gameOverUI->SetActive(true);
}

void SpndUIManager::PlayBtn() { Manager().PlayingGame(); }
void SpndUIManager::RestartBtn(float delay) { Manager().LoadScene(ActiveScene().name, delay); }
void SpndUIManager::CharacterBtn() { Manager().LoadScene("Character", 0.5f); }

void SpndUIManager::DailyRewardBtn() {
  DailyRewardManager::Instance()->ResetNextRewardTime();
  Manager().CreateCoinsForReward(DailyRewardManager::Instance()->GetRandomReward(), 0.5f);
}

void SpndUIManager::AskForAdvert(bool toContinue) {
  // The purpose is recorded before the advert starts, so it is already right when the advert ends.
  IsWatchAdToContinue = toContinue;
  AdManager::Instance()->ShowRewardedVideoAd();
}

void SpndUIManager::FreeCoinsBtn() {
  freeCoinsBtn->SetActive(false);
  AskForAdvert(false);
}

void SpndUIManager::ReviveBtn() {
  // Hiding the panel also stops the countdown, which would otherwise end the game while the advert
  // plays.
  reviveUI->SetActive(false);
  AskForAdvert(true);
}

void SpndUIManager::SkipBtn() {
  // The skip button and the expired countdown both end here.
  reviveUI->SetActive(false);
  Manager().GameOver();
}

void SpndPlayerController::OnFrame() {
  if (KeyPressed("O")) Manager().Revive();
}

}  // namespace tapyard::knife
