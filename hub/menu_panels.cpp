#include "hub/menu_panels.h"

namespace tapyard::hub {

// A panel opened again just before the second is over would be left half faded in, so it is posed at its end.
Routine StopAfterASecond(Ref<Animation> animation) {
  co_yield Seconds(1);
  animation->SetEnabled(false);
  animation->CurrentClip().Sample(animation->Owner(), animation->CurrentClip().Length());
}

void KategoriGames::OnStart() {
  NewGamesPanel->SetActive(false);
  TopGamesPanel->SetActive(false);
}

void KategoriGames::ShowOnly(Ref<Object> shown) {
  for (const Ref<Object>& list : {AllGamesPanel, NewGamesPanel, TopGamesPanel}) list->SetActive(list == shown);
}

void KategoriGames::FlatShowBtn() {
  FlatPanel->SetActive(true);
  Start(FlatAnimation());
}

void KategoriGames::CloseBtn() {
  FlatPanel->SetActive(false);
  Flat->SetEnabled(true);
}

void Zel_QuitApp::ExitBtn() {
  QuitPanel->SetActive(true);
  Start(PlayAnimationQuit());
}

void Zel_QuitApp::CloseBtn() {
  QuitPanel->SetActive(false);
  Quit->SetEnabled(true);
}

void RateTopMenu::OnStart() {
  RndmReklam = RandomInt(1, 6);
  RandomAds();
}

void RateTopMenu::RandomAds() {
  if (RndmReklam == 2) RandomPopup->SetActive(true);
}

void RateTopMenu::PopupRateGoMarket() {
  OpenLink(config::Text("hub.storePage"));
  PopupRateClose();
}

}  // namespace tapyard::hub
