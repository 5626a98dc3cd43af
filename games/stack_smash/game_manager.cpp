/*
 * Runs one play of a level: the start picks the level, builds its tower and enters play, and later
 * calls move the game between its states. Each move stores the state, tells the listeners and then
 * changes the music to suit. Breaking rings feeds the progress bar, and a win stores the next
 * level.
 */
#include "games/stack_smash/game_manager.h"

#include "games/stack_smash/services.h"
#include "games/stack_smash/views.h"

namespace tapyard::stack_smash {

using enum IngameState;

void Tuml_IngameManager::OnStart() {
  SetTargetFrameRate(60);
  Views().OnLoadingSceneDone(ActiveScene().name);
  for (const Ref<Particles>& effect : completedLevelEffects) effect->Owner().SetActive(false);
  if (!prefs::Has(SAVED_LEVEL_PPK)) prefs::SetInt(SAVED_LEVEL_PPK, 1);
  CurrentLevel = testingLevel != 0 ? testingLevel : SavedLevel();
  BuildLevel();
  PlayingGame();
}

void Tuml_IngameManager::SetState(IngameState state) {
  // The new state is stored before the event goes out, so a listener that asks for it gets the new
  // one. Setting the same state again raises nothing.
  if (std::exchange(ingameState, state) != state) GameStateChanged->Raise(state);
}

void Tuml_IngameManager::PlayingGame() {
  SetState(Ingame_Playing);
  IsRevived ? ResumeBackgroundMusic(0.5f) : PlayBackgroundMusic(0.5f);
}

void Tuml_IngameManager::Revive() {
  SetState(Ingame_Revive);
  PauseBackgroundMusic(0.5f);
}

void Tuml_IngameManager::GameOver() {
  SetState(Ingame_GameOver);
  StopBackgroundMusic(0);
}

void Tuml_IngameManager::CompletedLevel() {
  SetState(Ingame_CompletedLevel);
  StopBackgroundMusic(0);
  Sounds().PlayOneSound(Sounds().passedLevel);
  for (const Ref<Particles>& effect : completedLevelEffects) PlayAnew(*effect);
  // The addition can't overflow, as a stored level is read back as INT_MAX - 1 at most.
  if (testingLevel == 0) prefs::SetInt(SAVED_LEVEL_PPK, CurrentLevel + 1);
}

void Tuml_IngameManager::SetContinueGame() {
  // This must come before the call below, where it decides that the paused music resumes instead
  // of starting over.
  IsRevived = true;
  PlayingGame();
}

float Tuml_IngameManager::GetTopYAxisOfClosestPlatform(Ref<StackController>& stackController) const {
  stackController = {};
  for (const Ref<StackController>& ring : Tuml_PoolManager::Instance()->listStackControl) {
    // Rings that are switched off or already shattered don't count. If no ring is left, the
    // reference stays empty and the pillar's height is returned.
    if (!ring->Owner().IsOn() || ring->IsShattered()) continue;
    if (!stackController || ring->Owner().Position().y > stackController->Owner().Position().y)
      stackController = ring;
  }
  return stackController ? stackController->GetTopYAxis() : bottomPillarTrans->Position().y;
}

void Tuml_IngameManager::UpdateCurrentBrokenStack() {
  // The ring just broken is counted first: the third of 80 shows 0.0375, and the last shows 1.
  PlayingView().UpdateLevelProgress(float(++currentBrokenStack) / float(totalStack));
}

// A change that is still waiting gives way, so that the music never starts after a quick game over.
void Tuml_IngameManager::ChangeMusic(float delay, std::function<void()> change) {
  Stop(musicChange_);
  if (Sounds().background.AudioClip) musicChange_ = Schedule(delay, std::move(change));
}

void Tuml_IngameManager::PlayBackgroundMusic(float delay) {
  ChangeMusic(delay, [] { Sounds().PlayMusic(Sounds().background, 0.5f); });
}

void Tuml_IngameManager::PauseBackgroundMusic(float delay) {
  ChangeMusic(delay, [] { Sounds().PauseMusic(); });
}

void Tuml_IngameManager::ResumeBackgroundMusic(float delay) {
  ChangeMusic(delay, [] { Sounds().ResumeMusic(); });
}

void Tuml_IngameManager::StopBackgroundMusic(float delay) {
  ChangeMusic(delay, [] { Sounds().StopMusic(0.5f); });
}

}  // namespace tapyard::stack_smash
