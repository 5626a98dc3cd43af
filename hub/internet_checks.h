#pragma once

#include "platform/platform.h"
#include "platform/services/network.h"

// Two independent checks that hide what needs the internet while there is none.
namespace tapyard::hub {

// Asks every few seconds whether the device has a network.
class InternetKontrol : public Component {
 public:
  std::vector<Ref<Object>> onlineGames;
  Ref<Animation> MessageBox;

  void ExitButton() { Start(PlayAnimationQuit()); }

 private:
  void OnStart() override { Check(); }
  void Check();
  Routine SureSiniri();
  Routine PlayAnimationQuit();
};

// Requests one known page when it starts. With no address configured it does nothing.
class NetworkCheck : public Component {
 public:
  Ref<Object> Game1, Game2, Game3, Game4;

  // The first 80 characters of the page, filled up with zeros, or nothing if anything failed.
  static std::string GetHtml(std::optional<Page> page);

 private:
  void OnStart() override;
  void Judge(const std::string& html);
  void ShowGames(bool shown);
};

}  // namespace tapyard::hub
