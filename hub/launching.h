#pragma once

#include "platform/platform.h"
#include "platform/services/links.h"

// The roads between the splash, the top menu and the games.
namespace tapyard::hub {

// The start screen: stays for a moment, then opens the top menu.
class Zel_SplashScreen : public Component {
  void OnStart() override { Start(SpashScreen()); }
  Routine SpashScreen();
};

// In the top menu it opens games by name; in a game it is the exit panel.
class SahneKontrol : public Component {
 public:
  Ref<Object> ExitPanel;

  void GoHome() { ExitPanel->SetActive(true); }
  void Btn_Yes();
  void Btn_No();

  void Grumvoid() { LoadScene("GrvStartMenu"); }
  void Spindra() { LoadScene("Gameplay"); }
  void Threnda() { LoadScene("Levels"); }
  void Roadmuk() { LoadScene("RvkGame"); }
  void Hoopra() { LoadScene("Demo"); }
  void Vantrel() { LoadScene("Vantrel"); }

  void InstagramKvn() { OpenLink(config::Text("hub.socialPage")); }
  void OtherApp() { OpenLink(config::Text("hub.otherApps.6")); }
};

// A tile that shows the loading panel for a while and then opens the scene at a build position.
class Loading_Scene : public Component {
 public:
  int scene = 0;
  Ref<Object> LoadingPanel;
  Picture GameIcon;
  Ref<Image> GameImage;

  // The press of every loading button, whatever its game.
  void Roadmuk();

 private:
  Routine LoadNewScene();

  bool loadScene = false;
};

// Undoes what a game may have left set for the whole program.
class SettingsReset : public Component {
  void OnStart() override;
};

}  // namespace tapyard::hub
