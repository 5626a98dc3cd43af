/*
 * Settles a finished run in two steps: the coins are paid on entry, while the score waits until
 * the player has had the chance to type a name. That name lives in the input field of the small
 * leaderboard and is shared by the methods through TypedName. Exit enters the score and ends the
 * run on the track, whereas Abandon enters the score and returns the inventory.
 */
#include "games/runner/screens/game_over_state.h"

#include "games/runner/character/controller.h"
#include "games/runner/music.h"

namespace tapyard::runner {

void HplGameOverState::Enter(AState*) {
  canvas->SetActive(true);
  TypedName() = Profile().previousName;
  // This must come before Populate, which reads the score back from the text to find the player's
  // place.
  miniLeaderboard->playerEntry->score->text = std::to_string(trackManager->score());
  miniLeaderboard->Populate();
  distanceText->text = AsInteger(trackManager->worldDistance()) + "m";
  Profile().AnyMissionComplete() ? missionPopup->Open() : missionPopup->Close();
  m_CoinCredited = false;
  CreditCoins();
  MusicPlayer::Instance()->ChangeTheme(gameOverTheme, *this);
}

void HplGameOverState::CreditCoins() {
  // The flag lets the coins be paid once per visit; Enter clears it.
  if (std::exchange(m_CoinCredited, true)) return;
  const CharacterInputController& runner = *trackManager->characterController;
  runEarnings.coinCounter->text = fmt::format("+{}", runner.coins);
  runEarnings.premiumCounter->text = fmt::format("+{}", runner.premium);
  Profile().Earn(runner.coins, runner.premium);
  Profile().Save();
}

void HplGameOverState::Exit(AState*) {
  canvas->SetActive(false);
  FinishRun();
}

void HplGameOverState::Abandon() {
  EnterScore();
  trackManager->ReturnInventory();
}

void HplGameOverState::EnterScore() {
  // The default name is not stored as previousName, so the next run still offers the last name
  // typed.
  if (TypedName().empty()) TypedName() = kDefaultCharacter;
  else Profile().previousName = TypedName();
  Profile().InsertScore(trackManager->score(), TypedName());
  Profile().Save();
}

void HplGameOverState::FinishRun() {
  EnterScore();
  trackManager->End();
}

void HplGameOverState::LeaveFor(const std::string& state) {
  // Cleared before the switch, because a new run refills the lives only when it is not a rerun.
  trackManager->isRerun = false;
  manager->SwitchState(state);
}

void HplGameOverState::OpenLeaderboard() {
  fullLeaderboard->forcePlayerDisplay = false;
  fullLeaderboard->displayPlayer = true;
  fullLeaderboard->playerEntry->playerName->text = TypedName();
  fullLeaderboard->playerEntry->score->text = std::to_string(trackManager->score());
  fullLeaderboard->Open();
}

}  // namespace tapyard::runner
