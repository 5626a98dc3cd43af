#pragma once

#include "games/runner/game_manager.h"
#include "games/runner/screens/leaderboard.h"
#include "games/runner/screens/mission_popup.h"
#include "games/runner/screens/shop.h"
#include "games/runner/track/track_manager.h"

namespace tapyard::runner {

// The screen after a run. It credits the coins when it opens, and enters the score when it is left.
class HplGameOverState : public AState {
 public:
  Ref<TrackManager> trackManager;
  Ref<Object> canvas;
  Ref<MissionUI> missionPopup;
  Sound gameOverTheme;
  Ref<Leaderboard> miniLeaderboard, fullLeaderboard;
  Ref<Text> distanceText;
  Balances runEarnings;

  void Enter(AState* from) override;
  void Exit(AState* to) override;
  void Tick() override {}
  std::string GetName() const override { return "GameOver"; }
  void Abandon() override;

  void RunAgain() { LeaveFor("Game"); }
  void GoToLoadout() { LeaveFor("Loadout"); }
  void GoToStore() { ShopUI::OpenScene(); }
  void OpenLeaderboard();

 private:
  std::string& TypedName() const { return miniLeaderboard->playerEntry->inputName->text; }
  void LeaveFor(const std::string& state);
  void CreditCoins();
  void EnterScore();
  void FinishRun();

  bool m_CoinCredited = false;
};

}  // namespace tapyard::runner
