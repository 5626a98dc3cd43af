/*
 * Runs the game screen from its opening to the follow-up of a win. If the level menu is loaded,
 * the screen waits beside the view, and the menu calls init once it has slid in; otherwise it
 * builds the board at once. Other screens reach it through Data().main. An advert is kept ready in
 * advance, and closing it leads to a request for the next.
 */
#include "games/sliding_block/game_screen.h"

#include "games/sliding_block/board.h"
#include "games/sliding_block/game_manager.h"
#include "games/sliding_block/localisation.h"
#include "games/sliding_block/menus.h"
#include "kit/effects.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

void Qal_MainScript::OnStart() {
  Manager().init();
  RequestAdvert();
  refreshView();
  if (FindObject("all_level")) Put(*all_game, moveX());
  else init();
  Data().main = this;
}

void Qal_MainScript::OnFrame() {
  // The advert's callback just sets a flag. The replacement happens here, so the advert is not
  // destroyed from inside its own callback.
  if (std::exchange(advertClosed_, false)) RequestAdvert();
}

void Qal_MainScript::init() {
  Qal_cratejam::Find().init();
  refreshView();
}

void Qal_MainScript::refreshView() {
  CaptionOf(btnTip->Owner()) = std::to_string(Data().tipRemain);
  // This undoes the block that showTip puts on the button, so showTip has to call refreshView
  // before it sets that block.
  btnTip->interactable = true;
  // Levels count from 0 inside, so level 0 is shown as 1.
  lb_level->text = std::to_string(Data().cLevel + 1);
  if (lb_ins) lb_ins->text = Qal_Localization::Get("lb_ins");
}

void Qal_MainScript::gameWin() {
  Manager().playSfx("win");
  kit::Burst(kit::Confetti(), Data().cameraOffset);
  Data().isWin = true;
  if (RandomInt(1, 4) == 2) Start(ShowAdvertOnceLoaded());
  panelWin->Get<Qal_WinPanel>().showHidePanel();
  Manager().submitGamesService();
  Start(OpenWinPanel());
}

// The panel becomes active one second after the win, while the rest of gameWin has already run.
Routine Qal_MainScript::OpenWinPanel() {
  co_yield Seconds(1);
  panelWin->SetActive(true);
}

void Qal_MainScript::RequestAdvert() {
  reklamObjesi.Destroy();
  reklamObjesi = adverts::Interstitial(config::Text("adverts.sliding_block.interstitial"),
                                       Bind(*this, &Qal_MainScript::NoteAdvertClosed));
  reklamObjesi.Load();
}

// Looks once a frame, so an advert that loads slowly appears some time after the win.
Routine Qal_MainScript::ShowAdvertOnceLoaded() {
  while (!reklamObjesi.IsLoaded()) co_yield NextFrame;
  reklamObjesi.Show();
}

void Qal_MainScript::OnRetryClick() {
  if (Data().isLock) return;
  PlayClick();
  Qal_cratejam::Find().clear(true);
  btnTip->interactable = true;
}

void Qal_MainScript::loadLevelScene() {
  constexpr float kDelay = 0.4f;
  if (Data().isLock) return;
  PlayClick();
  Object* all_level = FindObject("all_level");
  // Without the level menu in the loaded scenes there is nothing to slide to, so its scene is
  // opened instead.
  if (!all_level) return void(LoadScene("Qal_LevelMenu"));
  all_level->FirstAbove<Qal_LevelMenu>()->refreshView();
  // Taken before the delayed slides begin, so a second press in the 0.4 seconds of waiting is
  // ignored. The end of the game panel's slide releases it.
  Data().isLock = true;
  Slide(*all_level, 0).After(kDelay);
  Slide(*all_game, moveX()).After(kDelay).Then(Unlock);
  Qal_cratejam::Find().clear(false);
}

void Qal_MainScript::loadMainScene() {
  if (Object* particle = FindObject("particle")) particle->SetActive(false);
  LoadScene("Qal_MainMenu");
}

void Qal_MainScript::buttonHandler(Ref<Object> control) {
  PlayClick();
  if (control->name == "btnMain") fadeIn("Qal_MainMenu");
  if (control->name == "btnMenu") fadeIn("Qal_LevelMenu");
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
