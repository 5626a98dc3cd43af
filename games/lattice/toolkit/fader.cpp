/*
 * Plays one clip backward to uncover a scene and forward to cover it, then loads the noted scene
 * once the clip has stopped, or on the next frame without an animation.
 */
#include "games/lattice/toolkit/fader.h"

namespace tapyard::lattice {

void GUI_LoadingUI::OnStart() {
  anima = Owner().TryGet<Animation>();
  Open();
}

void GUI_LoadingUI::Run(float speed) {
  if (!anima) return;
  anima->speed = speed;
  anima->Play(kClipName);
}

void GUI_LoadingUI::LoadLevel(std::string name) {
  *loadLevelName = std::move(name);
  Close();
  isLoad = true;
}

void GUI_LoadingUI::OnFrame() {
  if (isLoad && !(anima && anima->IsPlaying())) LoadScene(*loadLevelName);
}

}  // namespace tapyard::lattice
