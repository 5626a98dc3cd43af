#pragma once

#include "platform/platform.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

// What the three screens share: each is a canvas with one panel that slides sideways, and fades through black.
class Screen : public Component {
 public:
  Ref<Image> mask;

  // To black, and then loads that scene.
  void fadeIn(const std::string& sceneName);
  void fadeOut() { Fade(1, 0).Then(Bind(*this, &Screen::fadeOutOver)); }
  void OnUpdateTween(float value) { mask->color = WithAlpha(kBlack, value); }
  virtual void fadeInOver(const std::string& sceneName) { LoadScene(sceneName); }
  void fadeOutOver() { mask->Owner().SetActive(false); }

 protected:
  explicit Screen(Ease fadeEase, bool fadesInRealTime = false)
      : fadeEase_(fadeEase), fadesInRealTime_(fadesInRealTime) {}

  // How far a panel slides.
  float moveX() const { return Owner().Get<Rect>().size.x; }
  static void Put(Object& panel, float x) { panel.At(x, panel.LocalPosition().y); }
  static Tween& Slide(Object& panel, float x) {
    return MoveLocalTo(panel, {x, panel.LocalPosition().y, 0}, 1).Eased(ease::OutBounce);
  }

 private:
  Tween& Fade(float from, float to);

  Ease fadeEase_;
  bool fadesInRealTime_;
};

// Clears the input lock, at the end of a slide.
void Unlock();

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
