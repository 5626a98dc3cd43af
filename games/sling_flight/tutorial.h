/*
 * Declares the tutorial canvas, whose pages start to play with the component, even before the
 * canvas is faded in.
 */
#pragma once

#include "platform/platform.h"

namespace tapyard::sling_flight {

// The looping flip-book that stands before the first flight.
class Aerl_TutorialCanvas : public Component {
 public:
  Ref<Object> tutorialCavas;
  Ref<Group> tutorialFadeGroup;
  // Its inverse is the wait before each page: 60 gives about 0.017 seconds.
  float tutVideoFPS = 60;
  Ref<Image> tutVideoImageSlot;
  std::vector<Picture> tutorialSprites;

  void CallForTutorialCanvas();
  void GotItButtonPressed();
  void StartVideo() { Start(PlaySceneFrames()); }
  void SortSpriteArray();

 private:
  void OnStart() override { StartVideo(); }
  void ActivateCanvas();
  void DeactivateCanvas();
  void DestroyTutorialCanvas(float delay);
  Routine PlaySceneFrames();
  Routine ReplayVideo();

  // Set on dismissal and not cleared again; both routines read it.
  bool videoStopped = false;
  size_t index = 0;
};

}  // namespace tapyard::sling_flight
