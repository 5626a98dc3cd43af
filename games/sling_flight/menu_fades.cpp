// The part of the UI manager that fades its panels in and out.
#include "games/sling_flight/menus.h"

namespace tapyard::sling_flight {
namespace {

Routine Fade(Ref<Group> group, float alpha, float duration, float wait = 0, std::function<void()> atEnd = {}) {
  // The wait comes before the starting alpha is read, so a fade that ran in the meantime is taken
  // into account.
  if (wait > 0) co_yield Seconds(wait);
  for (float from = group->alpha, part = 0; part < 1; part += FrameTime() / duration) {
    group->alpha = Lerp(from, alpha, part);
    co_yield NextFrame;
  }
  // The loop leaves once `part` reaches 1, without having written the final value.
  group->alpha = alpha;
  if (atEnd) atEnd();
}

// Returns the new state, so callers can flip and choose in one expression.
bool Flip(bool& flag) { return flag = !flag; }

}  // namespace

void Aerl_UIManager::FadeTitlePanel() {
  // Touch changes at once while the picture takes 0.75 s, so a panel on its way out can no longer
  // be pressed. The flip must come before the next line reads the flag.
  SetTouchable(*titleMenuFadeGroup, Flip(titleMenuIsOpaque));
  Start(titleMenuIsOpaque ? FadeInTitleMenu(1, 0.75f) : FadeOutTitleMenu(0, 0.75f));
}

void Aerl_UIManager::FadeGamePanel() {
  // This panel lies over the flight and stays out of the way of the finger, shown or not.
  SetTouchable(*gamePanelFadeGroup, false);
  Start(Flip(gamePanelIsOpaque) ? FadeInGamePanel(1, 0.75f) : FadeOutGamePanel(0, 0.75f));
}

void Aerl_UIManager::FadeGameOverPanel() {
  // Taps are caught at once, but the buttons answer only when the fade is done, after 0.5 + 0.25 =
  // 0.75 s. Until then a tap neither presses a button nor reaches what lies behind.
  gameOverFadeGroup->takesTaps = Flip(gameOverCanvasIsOpaque);
  Start(gameOverCanvasIsOpaque ? FadeInGameOverPanel(1, 0.25f, 0.5f) : FadeOutGameOverPanel(0, 0.25f, 0.5f));
}

void Aerl_UIManager::FadeSettingsPanel() {
  SetTouchable(*settingsFadeGroup, Flip(settingsPanelIsOpaque));
  Start(settingsPanelIsOpaque ? FadeInSettingsPanel(1, 0.75f) : FadeOutSettingsPanel(0, 0.75f, 0));
}

void Aerl_UIManager::FadeBackButtonPanel() {
  SetTouchable(*doubleBackButtonFadeGroup, false);
  Start(FadeInBackButtonPanel(1, 0.5f));
  // Both routines start now, but this one waits: the message is in after 0.5 s, begins to go at
  // 2.5 s and is gone at about 3.25 s.
  Start(FadeOutBackButtonPanel(0, 0.75f, 2.5f));
}

Routine Aerl_UIManager::FadeInTitleMenu(float alpha, float duration) {
  return Fade(titleMenuFadeGroup, alpha, duration);
}

Routine Aerl_UIManager::FadeOutTitleMenu(float alpha, float duration) { return FadeInTitleMenu(alpha, duration); }

Routine Aerl_UIManager::FadeInGamePanel(float alpha, float duration) {
  return Fade(gamePanelFadeGroup, alpha, duration);
}

Routine Aerl_UIManager::FadeOutGamePanel(float alpha, float duration) { return FadeInGamePanel(alpha, duration); }

Routine Aerl_UIManager::FadeInGameOverPanel(float alpha, float duration, float wait) {
  return Fade(gameOverFadeGroup, alpha, duration, wait, [this] { gameOverFadeGroup->interactable = true; });
}

Routine Aerl_UIManager::FadeOutGameOverPanel(float alpha, float duration, float wait) {
  return Fade(gameOverFadeGroup, alpha, duration, wait, [this] { gameOverFadeGroup->interactable = false; });
}

Routine Aerl_UIManager::FadeInSettingsPanel(float alpha, float duration) {
  return Fade(settingsFadeGroup, alpha, duration);
}

Routine Aerl_UIManager::FadeOutSettingsPanel(float alpha, float duration, float wait) {
  return Fade(settingsFadeGroup, alpha, duration, wait);
}

Routine Aerl_UIManager::FadeInBackButtonPanel(float alpha, float duration) {
  // Set by the call itself and not by the routine, so the very next press of the back key already
  // counts as the second.
  backButtonMessageIsOpaque = true;
  return Fade(doubleBackButtonFadeGroup, alpha, duration);
}

Routine Aerl_UIManager::FadeOutBackButtonPanel(float alpha, float duration, float wait) {
  // The flag falls only at the end of the fade, so a press while the message is fading still
  // quits.
  return Fade(doubleBackButtonFadeGroup, alpha, duration, wait, [this] { backButtonMessageIsOpaque = false; });
}

}  // namespace tapyard::sling_flight
