/*
 * Moves between the splash, the menu and the games, and puts the time scale back to 1 on leaving
 * the exit panel.
 */
#include "hub/launching.h"

namespace tapyard::hub {

Routine Zel_SplashScreen::SpashScreen() {
  co_yield Seconds(4);
  LoadScene("TopMenu");
}

void SahneKontrol::Btn_Yes() {
  LoadScene("TopMenu");
  SetTimeScale(1);
}

void SahneKontrol::Btn_No() {
  ExitPanel->SetActive(false);
  SetTimeScale(1);
}

void Loading_Scene::Roadmuk() {
  GameImage->picture = GameIcon;
  // The flag is never cleared, so repeated presses start a single load.
  if (!std::exchange(loadScene, true)) Start(LoadNewScene());
  LoadingPanel->SetActive(true);
}

Routine Loading_Scene::LoadNewScene() {
  co_yield Seconds(3);
  SceneLoad load = LoadScene(scene);
  while (!load.IsDone()) co_yield NextFrame;
}

void SettingsReset::OnStart() {
  Mixer::Get().PauseListener(false);
  SetTargetFrameRate(60);
  SetTimeScale(1);
}

}  // namespace tapyard::hub
