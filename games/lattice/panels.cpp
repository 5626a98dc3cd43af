/*
 * Ties the panels to the play. The status of the game controller decides which panel shows, and
 * the running panel reads the tally afresh in its own frames. The pause button swaps that panel
 * for the pause panel, whose Show and Hide also stop and restart time, and the play button swaps
 * them back. The result panel lights its stars and brings its buttons in two routines that run
 * side by side.
 */
#include "games/lattice/panels.h"

#include "games/lattice/toolkit/audio.h"
#include "games/lattice/toolkit/fader.h"
#include "games/lattice/toolkit/timing.h"
#include "games/lattice/toolkit/tweens.h"

namespace tapyard::lattice {
namespace {

const GamingData& Progress() { return GameController::instance()->gamingData; }

}  // namespace

void GameGUI_GamingUI::OnStart() {
  puaseButton->SetNewListener(Bind(*this, &GameGUI_GamingUI::puaseButton_OnClick));
}

void GameGUI_GamingUI::OnFrame() {
  const GamingData& data = Progress();
  targetText->text = fmt::format("{}/{}", data.getCrystal, data.crystalCount);
  linkText->text = fmt::format("{}/{}", data.completeLine, data.targetPoints.size());
  timeText->text = Orvik_GameTool::TimeString(data.gameTime);
  // A time equal to the limit still keeps the star. Stars are switched off here and not on again.
  if (data.gameTime > *GameController::star2Time) stars[1]->SetActive(false);
  if (data.gameTime > *GameController::star3Time) stars[2]->SetActive(false);
}

void GameGUI_GamingUI::puaseButton_OnClick(Object&) {
  GameGUI_PuaseUI::instance()->Show();
  Hide();
}

void GameGUI_PuaseUI::OnStart() {
  playButton->SetNewListener(Bind(*this, &GameGUI_PuaseUI::playButton_OnClick));
  homeButton->SetNewListener(Bind(*this, &GameGUI_PuaseUI::LeaveFor, "Levels"));
  restartButton->SetNewListener(Bind(*this, &GameGUI_PuaseUI::LeaveFor, "Game"));
  GoHomeButton->SetNewListener(Bind(*this, &GameGUI_PuaseUI::LeaveFor, "TopMenu"));
  StartSwitches();
}

// The panel, the time scale and the paused flag change together here, so they cannot disagree.
void GameGUI_PuaseUI::SetPaused(bool paused) {
  Owner().SetActive(paused);
  SetTimeScale(paused ? 0 : 1);
  *GameController::gamePuased = paused;
}

void GameGUI_PuaseUI::playButton_OnClick(Object&) {
  Hide();
  GameGUI_GamingUI::instance()->Show();
}

void GameGUI_PuaseUI::LeaveFor(const char* scene, Object&) {
  FadeTo(scene);
  // Hiding sets the time scale back to 1. Without it, time would stay stopped after the player has
  // left.
  Hide();
}

void GameGUI_LevelComplete::OnStart() {
  ButtonGroup->SetActive(false);
  nextButton->SetNewListener(nextButton_OnClick);
  homeButton->SetNewListener([](Object&) { FadeTo("Levels"); });
  restartButton->SetNewListener([](Object&) { FadeTo("Game"); });
}

void GameGUI_LevelComplete::Show() {
  Orvik_ComponentSingletonObject::Show();
  for (const Ref<Image>& star : stars) star->color = kUnlitStar;
  timeText->text = Orvik_GameTool::TimeString(Progress().gameTime);
  targetText->text = std::to_string(Progress().crystalCount);
  // With three stars, they light at about 0, 0.4 and 0.8 seconds, and the buttons follow at 2.
  Start(LightStars(LitStars(Progress().starCount)));
  Start(ShowButtons());
  AudionManger::inter().Play("Win");
}

// Takes the list by value because the routine outlives the call that starts it; a reference would
// dangle after the first wait.
Routine GameGUI_LevelComplete::LightStars(std::vector<size_t> lit) {
  for (size_t step = 0; step < lit.size(); ++step) {
    stars[lit[step]]->color = kWhite;
    stars[lit[step]]->Owner().Get<Orvik_ScaleTween>().Play();
    co_yield Seconds(0.4f);
    // Comes after the wait, so the sound of one star falls together with the lighting of the next.
    AudionManger::inter().Play(fmt::format("Star_0{}", step + 1));
  }
}

Routine GameGUI_LevelComplete::ShowButtons() {
  co_yield Seconds(2);
  ButtonGroup->SetActive(true);
}

void GameGUI_LevelComplete::nextButton_OnClick(Object&) {
  *GameController::assetGameLevel = GameController::instance()->gameLevel->NextLevel();
  FadeTo("Game");
}

void GameGUI_Controller::OnStart() {
  GameController::instance()->onGameStatusChange.Add(*this, &GameGUI_Controller::OnGameStatusChange);
  GameGUI_GamingUI::instance()->Hide();
  GameGUI_LevelComplete::instance()->Hide();
  // Also sets the time scale to 1 and clears the paused flag, so the scene begins unpaused.
  GameGUI_PuaseUI::instance()->Hide();
}

void GameGUI_Controller::OnGameStatusChange(GameController::GameStatus status) {
  using Status = GameController::GameStatus;
  if (status == Status::Gaming) GameGUI_GamingUI::instance()->Show();
  if (status == Status::GameOver) GameGUI_GamingUI::instance()->Hide();
  if (status == Status::LevelCompletions) GameGUI_LevelComplete::instance()->Show();
}

}  // namespace tapyard::lattice
