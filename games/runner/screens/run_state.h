#pragma once

#include "games/runner/game_manager.h"
#include "games/runner/support.h"
#include "games/runner/track/track_manager.h"

namespace tapyard::runner {

class HplGameState;

// Changes the rules of one run. This one changes nothing.
class Modifier {
 public:
  virtual ~Modifier() = default;
  virtual void OnRunStart(HplGameState&) {}
  virtual void OnRunTick(HplGameState&) {}
  // Answers whether the run ends in the usual way.
  virtual bool OnRunEnd(HplGameState&) { return true; }
};

// The run: its display, its pause, the runner's death and the one second wind.
class HplGameState : public AState {
 public:
  static constexpr int k_MaxLives = 3, kSecondWindPrice = 3;

  Ref<TrackManager> trackManager;
  Sound gameTheme;
  Ref<Object> canvas, wholeUI, pauseMenu, pauseButton, powerupZone, lifeRectTransform, swipeHint;
  Ref<Text> coinText, premiumText, scoreText, distanceText, multiplierText, countdownText;
  // Its parent is the button that uses the carried power-up.
  Ref<Image> inventoryIcon;
  Template PowerupIconTemplate;
  Ref<Object> gameOverPopup, adsForLifeButton;
  Ref<Button> premiumForLifeButton;
  Ref<Text> premiumCurrencyOwned;
  std::string adsPlacementId = kRewardedPlacement;
  std::shared_ptr<Modifier> currentModifier = std::make_shared<Modifier>();

  void Enter(AState* from) override;
  void Exit(AState* to) override;
  void Tick() override;
  std::string GetName() const override { return "Game"; }
  void Abandon() override;

  void Pause();
  void Resume();
  void QuitToLoadout();
  void GameOver() { manager->SwitchState("GameOver"); }
  void PremiumForLife();
  void ShowRewardedAd();

 private:
  void OnApplicationPause(bool paused) override;
  CharacterInputController& Runner() const;
  void StartGame();
  void ShowPaused(bool paused);
  void Die();
  Routine WaitForGameOver();
  void OpenGameOverPopup();
  void SecondWind();
  void TickPowerups();
  void RemovePowerup(Ref<Consumable> powerup);
  void ClearPowerup();
  void UpdateUI();
  void ShowCountdown();

  std::vector<Ref<PowerupIcon>> m_PowerupIcons;
  bool m_Finished = false, m_WasMoving = false, m_AdsInitialised = false, m_GameoverSelectionDone = false;
};

}  // namespace tapyard::runner
