/*
 * Runs the fades between scenes by tweening the alpha of a black mask, which is active only from
 * the start of a fade in until the end of a fade out.
 */
#include "games/sliding_block/screen.h"

#include "games/sliding_block/game_data.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

// An active mask means a fade is under way or done, so a second call is dropped and only one scene
// gets loaded.
void Screen::fadeIn(const std::string& sceneName) {
  if (!mask->Owner().IsActive()) Fade(0, 1).Then(Bind(*this, &Screen::fadeInOver, sceneName));
}

Tween& Screen::Fade(float from, float to) {
  mask->Owner().SetActive(true);
  // Set at once, so that the mask does not show the alpha left by the last fade.
  OnUpdateTween(from);
  Tween& fade = TweenValue(mask->Owner(), from, to, 1, Bind(*this, &Screen::OnUpdateTween)).Eased(fadeEase_);
  return fadesInRealTime_ ? fade.InRealTime() : fade;
}

void Unlock() { Data().isLock = false; }

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
