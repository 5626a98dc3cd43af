/*
 * Runs the main menu and its two sound switches. At the start it adds the level menu's scene,
 * which the start button then slides into view. The switches mean muted when on, and each change
 * goes to the preferences as well as to the shared data.
 */
#include "games/sliding_block/game_manager.h"
#include "games/sliding_block/menus.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

void Qal_PanelMain::OnStart() {
  Manager().init();
  fadeOut();
  toggleMusic->SetOn(Data().isSoundOn == 1);
  toggleSFX->SetOn(Data().isSfxOn == 1);
  LoadScene("Qal_LevelMenu", LoadMode::Additive);
}

void Qal_PanelMain::OnClick(Ref<Object> button) {
  const std::string& name = button->name;
  if (Data().isLock || !std::set<std::string>{"btnStart", "btnGC", "btnMore", "btnReview"}.contains(name)) return;
  PlayClick();
  if (name == "btnStart") SlideToLevels();
  if (name == "btnGC") Manager().ShowLeaderboard();
}

void Qal_PanelMain::SlideToLevels() {
  Ref<Object> all_level = FindObject("all_level");
  // Runs before the slide, so the level menu arrives showing the difficulties and with the lock
  // released.
  all_level->FirstAbove<Qal_LevelMenu>()->refreshLevel();
  Slide(*all_level, 0);
  Slide(*all_mainMenu, -moveX());
}

void Qal_PanelMain::OnToggle(Ref<Toggle> toggle) {
  bool muted = toggle->IsOn();
  if (toggle->Owner().name == "ToggleMusic") {
    // The flag must change before the music is touched, because playMusic returns at once while it
    // is set.
    prefs::SetInt("sound", Data().isSoundOn = muted);
    muted ? Manager().stopBGMusic() : Manager().playMusic("bgmusic", false);
  } else if (toggle->Owner().name == "ToggleSfx") {
    prefs::SetInt("sfx", Data().isSfxOn = muted);
    if (muted) Manager().stopAllSFX();
    // The first change makes no click, as exchange answers false once. Later, switching to muted
    // stays silent too, since playSfx sees the new flag, so the click is heard on unmuting.
    if (std::exchange(sfxInited, true)) PlayClick();
  }
}

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
