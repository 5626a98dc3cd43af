/*
 * Shows one of three panels as the game state changes: play, the offer of a revive, or the end of
 * the level, which serves both a win and a loss. The state event drives the switch, and the latter
 * two panels come after a short delay. Panels park their parts off their resting places and slide
 * or scale them in when shown. The revive panel also acts on the game, since its countdown or
 * close button ends it.
 */
#include "games/stack_smash/ingame_views.h"

#include "games/stack_smash/ball.h"
#include "games/stack_smash/services.h"
#include "games/stack_smash/views.h"
#include "kit/motion.h"

namespace tapyard::stack_smash {

namespace {

using enum IngameState;

Tuml_IngameManager& Manager() { return *Tuml_IngameManager::Instance(); }
Rect& RectOf(const Ref<Text>& text) { return text->Owner().Get<Rect>(); }

}  // namespace

void Tuml_IngameViewController::OnShow() {
  Tuml_IngameManager::GameStateChanged->WhileEnabled(*this, &Tuml_IngameViewController::OnGameStateChanged);
}

void Tuml_IngameViewController::OnGameStateChanged(IngameState state) {
  // A panel may still be waiting for its delay. Without this, a revive panel due after one second
  // could replace the panel of a later state.
  StopAllRoutines();
  if (state == Ingame_Playing) ShowOnly(*playingViewControl);
  else if (state == Ingame_Revive) Start(ShowingLater(reviveViewControl, 1));
  else Start(ShowingLater(endGameViewControl, 0.5f));
}

Routine Tuml_IngameViewController::ShowingLater(Ref<View> panel, float delay) {
  co_yield Seconds(delay);
  ShowOnly(*panel);
}

void Tuml_IngameViewController::ShowOnly(View& panel) {
  playingViewControl->Hide();
  reviveViewControl->Hide();
  endGameViewControl->Hide();
  panel.Show();
}

void Tuml_PlayingViewController::OnShow() {
  Vec2 start = topBarTrans->AnchoredPosition();
  Views().MoveRect(*topBarTrans, start, {start.x, -110}, 0.5f);
  // A countdown that never reached its end would leave its flag set, and the gauge would then
  // ignore updates.
  ResetGauge();
  currentLevelTxt->text = std::to_string(Manager().CurrentLevel);
  nextLevelTxt->text = std::to_string(Manager().CurrentLevel + 1);
  // After a revive the tower is still partly broken, so the bar keeps its value.
  if (!Manager().IsRevived) UpdateLevelProgress(0);
}

void Tuml_PlayingViewController::ParkParts() {
  topBarTrans->SetAnchoredPosition({topBarTrans->AnchoredPosition().x, 150});
}

void Tuml_PlayingViewController::ResetGauge() {
  immortalModeTimeSlider->color = kWhite;
  immortalModeTimeCountView->SetActive(false);
  isCountingImmortalMode = false;
}

void Tuml_PlayingViewController::UpdateImmortalModeTimeView(float currentTimeCount,
                                                            float timeCountToEnableImmortalMode) {
  // During the countdown the gauge belongs to CountingFeverDown, and an update from the play would
  // fight with its emptying.
  if (isCountingImmortalMode) return;
  immortalModeTimeCountView->SetActive(currentTimeCount > 0);
  immortalModeTimeSlider->fillAmount = currentTimeCount / timeCountToEnableImmortalMode;
  // A count equal to the needed time divides to exactly 1 and sets off the countdown. A count of 0
  // only hides the gauge.
  if (immortalModeTimeSlider->fillAmount == 1) Start(CountingFeverDown());
}

Routine Tuml_PlayingViewController::CountingFeverDown() {
  isCountingImmortalMode = true;
  immortalModeTimeSlider->color = Hex(0xff00ff);
  kit::Punch(*immortalModeTimeCountView, 1.5f);
  // The gauge empties over the same time that the player's immortal mode is set to last.
  RoutineHandle emptying = Start(kit::Over(Tuml_PlayerController::Instance()->immortalModeTime,
                                           [this](float part) { immortalModeTimeSlider->fillAmount = 1 - part; }));
  co_yield emptying;
  // Clearing the flag only after the emptying lets the gauge start to fill again.
  ResetGauge();
}

void Tuml_ReviveViewController::OnShow() {
  Views().SlideTo(RectOf(reviveCountTxt), 0);
  Views().SlideTo(*reviveButtonTrans, 0);
  Start(CountingDown());
  // This runs beside the countdown, so the way out appears a second after the offer itself.
  Start(ShowingCloseButton());
}

void Tuml_ReviveViewController::ParkParts() {
  Park(RectOf(reviveCountTxt), -500);
  Park(*reviveButtonTrans, 500);
  closeReviveViewButtonTrans->Owner().Scaled(0);
}

Routine Tuml_ReviveViewController::ShowingCloseButton() {
  co_yield Seconds(1);
  Views().ScaleRect(*closeReviveViewButtonTrans, Vec2(0), Vec2(1), 0.5f);
}

// The count holds while an advert is awaited.
Routine Tuml_ReviveViewController::CountingDown() {
  for (float left = Manager().reviveWaitTime; left > 0;) {
    // The number drops before it is shown: a wait of 5 shows 4, 3, 2, 1 and 0, each for a second,
    // and then the game is over.
    reviveCountTxt->text = fmt::format("{}", --left);
    // The second half of the condition keeps the loop going while an advert is awaited, even if
    // the second is already full.
    for (float time = 0; time < 1 || Adverts().IsAwaitingOutcome();) {
      co_yield NextFrame;
      // The state is checked after each frame's wait, so once the player has revived or closed the
      // offer, the countdown ends without calling GameOver.
      if (!Tuml_IngameManager::IsIn(Ingame_Revive)) co_return;
      if (!Adverts().IsAwaitingOutcome()) time += FrameTime();
    }
  }
  Manager().GameOver();
}

void Tuml_ReviveViewController::ReviveBtn() {
  // The panel can still be on screen after the offer has ended, as the end panel comes half a
  // second later. A tap in that time must not open an advert.
  if (!Tuml_IngameManager::IsIn(Ingame_Revive)) return;
  Views().PlayClickButtonSound();
  Adverts().ShowRewardedVideoAd();
}

void Tuml_ReviveViewController::CloseReviveViewBtn() {
  Views().PlayClickButtonSound();
  Manager().GameOver();
}

void Tuml_EndGameViewController::OnShow() {
  bool isWon = Tuml_IngameManager::IsIn(Ingame_CompletedLevel);
  levelResultTxt->text = isWon ? "LEVEL COMPLETED !" : "LEVEL FAILED !";
  // The family's own green and red, which read on the dark card.
  levelResultTxt->color = isWon ? kGo : kDanger;
  // A win has stored the next level by now, because this panel opens half a second after the state
  // change. A loss stores nothing, so the level there before is offered again.
  nextLevelTxt->text = fmt::format("NEXT LEVEL: {}", SavedLevel());
  tapToNextLevelTextTrans->Owner().SetActive(isWon);
  tapToReplayTextTrans->Owner().SetActive(!isWon);
  // Only the text that was switched on above grows; ParkParts has set both to scale 0.
  Views().ScaleRect(isWon ? *tapToNextLevelTextTrans : *tapToReplayTextTrans, Vec2(0), Vec2(1), 0.75f);
  Views().SlideTo(RectOf(levelResultTxt), 0);
  Views().SlideTo(RectOf(nextLevelTxt), 0);
  Views().SlideTo(*homeButtonViewTrans, 30);
  Views().SlideTo(*nativeShareButtonViewTrans, -30);
}

void Tuml_EndGameViewController::ParkParts() {
  Park(RectOf(levelResultTxt), -700);
  Park(RectOf(nextLevelTxt), 700);
  Park(*homeButtonViewTrans, -150);
  Park(*nativeShareButtonViewTrans, 150);
  tapToNextLevelTextTrans->Owner().Scaled(0);
  tapToReplayTextTrans->Owner().Scaled(0);
}

void Tuml_EndGameViewController::OnFrame() {
  if (IsFreeTap()) Views().ClickAndGo(kPlayScene);
}

void Tuml_EndGameViewController::HomeBtn() { Views().ClickAndGo(kHomeScene); }

void Tuml_EndGameViewController::NativeShareBtn() {
  Views().PlayClickButtonSound();
  Shares().NativeShare();
}

}  // namespace tapyard::stack_smash
