/*
 * Carries a run from its start through death to the game-over choice. While the runner lives, Tick
 * advances the power-ups, the display and the modifier; Die starts WaitForGameOver, whose
 * m_Finished then reduces Tick to waiting for an advert. A second life goes back through StartGame
 * with isRerun set, and after that another death leads straight to the end. Pausing stops the
 * sound, the time and the track together, and each way out of the pause must restore the first
 * two.
 */
#include "games/runner/screens/run_state.h"

#include "games/runner/character/controller.h"
#include "games/runner/music.h"
#include "platform/services/adverts.h"

namespace tapyard::runner {

CharacterInputController& HplGameState::Runner() const { return *trackManager->characterController; }

void HplGameState::Enter(AState*) {
  MusicPlayer::Instance()->ChangeTheme(gameTheme, RoutineHandler::instance());
  // Reset here and not in StartGame, which a second life also passes through, so the choice is
  // made once per run.
  m_AdsInitialised = m_GameoverSelectionDone = false;
  StartGame();
}

void HplGameState::Exit(AState*) {
  canvas->SetActive(false);
  pauseMenu->SetActive(false);
  StopAllRoutines();
  ClearPowerup();
}

// The run of a dead runner is finished, although the game-over screen has not been reached.
void HplGameState::Abandon() {
  if (Runner().currentLife <= 0) {
    // The coins are paid here because this path does not go through the game-over screen. No name
    // was typed for the score either, so the last one is used.
    Profile().Earn(Runner().coins, Runner().premium);
    Profile().InsertScore(trackManager->score(), Profile().previousName);
    Profile().Save();
  }
  trackManager->ReturnInventory();
}

void HplGameState::StartGame() {
  canvas->SetActive(true);
  ShowPaused(false);
  gameOverPopup->SetActive(false);
  // A rerun keeps the single life given by SecondWind. The modifier comes after this line, so it
  // sees the lives already set.
  if (!trackManager->isRerun) Runner().currentLife = Runner().maxLife;
  currentModifier->OnRunStart(*this);
  trackManager->Begin();
  m_Finished = false;
  m_PowerupIcons.clear();
}

void HplGameState::Tick() {
  if (m_Finished) {
    // Asks each tick until an advert is ready, then shows the button and stops asking.
    if (!m_AdsInitialised)
      adsForLifeButton->SetActive(m_AdsInitialised = adverts::IsPlacementReady(adsPlacementId));
    return;
  }
  if (Runner().currentLife <= 0) Die();
  TickPowerups();
  UpdateUI();
  currentModifier->OnRunTick(*this);
}

void HplGameState::TickPowerups() {
  for (const Ref<Consumable>& powerup : Runner().consumables) {
    powerup->Tick(Runner());
    // An icon is made on the first tick on which its power-up is active; this check prevents a
    // second one on later ticks.
    auto isLinked = [&](const Ref<PowerupIcon>& icon) { return icon->linkedConsumable == powerup; };
    if (!powerup->active() || std::any_of(m_PowerupIcons.begin(), m_PowerupIcons.end(), isLinked)) continue;
    m_PowerupIcons.emplace_back(Copy(PowerupIconTemplate, *powerupZone).Get<PowerupIcon>())->linkedConsumable =
        powerup;
  }
  // Loops over a copy, because RemovePowerup erases from the runner's own list.
  for (const Ref<Consumable>& powerup : std::vector(Runner().consumables))
    if (!powerup->active()) RemovePowerup(powerup);
}

// Taken by value, since erasing from the list would shift the elements under a reference into it.
// The power-up gets its Ended call before its object is destroyed.
void HplGameState::RemovePowerup(Ref<Consumable> powerup) {
  powerup->Ended(Runner());
  Destroy(powerup->Owner());
  std::erase(Runner().consumables, powerup);
  std::erase_if(m_PowerupIcons, [&](const Ref<PowerupIcon>& icon) {
    if (icon->linkedConsumable == powerup) Destroy(icon->Owner());
    return icon->linkedConsumable == powerup;
  });
}

void HplGameState::ClearPowerup() {
  for (const Ref<PowerupIcon>& icon : std::exchange(m_PowerupIcons, {})) Destroy(icon->Owner());
  Runner().powerupSource->Stop();
}

void HplGameState::UpdateUI() {
  coinText->text = std::to_string(Runner().coins);
  premiumText->text = std::to_string(Runner().premium);
  // With 2 lives, hearts 0 and 1 are white and the rest black.
  for (int heart = 0; heart < k_MaxLives; ++heart)
    lifeRectTransform->Child(heart).Get<Image>().color = heart < Runner().currentLife ? kWhite : kBlack;
  scoreText->text = std::to_string(trackManager->score());
  multiplierText->text = fmt::format("x {}", trackManager->multiplier());
  distanceText->text = AsInteger(trackManager->worldDistance()) + "m";
  ShowCountdown();
  inventoryIcon->Owner().Parent()->SetActive(bool(Runner().inventory));
  if (Runner().inventory) inventoryIcon->picture = Runner().inventory->icon;
}

void HplGameState::ShowCountdown() {
  float time = trackManager->timeToStart();
  swipeHint->SetActive(time >= 0);
  // Each number grows to full size during its second: at 2.9 the scale is 0.1 and at 2.25 it is
  // 0.75, both under the text 3. Below zero the scale is 0, which hides the text.
  countdownText->Owner().Scaled(time >= 0 ? 1 - (time - std::floor(time)) : 0);
  if (time < 0) return;
  countdownText->Owner().SetActive(true);
  countdownText->text = AsInteger(std::ceil(time));
}

void HplGameState::Die() {
  pauseButton->SetActive(false);
  Runner().CleanConsumable();
  Runner().character->animator->Set("Dead", true);
  Runner().characterCollider->koParticle->SetActive(true);
  Start(WaitForGameOver());
}

Routine HplGameState::WaitForGameOver() {
  // Set before the wait, so that Tick does not call Die again during the two seconds.
  m_Finished = true;
  trackManager->StopMove();
  SetGlobalValue(kBlinkingValue, 0);
  co_yield Seconds(2);
  // A modifier that returns false deals with the end itself, and neither the popup nor the
  // game-over step follows.
  if (!currentModifier->OnRunEnd(*this)) co_return;
  if (trackManager->isRerun) GameOver();
  else OpenGameOverPopup();
}

void HplGameState::OpenGameOverPopup() {
  // PremiumForLife takes the price without comparing again, so the button is open only when the
  // balance covers it.
  premiumForLifeButton->interactable = Profile().premium >= kSecondWindPrice;
  premiumCurrencyOwned->text = std::to_string(Profile().premium);
  ClearPowerup();
  gameOverPopup->SetActive(true);
}

void HplGameState::PremiumForLife() {
  // Both offers share this flag, so the first choice counts and a second press does not pay again.
  if (std::exchange(m_GameoverSelectionDone, true)) return;
  Profile().premium -= kSecondWindPrice;
  Profile().Save();
  SecondWind();
}

void HplGameState::ShowRewardedAd() {
  if (std::exchange(m_GameoverSelectionDone, true)) return;
  ShowRewardedVideo(adsPlacementId, Bind(*this, &HplGameState::SecondWind));
}

void HplGameState::SecondWind() {
  // An advert can finish after the popup has gone, and its reward is then ignored.
  if (!gameOverPopup->IsOn()) return;
  // The life and the rerun mark must be set before StartGame, which would otherwise refill all
  // lives.
  Runner().currentLife = 1;
  trackManager->isRerun = true;
  StartGame();
}

void HplGameState::OnApplicationPause(bool paused) {
  // Coming back to the application does not resume the run; the player does that from the menu.
  if (paused) Pause();
}

void HplGameState::ShowPaused(bool paused) {
  pauseButton->SetActive(!paused);
  wholeUI->SetActive(!paused);
  pauseMenu->SetActive(paused);
}

void HplGameState::Pause() {
  // The paused listener doubles as the mark of a pause. A second pass would find the track stopped
  // and overwrite m_WasMoving with false.
  if (manager->topState() != this || m_Finished || Mixer::Get().IsListenerPaused()) return;
  Mixer::Get().PauseListener(true);
  SetTimeScale(0);
  ShowPaused(true);
  m_WasMoving = trackManager->isMoving();
  trackManager->StopMove();
}

void HplGameState::Resume() {
  SetTimeScale(1);
  ShowPaused(false);
  // If the track was standing still when paused, as it may be before the start, it is left so.
  if (m_WasMoving) trackManager->StartMove(false);
  Mixer::Get().PauseListener(false);
}

void HplGameState::QuitToLoadout() {
  // The time scale and the paused listener are not confined to this screen, so they are restored
  // before it is left.
  SetTimeScale(1);
  Mixer::Get().PauseListener(false);
  trackManager->End();
  trackManager->isRerun = false;
  manager->SwitchState("Loadout");
}

}  // namespace tapyard::runner
