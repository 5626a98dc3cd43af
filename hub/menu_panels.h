#pragma once

#include "platform/platform.h"
#include "platform/services/links.h"

// The lists and the panels of the top menu.
namespace tapyard::hub {

// Lets a panel's animation run for a second, and then stops it where it stands.
Routine StopAfterASecond(Ref<Animation> animation);

// Shows one of the three lists of games, and the pop-up.
class KategoriGames : public Component {
 public:
  Ref<Object> FlatPanel, AllGamesPanel, NewGamesPanel, TopGamesPanel;
  Ref<Animation> Flat;

  void AllGames() { ShowOnly(AllGamesPanel); }
  void NewGames() { ShowOnly(NewGamesPanel); }
  void TopGames() { ShowOnly(TopGamesPanel); }
  void FlatShowBtn();
  void CloseBtn();

 private:
  void OnStart() override;
  void ShowOnly(Ref<Object> shown);
  Routine FlatAnimation() { return StopAfterASecond(Flat); }
};

// The more-games panel.
class Zel_Market : public Component {
 public:
  Ref<Object> MoreGamesPanel;

  void MoreGamesButon() { MoreGamesPanel->SetActive(true); }
  void ExitButon() { MoreGamesPanel->SetActive(false); }
  void OwnStorePage() { OpenLink(config::Text("hub.storePage")); }
  // From 1 to 5.
  void OtherApp(int number) { OpenLink(config::Text(fmt::format("hub.otherApps.{}", number))); }

 private:
  void OnStart() override { ExitButon(); }
};

// The quit panel.
class Zel_QuitApp : public Component {
 public:
  Ref<Object> QuitPanel;
  Ref<Animation> Quit;

  void ExitBtn();
  void CloseBtn();
  void ExitGame() { QuitApplication(); }
  void PlayNow() { OpenLink(config::Text("hub.developerPage")); }
  void RateUs() { OpenLink(config::Text("hub.ratePage")); }

 private:
  Routine PlayAnimationQuit() { return StopAfterASecond(Quit); }
};

// Asks for a rating on one start of the top menu in five.
class RateTopMenu : public Component {
 public:
  Ref<Object> RandomPopup;

  void RandomAds();
  void PopupRateClose() { RandomPopup->SetActive(false); }
  void PopupRateGoMarket();

 private:
  void OnStart() override;

  int RndmReklam = 0;
};

}  // namespace tapyard::hub
