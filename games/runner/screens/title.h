#pragma once

#include "games/runner/profile/player_data.h"
#include "platform/services/links.h"

namespace tapyard::runner {

// The title screen's button.
class StartButton : public Component {
 public:
  void StartGame() {
    if (Profile().ftueLevel == 0) {
      Profile().ftueLevel = 1;
      Profile().Save();
    }
    LoadScene("main");
  }
};

// The popup that must be accepted once.
class ConsentDisplayer : public Component {
 public:
  void Accepted() {
    Profile().consentAccepted = true;
    Profile().Save();
    Close();
  }
  void Refuse() { QuitApplication(); }
  void Close() { Owner().SetActive(false); }

 private:
  void OnStart() override {
    PlayerData::Create();
    if (Profile().consentAccepted) Close();
  }
};

// These two are for back buttons.
class LevelLoader : public Component {
 public:
  void LoadLevel(const std::string& name) { LoadScene(name); }
};

class MainMenu : public Component {
 public:
  void LoadScene(const std::string& name) { tapyard::LoadScene(name); }
};

// A button's link.
class OpenURL : public Component {
 public:
  std::string websiteAddress;

  void OpenURLOnClick() { OpenLink(websiteAddress); }
};

}  // namespace tapyard::runner
